#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class IkMenagemant;

// The front hand's sensor: a hand-height zone ("ArmeIkTrigger") in it, or a lever grip ("Switch")
// close enough to grab, makes the aiming reach for it.
class Arme : public kestrune::engine::Component {
public:
    // How close (in x and in y) a lever grip must be before the hand reaches for it.
    static constexpr float SwitchReach = 0.55f;

    kestrune::engine::Vector2 ARME_Pos;
    kestrune::engine::Ref<IkMenagemant> ikMenagemant_;

    void onTriggerStay(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    IkMenagemant* aiming() const;
};

} // namespace Kestrune_456
