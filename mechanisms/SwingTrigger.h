#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Object;
}

namespace Kestrune_456 {

class SwingKiller;

// Pouring sand reaching it sets the swinging killer off and stops the big vehicle.
class SwingTrigger : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<SwingKiller> SwingKiller_;
    kestrune::engine::Ref<kestrune::engine::Object> bIgVehicle_; // holds a BIgVehicle

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
