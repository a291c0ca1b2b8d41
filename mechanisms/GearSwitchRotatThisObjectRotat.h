#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

// Follows another object's rotation: its own angles are its start angles plus the other's, signed.
class GearSwitchRotatThisObjectRotat : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> RotatObject;
    int RotatDierction = 1;
    kestrune::engine::Vector3 Rotation{}; // own start angles
    kestrune::engine::Vector3 objectRotat{};

    void onStart() override;
    void onFrame() override;

private:
    bool ready_ = false;
};

} // namespace Kestrune_456
