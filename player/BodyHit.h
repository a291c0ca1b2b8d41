#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class RIP;

// The boy's kill-zone sensor, on his trigger collider: arms the body parts' arrow casts inside a
// "Dead" zone and raises the kill request in a "Dead Zone For Box" or when a kill zone says so.
class BodyHit : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<RIP> RIP_;
    int unlockValue = 0;

    void Dead();

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
