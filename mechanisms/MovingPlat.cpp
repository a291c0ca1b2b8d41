/*
 * Measures the platform's movement since the last frame, scales it to a small velocity and shifts
 * the objects its vertical rays hit. The ray origins, spacing and count are inherited, and the
 * origins must be refreshed before MoveOassanger reads them.
 */
#include "mechanisms/MovingPlat.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

void MovingPlat::onStart() { oldPosition = transform().position(); }

void MovingPlat::onFrame() {
    UpdateRaycastOrigins(true);
    const float dt = time().deltaTime();
    // A paused or title frame has no time to divide by: nothing moved, nothing to carry.
    if (!(dt > 0.0f)) return;
    const Vector3 p = transform().position();
    const Vector3 velocity = (p - oldPosition) * (1.0f / dt * 0.0001f);
    oldPosition = p;
    MoveOassanger(velocity);
}

void MovingPlat::MoveOassanger(Vector3 v) {
    if (v.y == 0.0f || verticalRayCount <= 0) return;
    const float d = v.y < 0.0f ? -1.0f : 1.0f;
    // The rays start inside the box by skinWidth, so that much is added to their reach and taken
    // off each hit distance below.
    const float length = std::fabs(v.y) + skinWidth;
    const float carry = d > 0.0f ? v.x : 0.0f;
    const Vector2 base = d < 0.0f ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
    for (int i = 0; i < verticalRayCount; ++i) {
        const Vector2 origin = base + Vector2(verticalRaySpacing * static_cast<float>(i), 0.0f);
        const auto hit = kestrune::engine::Physics2D::Raycast(world(), origin, Vector2(0.0f, d), length, collisionMask);
        if (!hit) continue;
        kestrune::engine::Transform& passenger = hit.collider->transform();
        if (&passenger == &transform()) continue; // its own box is not a passenger
        // The gap to the passenger is deducted from the move: rising by 0.05 with a gap of 0.02
        // lifts it by 0.03.
        passenger.translate({carry, v.y - d * (hit.distance - skinWidth), 0.0f});
    }
}

KESTRUNE_COMPONENT(MovingPlat, t) {
    t.base<Raycast_BoxCollider>();
    KESTRUNE_STATE(t, oldPosition);
}

} // namespace Kestrune_456
