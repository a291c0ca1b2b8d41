#pragma once
#include "engine/render/detail/RenderFrame.h"
#include "engine/render/SpriteShape.h"

namespace kestrune::engine {

// The outline of a sprite shape, centred on the origin, with the given half width and height.
class ShapeOutline {
public:
    static constexpr int maxPoints = 32;
    // Writes the points (y up) and returns how many.
    static int make(SpriteShape shape, float halfWidth, float halfHeight, RenderFrame::Point* out);
};

} // namespace kestrune::engine
