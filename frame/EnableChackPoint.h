#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"

namespace Kestrune_456 {

// Holds one check point's collider off until something (a light puzzle) sets Enable, and
// follows Enable from then on, switching the collider only on changes.
class EnableChackPoint : public kestrune::engine::Component {
public:
    bool Enable = false;
    int Level = 0; // the check point's number among the children of "Chack Point Main"
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> ChackPointBox;
    bool oneFrame = false; // set while the collider is held off

    void onEnable() override;
    void onFrame() override;

private:
    bool searched_ = false;
};

} // namespace Kestrune_456
