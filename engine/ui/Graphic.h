#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/detail/RenderFrame.h"

namespace kestrune::engine {

// Something a canvas draws in its object's rectangle: an image or a text. A raycast target
// catches pointers (the topmost one under the pointer gets the events); others let them through.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Draws into `box` (frame pixels: top-left origin, y down) with the colour times `tint`.
    // `unitScale` is screen pixels per canvas unit (for text sizes).
    virtual void emit(RenderFrame& frame, const RenderFrame::SortKey& key, const Rect& box, const Color& tint,
                      float unitScale) const = 0;
};

} // namespace kestrune::engine
