#pragma once
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Size2.h"
#include "engine/render/SpriteShape.h"

namespace kestrune::engine {

// A sprite drawn as a shaded shape of its size (world units, centred on the object, scaled and
// rotated with it) in its colour; alpha fades it. Flipping mirrors the shape and its shading, as a
// negative scale does. A full-screen sprite instead covers the whole view, after the light, and
// is not lit (fades to black, dust overlays).
class SpriteRenderer : public Renderer {
public:
    Size2 size{1, 1};
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteShape shape = SpriteShape::Box;
    bool fullScreen = false;

    void emit(RenderFrame& frame, const View& view, RenderFrame::SortKey key) const override;
};

} // namespace kestrune::engine
