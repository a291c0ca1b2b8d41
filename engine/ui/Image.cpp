/*
 * Turns an image's rectangle and shape into one flat-coloured polygon, and registers the shape
 * field on top of Graphic's own.
 */
#include "engine/ui/Image.h"

#include "engine/render/ShapeOutline.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

void Image::emit(RenderFrame& frame, const RenderFrame::SortKey& key, const Rect& box, const Color& tint,
                 float) const {
    const Color c = color * tint;
    // The size tests are negated so that a NaN width or height is turned away too.
    if (c.a <= 0 || !(box.width > 0) || !(box.height > 0)) return;
    RenderFrame::Point pts[ShapeOutline::maxPoints];
    const int n = ShapeOutline::make(shape, box.width * 0.5f, box.height * 0.5f, pts);
    const Vector2 centre = box.center();
    // The outline is built around 0, 0; y is subtracted because frame y runs down.
    for (int i = 0; i < n; ++i) pts[i] = {centre.x + pts[i].x, centre.y - pts[i].y};
    frame.addPolygon(key, pts, static_cast<uint32_t>(n), RenderFrame::Shade::flat(c), false);
}

KESTRUNE_COMPONENT(Image, t) {
    t.base<Graphic>();
    KESTRUNE_FIELD(t, shape);
}

} // namespace kestrune::engine
