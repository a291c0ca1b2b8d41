/*
 * Moves a fly smoothly toward a random goal and picks another once it is near; the caller drives
 * it through UpdateFly.
 */
#include "mechanisms/Little_Fly.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void Little_Fly::UpdateFly(Vector2 area) {
    const Vector3 here3 = transform().position();
    const Vector2 here{here3.x, here3.y};
    if (!newPos) {
        const Transform* swarm = transform().parent();
        // A fly without a parent draws its goal around its own place.
        const Vector3 c = swarm ? swarm->position() : here3;
        Random& r = world().random();
        NextPosition = {c.x + r.Range(-area.x, area.x), c.y + r.Range(-area.y, area.y)};
        newPos = true;
    } else if (Vector2::Distance(here, NextPosition) <= 0.5f) {
        newPos = false; // a new goal on the next step
    }
    const float dt = time().deltaTime();
    // ref_Itam carries the velocity between calls, so a new goal bends the path without a jerk.
    const Vector2 p = Vector2::SmoothDamp(here, NextPosition, ref_Itam, 14.0f * dt, dt);
    transform().setPosition({p.x, p.y, 0.0f});
}

KESTRUNE_COMPONENT(Little_Fly, t) {
    KESTRUNE_STATE(t, NextPosition);
    KESTRUNE_STATE(t, newPos);
    KESTRUNE_STATE(t, ref_Itam);
}

} // namespace Kestrune_456
