#pragma once

namespace kestrune::engine {

// A point on the screen in pixels.
struct PointerPosition {
    float x = 0.0f;
    float y = 0.0f;
};

} // namespace kestrune::engine
