#pragma once
#include "engine/math/Vector2.h"

namespace kestrune::engine {

// One point of a contact manifold, in world space. The normal points from the other collider
// toward the receiving one.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0;
};

} // namespace kestrune::engine
