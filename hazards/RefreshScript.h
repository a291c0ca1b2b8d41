#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "hazards/ResetLink.h"

namespace Kestrune_456 {

// The per-object reset hub of a level piece. A reset either calls the linked mechanisms'
// reset operations in the fixed reset order (Access on) or leaves the one-shot flag
// ResetScript raised for the mechanism that polls it (Access off); the first poller that
// sees the flag lowers it.
class RefreshScript : public kestrune::engine::Component {
public:
    bool ResetScript = false;
    int thisLevel = 0;                    // reset from this check point number on
    bool thisForPlatformObject = false;   // also restore ObjectReset and HitDo of the object
    bool PositionForThisPosition = false; // restore the object's pose
    kestrune::engine::Vector2 ThisPosition{};
    kestrune::engine::Quaternion thisRotation{};
    bool setPosition = false; // reset to ObjectSetPosition instead; never lowered here
    kestrune::engine::Vector2 ObjectSetPosition{};
    bool pushunObject = false;
    kestrune::engine::Ref<kestrune::engine::Component> _objectWightSpeed;
    bool Access = false;

    // One link per row of the kind table; the reset calls them in the order of ResetRow.
#define KESTRUNE_RESET_LINK_MEMBER(Class, order, link, call) ResetLink<ResetRow::Class> link;
    KESTRUNE_RESET_KINDS(KESTRUNE_RESET_LINK_MEMBER)
#undef KESTRUNE_RESET_LINK_MEMBER

    // Resets when thisLevel is at or after the given check point number.
    void ResetPrefab(int _leval);
    void ResetPrefabAllScript();
    void ResetGetValue();

    // The link of a row (for code that walks the order).
    kestrune::engine::Component* link(ResetRow row) const;

    void onEnable() override;

private:
    bool recorded_ = false;
};

} // namespace Kestrune_456
