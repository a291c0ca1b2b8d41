/*
 * Computes ray layouts and wall casts from an object's box collider, and writes the transform's
 * position directly. ColliderBounds feeds both the spacing and the origins, so without a collider
 * these keep their last values. Translate and the side cast share the axes right and up, which
 * UpdateFields derives from the rotation member, not from the transform. Moving the body leaves
 * raycastOrigins as they were, so UpdateRaycastOrigins must run again before rays start from the
 * new place. Each physics query passes through a protected wrapper, and all but OverlapBox return
 * the result as a Hit.
 */
#include "player/Raycast_BoxCollider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::Physics2D;
using kestrune::engine::Quaternion;

void Raycast_BoxCollider::onCreate() {
    colliders = gameObject().getComponent<kestrune::engine::BoxCollider2D>();
    // A missing collider only warns; the body goes on, and ColliderBounds then reports false on
    // each use.
    if (!colliders)
        Log::warning("'" + gameObject().name() +
                     "': please add BoxCollider2D (a ray-cast body needs a box collider on its own object)");
}

// Rays are counted by rounding each side over dstBetweenRays, and the vertical count also adds the
// horizontal one before its clamp. A shrunk box of 0.31 by 0.96 gives 10 horizontal and 13
// vertical rays, spaced 0.96 / 9 and 0.31 / 12.
void Raycast_BoxCollider::RaySpacingFor(float shrunkWidth, float shrunkHeight, int& horizontalCount,
                                        int& verticalCount, float& horizontalSpacing, float& verticalSpacing) {
    horizontalCount = Mathf::RoundToInt(shrunkHeight / dstBetweenRays);
    verticalCount = horizontalCount + Mathf::RoundToInt(shrunkWidth / dstBetweenRays);
    // Clamping has to come before the divisions below: a side of zero length rounds to 0 rays, is
    // raised to 2 and gets spacing 0 / 1.
    horizontalCount = Mathf::Max(horizontalCount, minRayCount);
    verticalCount = Mathf::Max(verticalCount, minRayCount);
    horizontalSpacing = shrunkHeight / static_cast<float>(horizontalCount - 1);
    verticalSpacing = shrunkWidth / static_cast<float>(verticalCount - 1);
}

void Raycast_BoxCollider::CalculateRaySpacing() {
    Vector2 center;
    Vector2 extents;
    if (!ColliderBounds(center, extents)) return;
    // The skin comes off both ends of a side, so a box thinner than 0.04 would go negative without
    // the lower bound of 0.
    const float w = Mathf::Max(2 * extents.x - 2 * skinWidth, 0.0f);
    const float h = Mathf::Max(2 * extents.y - 2 * skinWidth, 0.0f);
    RaySpacingFor(w, h, horizontalRayCount, verticalRayCount, horizontalRaySpacing, verticalRaySpacing);
}

// Pass true when the collider's size may have changed; with false the counts and spacings stay as
// they are. The bounds are axis-aligned, so the origins do not turn with rotation. A box centred
// on (2, 1) with half sizes 0.2 and 0.5 gives bottomLeft (1.82, 0.52) and topRight (2.18, 1.48).
void Raycast_BoxCollider::UpdateRaycastOrigins(bool rayCount) {
    if (rayCount) CalculateRaySpacing();
    Vector2 c;
    Vector2 e;
    if (!ColliderBounds(c, e)) return;
    e.x = Mathf::Max(e.x - skinWidth, 0.0f);
    e.y = Mathf::Max(e.y - skinWidth, 0.0f);
    raycastOrigins.bottomLeft = Vector2(c.x - e.x, c.y - e.y);
    raycastOrigins.bottomRight = Vector2(c.x + e.x, c.y - e.y);
    raycastOrigins.topLeft = Vector2(c.x - e.x, c.y + e.y);
    raycastOrigins.topRight = Vector2(c.x + e.x, c.y + e.y);
    raycastOrigins.center = Vector2(c.x, c.y - e.y);
}

