#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlignment.h"

namespace kestrune::engine {

// On-screen text in its rectangle, in its colour (alpha fades it); lines break at '\n'.
// fontSize is in canvas units (pixels on an unscaled canvas). Hide it by disabling the component
// or its object, or by alpha 0.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 24.0f;
    TextAlignment alignment = TextAlignment::Left;

    void emit(RenderFrame& frame, const RenderFrame::SortKey& key, const Rect& box, const Color& tint,
              float unitScale) const override;
};

} // namespace kestrune::engine
