#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class IkMenagemant;

// The head's sensor zone: while a look-at zone ("HeadIkTrigger") or a climb grip ("Climb Yallow")
// stays in it, the aiming looks at that zone's object.
class Head : public kestrune::engine::Component {
public:
    kestrune::engine::Vector2 HEAD_Pos;
    kestrune::engine::Ref<IkMenagemant> ikMenagemant;

    void onTriggerStay(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    IkMenagemant* aiming() const;
};

} // namespace Kestrune_456
