#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {

// The root of a user interface drawn over the screen, after the world. Canvases draw by
// sortingOrder, then creation order; inside one, children draw after their parents, in order.
// With a reference resolution the canvas scales with the screen, matching its width (0), its
// height (1) or a blend; without one, a canvas unit is a pixel.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    Vector2 referenceResolution{0, 0};
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The screen's size in canvas units.
    Vector2 canvasSize() const;
    Vector2 screenToCanvas(Vector2 screen) const;
    Vector2 canvasToScreen(Vector2 canvas) const;
};

} // namespace kestrune::engine
