#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"

namespace Kestrune_456 {

// Arms a re-entry collider once the boy's trigger has passed through this zone; a level choice
// disarms it again.
class ChackPointsEnable : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> RechangeLevel;

    // Switches RechangeLevel off (the menu's level choice).
    void ResetLevelPoint();

    void onEnable() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    void setArmed(bool on);
    bool firstEnable_ = true;
};

} // namespace Kestrune_456
