/*
 * Moves the object between its rest position and rest plus target, one stretch per physics step.
 * Pull chooses the direction, and glige remembers that the arrow is up, so the sounds and the
 * random drop distance come once per shot and once per drop.
 */
#include "mechanisms/PullUpArrows.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"

namespace Kestrune_456 {

using kestrune::engine::Vector2;

void PullUpArrows::onStart() { firstEnable(); }

void PullUpArrows::firstEnable() {
    if (ready_) return;
    ready_ = true;
    const auto p = transform().localPosition();
    oldPosition = {p.x, p.y};
    if (AccessGetScript* access = AccessGetScript::Of(*this)) sounds = access->Camera_;
    if (!sounds) sounds = world().findFirst<Camera_Zoom>();
}

void PullUpArrows::onPhysicsStep() {
    firstEnable();
    const float dt = time().deltaTime();
    const auto p3 = transform().localPosition();
    Vector2 p{p3.x, p3.y};
    Camera_Zoom* hub = BlockSound ? nullptr : sounds.get();
    if (Pull) {
        // At 40 units per second a step of 0.02 s covers up to 0.8 units; MoveTowards stops at the
        // target without overshooting.
        p = Vector2::MoveTowards(p, oldPosition + target, kShootSpeed * dt);
        if (!glige) {
            SpeedDown = 1.3f;
            distanceRen = world().random().Range(1.1f, 3.5f);
            if (hub) {
                hub->Play(world().random().Range(86, 89));
                hub->Play(105);
            }
            glige = true;
        }
    } else {
        // With a target of length 1 the distance is already below the smallest distanceRen, 1.1,
        // so the fast drop starts on the first step after release.
        if (glige && Vector2::Distance(p, oldPosition) <= distanceRen) {
            glige = false;
            SpeedDown = 4.0f;
            if (hub) hub->Play(world().random().Range(106, 110));
        }
        p = Vector2::MoveTowards(p, oldPosition, SpeedDown * dt);
    }
    // Handled last, so it overrides a Pull in the same step; the arrow then rests until Pull is
    // raised again.
    if (Reset) {
        p = oldPosition;
        Reset = glige = Pull = false;
    }
    transform().setLocalPosition({p.x, p.y, 0});
}

KESTRUNE_COMPONENT(PullUpArrows, t) {
    KESTRUNE_FIELD(t, Pull);
    KESTRUNE_FIELD(t, Reset);
    KESTRUNE_FIELD(t, target);
    KESTRUNE_FIELD(t, oldPosition);
    KESTRUNE_FIELD(t, BlockSound);
    KESTRUNE_FIELD(t, SpeedDown);
    KESTRUNE_FIELD(t, distanceRen);
    KESTRUNE_FIELD(t, glige);
}

} // namespace Kestrune_456
