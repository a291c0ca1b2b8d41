#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "frame/FixedStepped.h"
#include "mechanisms/WheelSpeed.h"

namespace Kestrune_456 {

// Turns a mover's wheels by the distance it has travelled from its start (not by direction).
class RotatingWheels : public kestrune::engine::Component, public FixedStepped {
public:
    std::vector<kestrune::engine::Ref<kestrune::engine::Object>> Wheels;
    std::vector<kestrune::engine::Ref<WheelSpeed>> wheelSpeeds_;
    int WheelsCount = 0;
    float rotation = 0.0f;
    kestrune::engine::Vector2 thisPosition{};
    kestrune::engine::Vector2 StartPosition{};

    void FixedUpdateMe() override;
    void onStart() override;

private:
    void firstEnable();
    bool ready_ = false;
};

} // namespace Kestrune_456
