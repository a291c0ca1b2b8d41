#pragma once

namespace kestrune::engine {

class World;
class RenderFrame;

// Adds screen-space drawing (the user interface) to each frame, after the world.
class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    virtual void collectOverlay(World& world, RenderFrame& frame) = 0;
};

} // namespace kestrune::engine
