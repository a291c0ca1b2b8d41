#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

// Puts its object at a local position and angle on request.
class PositionChoiser : public kestrune::engine::Component {
public:
    void SetPosition(kestrune::engine::Vector2 postion, kestrune::engine::Vector3 rotation);
};

} // namespace Kestrune_456
