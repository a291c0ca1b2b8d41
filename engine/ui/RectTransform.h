#pragma once
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {

class Canvas;

// The rectangle of a user-interface element inside its parent's (or its canvas's) rectangle,
// in canvas units: anchors are fractions of the parent's rectangle, the pivot a fraction of
// this one, anchoredPosition the pivot's offset from the anchors and sizeDelta the size beyond
// the anchors' span. The object's local scale scales it about the pivot; rotation is not used.
// Screen values are pixels, origin bottom-left, y up.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // Local to screen: screen = offset + scale * local, local measured from this element's pivot.
    struct Placement {
        Vector2 offset;
        Vector2 scale{1, 1};
        Vector2 toScreen(Vector2 local) const { return {offset.x + scale.x * local.x, offset.y + scale.y * local.y}; }
    };

    // This element's rectangle in its own space (the pivot at 0, 0), unscaled.
    Rect rect() const;
    // Its rectangle on the screen; empty when it is not under a canvas.
    Rect screenRect() const;
    Vector2 screenCenter() const { return screenRect().center(); }
    // The screen point in this element's space (pivot at 0, 0); false when it is not under a canvas.
    bool screenPointToLocal(Vector2 screen, Vector2& local) const;
    // The outermost canvas above (or on) this object, or null.
    Canvas* canvas() const;

    // Resolves the element: where its space sits on the screen and its own rectangle. Works for
    // any object under a canvas, with or without a RectTransform (which then fills its parent).
    static bool resolve(const Object& object, Placement& placement, Rect& localRect);
};

} // namespace kestrune::engine
