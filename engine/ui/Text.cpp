/*
 * Hands a text to the frame at its size in pixels, and registers its own fields on top of
 * Graphic's.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

void Text::emit(RenderFrame& frame, const RenderFrame::SortKey& key, const Rect& box, const Color& tint,
                float unitScale) const {
    const Color c = color * tint;
    const float px = fontSize * unitScale;
    // A fontSize of 24 at unitScale 1.5 gives 36 pixels; sizes under one pixel, NaN and infinity
    // draw nothing.
    if (c.a <= 0 || text.empty() || !(px >= 1) || !std::isfinite(px)) return;
    frame.addText(key, text, box, px, c, static_cast<RenderFrame::TextAlign>(alignment));
}

KESTRUNE_COMPONENT(Text, t) {
    t.base<Graphic>();
    KESTRUNE_FIELD(t, text);
    KESTRUNE_FIELD(t, fontSize);
    KESTRUNE_FIELD(t, alignment);
}

} // namespace kestrune::engine
