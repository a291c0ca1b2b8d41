#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// Signed speed factor of one gear wheel.
class RotatGearWeelsSpeed : public kestrune::engine::Component {
public:
    float WeelSpeed = 1.0f;
};

} // namespace Kestrune_456
