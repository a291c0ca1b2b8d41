#pragma once
#include "engine/render/SpriteShape.h"
#include "engine/ui/Graphic.h"

namespace kestrune::engine {

// A flat shape filling its rectangle in its colour (a box, or a circle for round pads).
class Image : public Graphic {
public:
    SpriteShape shape = SpriteShape::Box;

    void emit(RenderFrame& frame, const RenderFrame::SortKey& key, const Rect& box, const Color& tint,
              float unitScale) const override;
};

} // namespace kestrune::engine
