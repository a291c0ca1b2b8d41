#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

// A marker the big wheel rolls over: where it should come back after a respawn, and from which check point on.
class WheelbrowLevelPosition : public kestrune::engine::Component {
public:
    kestrune::engine::Vector2 SetPosition{};
    int Level = 0;
};

} // namespace Kestrune_456
