/*
 * Keeps a chain of local points with a radius and passes it to the shape builder. The offset is
 * stored apart from the points and added when the shape is built or its bounds are taken.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::setPoints(const std::vector<Vector2>& points) {
    // One bad point refuses the whole list before anything is stored; an empty list passes.
    for (const Vector2& p : points)
        if (!finite(p, "point")) return;
    points_ = points;
    shapeChanged();
}

void EdgeCollider2D::setEdgeRadius(float r) {
    if (!finite(r, "edge radius")) return;
    edgeRadius_ = r > 0 ? r : 0;
    shapeChanged();
}

Rect EdgeCollider2D::bounds() const { return ShapeBuilder::boundsOf(transform(), points_, offset_, edgeRadius_); }

void EdgeCollider2D::buildShapes(ShapeBuilder& b) const {
    // Work on a copy: adding the offset to points_ itself would shift the chain further with every
    // rebuild.
    std::vector<Vector2> pts(points_);
    for (Vector2& p : pts) p += offset_;
    b.edges(pts.data(), static_cast<int>(pts.size()), edgeRadius_);
}

void EdgeCollider2D::describe(ComponentType<EdgeCollider2D>& t) {
    t.base<Collider2D>();
    t.field("points", &EdgeCollider2D::points_);
    t.field("edgeRadius", &EdgeCollider2D::edgeRadius_);
}

KESTRUNE_COMPONENT(EdgeCollider2D, t) { EdgeCollider2D::describe(t); }

} // namespace kestrune::engine
