/*
 * Turns a size and an offset into a box's four local corners. The shape builder gets them as one
 * polygon, while the bounds put them through the current transform and so need no synchronisation
 * first. A size change only reports the shape as changed.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

void BoxCollider2D::setSize(Vector2 size) {
    if (!finite(size, "size")) return;
    size_ = Vector2(std::max(size.x, 0.0f), std::max(size.y, 0.0f));
    shapeChanged();
}

void BoxCollider2D::buildShapes(ShapeBuilder& b) const {
    // Size (2, 1) with offset (1, 0) gives corners from (0, -0.5) to (2, 0.5), listed
    // counter-clockwise.
    const Vector2 h(size_.x * 0.5f, size_.y * 0.5f);
    const Vector2 pts[4] = {offset_ + Vector2(-h.x, -h.y), offset_ + Vector2(h.x, -h.y), offset_ + Vector2(h.x, h.y),
                            offset_ + Vector2(-h.x, h.y)};
    b.polygon(pts, 4);
}

Rect BoxCollider2D::bounds() const {
    const Vector2 h(size_.x * 0.5f, size_.y * 0.5f);
    const Transform& t = transform();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 l = offset_ + Vector2((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y);
        const Vector3 w = t.transformPoint(Vector3(l.x, l.y, 0));
        // The first corner seeds all four limits; starting from the zeros would stretch a box
        // spanning x 5 to 6 back to 0.
        if (i == 0 || w.x < minX) minX = w.x;
        if (i == 0 || w.y < minY) minY = w.y;
        if (i == 0 || w.x > maxX) maxX = w.x;
        if (i == 0 || w.y > maxY) maxY = w.y;
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void BoxCollider2D::describe(ComponentType<BoxCollider2D>& t) {
    t.base<Collider2D>();
    t.field("size", &BoxCollider2D::size_);
}

KESTRUNE_COMPONENT(BoxCollider2D, t) { BoxCollider2D::describe(t); }

} // namespace kestrune::engine
