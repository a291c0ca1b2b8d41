#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// Signed speed factor of one wheel.
class WheelSpeed : public kestrune::engine::Component {
public:
    float Speed = 1.0f;
};

} // namespace Kestrune_456
