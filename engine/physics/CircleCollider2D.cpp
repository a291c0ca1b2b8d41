/*
 * Describes a circle by offset and radius, built in local space and bounded in world space from
 * the current transform.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

void CircleCollider2D::setRadius(float radius) {
    if (!finite(radius, "radius")) return;
    // A negative radius becomes 0, while a non-finite one is refused above and keeps the old
    // value.
    radius_ = std::max(radius, 0.0f);
    shapeChanged();
}

void CircleCollider2D::buildShapes(ShapeBuilder& b) const { b.circle(offset_, radius_); }

Rect CircleCollider2D::bounds() const {
    const Transform& t = transform();
    const Vector3 c = t.transformPoint(Vector3(offset_.x, offset_.y, 0));
    const Vector3 s = t.lossyScale();
    // Absolute values keep a mirrored scale from giving a negative radius: 0.5 under scale (-3, 2)
    // gives 1.5, so the bounds are 3 wide and high.
    const float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
    return Rect(c.x - r, c.y - r, 2 * r, 2 * r);
}

void CircleCollider2D::describe(ComponentType<CircleCollider2D>& t) {
    t.base<Collider2D>();
    t.field("radius", &CircleCollider2D::radius_);
}

KESTRUNE_COMPONENT(CircleCollider2D, t) { CircleCollider2D::describe(t); }

} // namespace kestrune::engine