void Raycast_BoxCollider::UpdateFields() {
    up = rotation * Vector3(0, 1, 0);
    right = rotation * Vector3(1, 0, 0);
}

// The delta is in the box's own axes: with a rotation of 90 degrees about z, (1, 0) moves the body
// along world +y. Its z is ignored.
void Raycast_BoxCollider::Translate(Vector3 deltaPosition) {
    UpdateFields();
    // Moves shorter than about 0.00001 are dropped, but the axes have been refreshed by then.
    if (Vector2(deltaPosition.x, deltaPosition.y).sqrMagnitude() < 1e-10f) return;
    transform().setPosition(transform().position() + right * deltaPosition.x + up * deltaPosition.y);
}

// Swings the position around the point, counterclockwise for a positive angle, by turning the
// body-to-point vector and subtracting it from the point. A body at (1, 0) turned 90 degrees about
// the origin lands on (0, 1). Neither the body's own rotation nor its z changes.
void Raycast_BoxCollider::RotateArounds(Vector3 point, Vector3 /*axis*/, float angle) {
    const Vector3 p = transform().position();
    const float r = angle * Mathf::Deg2Rad;
    const float dx = point.x - p.x;
    const float dy = point.y - p.y;
    const float rx = dx * std::cos(r) - dy * std::sin(r);
    const float ry = dx * std::sin(r) + dy * std::cos(r);
    transform().setPosition(Vector3(point.x - rx, point.y - ry, p.z));
}

Raycast_BoxCollider::Vector3 Raycast_BoxCollider::thisPosition() const { return transform().position(); }

// The 0.155 equals width / 2 - skinWidth (0.175 - 0.02) but is a literal, here and in the three
// helpers below, so it does not follow those constants. The result depends on right and up being
// current.
Raycast_BoxCollider::Vector3 Raycast_BoxCollider::bottomLeftCollision_StepOffset() const {
    return thisPosition() - right * 0.155f + up * stepOffset;
}

Raycast_BoxCollider::Vector3 Raycast_BoxCollider::bottomRightCollision_StepOffset() const {
    return thisPosition() + right * 0.155f + up * stepOffset;
}

Raycast_BoxCollider::Vector3 Raycast_BoxCollider::middleLeftCollision() const {
    return thisPosition() - right * 0.155f + up * (height * 0.5f);
}

Raycast_BoxCollider::Vector3 Raycast_BoxCollider::middleRightCollision() const {
    return thisPosition() + right * 0.155f + up * (height * 0.5f);
}

// Casts from the side opposite to the direction, across the body. The start is 0.1545 from the
// centre line; after 0.329 the middle of the thin box is 0.1745 beyond it, and its leading face
// reaches 0.175, half of width.
CollisionHitInfo Raycast_BoxCollider::HorizontalDepenetrationCollision(bool /*grounded*/, bool positiveDirection,
                                                                       bool /*slider*/, int layerMask) {
    // Must come first, since the step-offset helpers read right and up.
    UpdateFields();
    Vector3 center;
    Vector3 direction;
    if (positiveDirection) {
        center = bottomLeftCollision_StepOffset() + up * ((height - stepOffset - skinWidth) * 0.5f) + right * 0.0005f;
        direction = right;
    } else {
        center = bottomRightCollision_StepOffset() + up * ((height - 0.27f) * 0.5f) - right * 0.0005f;
        direction = right * -1.0f;
    }
    return Boxcast(center, Vector3(boxThickness, height - 2 * skinWidth, 0), direction, 0.329f, up, layerMask);
}

CollisionHitInfo Raycast_BoxCollider::Boxcast(Vector3 center, Vector3 size, Vector3 castDirection,
                                              float castDistance, Vector3 boxUp, int layerMask) {
    return Boxcast2D(center, size, castDirection, castDistance, boxUp, layerMask);
}

