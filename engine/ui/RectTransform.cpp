/*
 * Works out where interface elements sit on the screen by recursing from an object up to its root
 * canvas, then composing offsets and scales on the way back down. The static resolve does this
 * work, and the rectangle and point queries build on its result. No result is cached here, so a
 * changed anchor or scale shows in the next call.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

bool RectTransform::resolve(const Object& object, Placement& placement, Rect& localRect) {
    const Canvas* ownCanvas = object.getComponent<Canvas>();
    const Transform* parent = object.transform().parent();
    if (ownCanvas && (!parent || !parent->gameObject().getComponentInParent<Canvas>())) {
        // A root canvas fills the screen.
        const float s = ownCanvas->scaleFactor();
        const Vector2 size = ownCanvas->canvasSize();
        placement.offset = {0, 0};
        placement.scale = {s, s};
        localRect = Rect(0, 0, size.x, size.y);
        return true;
    }
    if (!parent) return false;
    Placement parentPlacement;
    Rect parentRect;
    if (!resolve(parent->gameObject(), parentPlacement, parentRect)) return false;
    const RectTransform* self = object.getComponent<RectTransform>();
    // A nested canvas, or an object without a RectTransform, takes over its parent's space
    // unchanged; its own local scale is not applied.
    if (!self || ownCanvas) {
        placement = parentPlacement;
        localRect = parentRect;
        return true;
    }
    const Vector2 aMin{parentRect.x + parentRect.width * self->anchorMin.x,
                       parentRect.y + parentRect.height * self->anchorMin.y};
    const Vector2 aMax{parentRect.x + parentRect.width * self->anchorMax.x,
                       parentRect.y + parentRect.height * self->anchorMax.y};
    // With a parent 800 wide starting at 0, both anchors at 0.5, sizeDelta 100, pivot 0.5 and
    // anchoredPosition 10, the anchors meet at 400, the width is 100 and the pivot lands at 410.
    const Vector2 size{aMax.x - aMin.x + self->sizeDelta.x, aMax.y - aMin.y + self->sizeDelta.y};
    const Vector2 pivotAt{aMin.x + (aMax.x - aMin.x) * self->pivot.x + self->anchoredPosition.x,
                          aMin.y + (aMax.y - aMin.y) * self->pivot.y + self->anchoredPosition.y};
    const Vector3& s = object.transform().localScale();
    // pivotAt is in the parent's space, so the parent's placement maps it; this element's own
    // scale acts only on what is measured from its pivot.
    placement.offset = parentPlacement.toScreen(pivotAt);
    placement.scale = {parentPlacement.scale.x * s.x, parentPlacement.scale.y * s.y};
    localRect = Rect(-self->pivot.x * size.x, -self->pivot.y * size.y, size.x, size.y);
    return true;
}

Rect RectTransform::rect() const {
    Placement p;
    Rect r;
    if (resolve(gameObject(), p, r)) return r;
    // Without a canvas there is no parent rectangle, so the anchors' span counts as zero and
    // sizeDelta is the whole size.
    return Rect(-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y);
}

Rect RectTransform::screenRect() const {
    Placement p;
    Rect r;
    if (!resolve(gameObject(), p, r)) return Rect();
    const Vector2 a = p.toScreen(r.min()), b = p.toScreen(r.max());
    // A negative scale swaps the corners: offset 100, scale -1 and local 0..50 give 100 and 50, so
    // the result starts at 50 and is 50 wide.
    return Rect(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool RectTransform::screenPointToLocal(Vector2 screen, Vector2& local) const {
    Placement p;
    Rect r;
    if (!resolve(gameObject(), p, r) || p.scale.x == 0 || p.scale.y == 0) return false;
    local = {(screen.x - p.offset.x) / p.scale.x, (screen.y - p.offset.y) / p.scale.y};
    return true;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    // Does not stop at the first match: a canvas nearer the root replaces one found earlier.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().getComponent<Canvas>()) found = c;
    return found;
}

KESTRUNE_COMPONENT(RectTransform, t) {
    KESTRUNE_FIELD(t, anchorMin);
    KESTRUNE_FIELD(t, anchorMax);
    KESTRUNE_FIELD(t, anchoredPosition);
    KESTRUNE_FIELD(t, sizeDelta);
    KESTRUNE_FIELD(t, pivot);
}

} // namespace kestrune::engine
