#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class LEVAL_CHACK_Points;
class RefreshScript;

// Rewinds the path walker of its object once the level-complete check point is reached, and
// lets it go again at the next reset of its hub (it polls the hub's one-shot flag).
class GetChakPoint : public kestrune::engine::Component {
public:
    // The child of the check-point parent whose LevelComplete starts the rewind.
    static constexpr int kLevelCompletePoint = 57;

    kestrune::engine::Ref<LEVAL_CHACK_Points> CHACK_Points;
    bool HitLevelPoint = false;
    kestrune::engine::Ref<kestrune::engine::Component> followPaths; // the FollowPaths of this object
    kestrune::engine::Ref<RefreshScript> refreshScript;

    void onEnable() override;
    void onFrame() override;

private:
    bool found_ = false;
    bool ready_ = false;
};

} // namespace Kestrune_456
