#pragma once

namespace kestrune::engine {

// A virtual drag pad: whether it is held, the drag offset from its centre in pixels,
// and the edges of this frame.
struct PadState {
    bool held = false;
    float dx = 0.0f;
    float dy = 0.0f;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

} // namespace kestrune::engine
