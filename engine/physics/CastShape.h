#pragma once
#include "engine/math/Vector2.h"

namespace kestrune::engine {

// A box or circle swept or tested by the shape queries, in world space.
struct CastShape {
    enum class Kind { Box, Circle } kind = Kind::Box;
    Vector2 center;
    Vector2 size;       // box: full size
    float angle = 0;    // box: degrees
    float radius = 0;   // circle
};

} // namespace kestrune::engine
