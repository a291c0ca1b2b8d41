#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "mechanisms/RotatGearWeelsSpeed.h"

namespace Kestrune_456 {

// Turns a lift's gear wheels by its distance from the start, while ForLift is set.
class RotetGearWeels : public kestrune::engine::Component {
public:
    bool ForLift = false;
    std::vector<kestrune::engine::Ref<RotatGearWeelsSpeed>> Weels;
    kestrune::engine::Vector3 oldPosition{};

    void onStart() override;
    void onPhysicsStep() override;
};

} // namespace Kestrune_456
