#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {
PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::setPoints(const std::vector<Vector2>& points) {
    for (const Vector2& p : points)
        if (!finite(p, "point")) return;
    points_ = points;
    shapeChanged();
}

Rect PolygonCollider2D::bounds() const { return ShapeBuilder::boundsOf(transform(), points_, offset_, 0); }

void PolygonCollider2D::buildShapes(ShapeBuilder& b) const {
    // Reused between rebuilds: a polygon on a body that turns is rebuilt in play (the boy's body
    // sensor mirrors with him), and that must not cost a heap allocation.
    static thread_local std::vector<Vector2> pts;
    pts.assign(points_.begin(), points_.end());
    for (Vector2& p : pts) p += offset_;
    b.polygon(pts.data(), static_cast<int>(pts.size()));
}

void PolygonCollider2D::describe(ComponentType<PolygonCollider2D>& t) {
    t.base<Collider2D>();
    t.field("points", &PolygonCollider2D::points_);
}

KESTRUNE_COMPONENT(PolygonCollider2D, t) { PolygonCollider2D::describe(t); }

} // namespace kestrune::engine