CollisionHitInfo Raycast_BoxCollider::Boxcast2D(Vector3 center, Vector3 size, Vector3 castDirection,
                                                float castDistance, Vector3 boxUp, int layerMask) {
    float angle = 0;
    const Vector2 from(0, 1);
    const Vector2 to(boxUp.x, boxUp.y);
    // A zero boxUp skips this block and keeps angle 0, which avoids dividing by zero.
    if (from.sqrMagnitude() * to.sqrMagnitude() >= 1e-30f) {
        // Rounding can push the quotient slightly past 1, where acos would return NaN.
        const float dot = Mathf::Clamp(Vector2::Dot(from, to) / std::sqrt(from.sqrMagnitude() * to.sqrMagnitude()), -1.0f,
                                       1.0f);
        angle = std::acos(dot) * 57.29578f;
        // acos gives only 0 to 180, so the side comes from x: a boxUp of (1, 0) is a clockwise
        // turn and becomes -90.
        if (boxUp.x > 0) angle = -angle;
    }
    const Hit hit = BoxCast(Vector2(center.x, center.y), Vector2(size.x, size.y), angle,
                            Vector2(castDirection.x, castDirection.y), castDistance, layerMask);
    CollisionHitInfo info;
    info.collitionHit = static_cast<bool>(hit);
    // Distance is 0 both for a miss and for a cast starting inside a collider, so read
    // collitionHit first.
    info.distance = hit ? hit.distance : 0;
    return info;
}

// ---------------------------------------------------------------------------------------------
// Physics queries

namespace {

Raycast_BoxCollider::Hit toHit(const kestrune::engine::RaycastHit2D& h) {
    Raycast_BoxCollider::Hit out;
    if (!h) return out;
    out.collider = h.collider.get();
    out.point = h.point;
    out.normal = h.normal;
    out.centroid = h.centroid;
    out.distance = h.distance;
    return out;
}

} // namespace

// A negative or NaN distance also yields an empty hit, because the test is a negated comparison.
Raycast_BoxCollider::Hit Raycast_BoxCollider::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                      int layerMask) const {
    // A ray of no length finds nothing (and the physics layer is never asked for one).
    if (!(distance > 0)) return {};
    return toHit(Physics2D::Raycast(world(), origin, direction, distance, layerMask));
}

Raycast_BoxCollider::Hit Raycast_BoxCollider::Linecast(Vector2 start, Vector2 end, int layerMask) const {
    return toHit(Physics2D::Linecast(world(), start, end, layerMask));
}

bool Raycast_BoxCollider::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) const {
    return Physics2D::OverlapBox(world(), point, size, angle, layerMask) != nullptr;
}

Raycast_BoxCollider::Hit Raycast_BoxCollider::BoxCast(Vector2 center, Vector2 size, float angle, Vector2 direction,
                                                      float distance, int layerMask) const {
    return toHit(Physics2D::BoxCast(world(), center, size, angle, direction, distance, layerMask));
}

// On false both outputs are left untouched, so callers must return before using them. Extents are
// half sizes.
bool Raycast_BoxCollider::ColliderBounds(Vector2& center, Vector2& extents) const {
    const kestrune::engine::BoxCollider2D* box = colliders.get();
    if (!box) return false;
    const kestrune::engine::Rect b = box->bounds();
    center = b.center();
    extents = Vector2(b.width * 0.5f, b.height * 0.5f);
    return true;
}

// The collider reference is not listed because onCreate fetches it; rotation, right and up are not
// listed either.
KESTRUNE_COMPONENT(Raycast_BoxCollider, t) {
    KESTRUNE_FIELD(t, collisionMask);
    KESTRUNE_FIELD(t, height);
    KESTRUNE_FIELD(t, horizontalRayCount);
    KESTRUNE_FIELD(t, verticalRayCount);
    KESTRUNE_FIELD(t, horizontalRaySpacing);
    KESTRUNE_FIELD(t, verticalRaySpacing);
    KESTRUNE_FIELD(t, raycastOrigins);
}

} // namespace Kestrune_456
