#pragma once
#include "engine/render/Renderer.h"

namespace kestrune::engine {

template <class T>
class ComponentType;

// Draws the live particles of the particle system on the same object as small flat squares:
// each its own size (world units across) and colour, fading out over the last quarter of its
// life. A particle system adds one when its object has none, so scenes only name it to set the
// sorting layer and order.
class ParticleSystemRenderer : public Renderer {
public:
    // Scales every particle's size when drawn.
    float sizeScale = 1;

    void emit(RenderFrame& frame, const View& view, RenderFrame::SortKey key) const override;

    static void describe(ComponentType<ParticleSystemRenderer>& type);
};

} // namespace kestrune::engine
