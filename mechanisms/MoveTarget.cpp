/*
 * Eases a block between its start and its goal, one step per MoveArrows call, with sounds on
 * arrival and, in world space, on release. Every entry point runs firstEnable first, since the
 * goal is not absolute before that.
 */
#include "mechanisms/MoveTarget.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"

namespace Kestrune_456 {

using kestrune::engine::Mathf;
using kestrune::engine::Vector2;

void MoveTarget::onStart() { firstEnable(); }

void MoveTarget::firstEnable() {
    if (ready_) return;
    ready_ = true;
    oldTarget = position();
    // The offset becomes an absolute goal: start (2, 1) with target (0, 3) gives (2, 4). A second
    // run would add the start twice, hence ready_.
    target = target + oldTarget;
    if (AccessGetScript* access = AccessGetScript::Of(*this)) shakingCamera = access->Camera_;
    if (!shakingCamera) shakingCamera = world().findFirst<Camera_Zoom>();
}

Vector2 MoveTarget::position() const {
    const auto p = LoclePosition ? transform().localPosition() : transform().position();
    return {p.x, p.y};
}

void MoveTarget::place(Vector2 p) {
    if (LoclePosition)
        transform().setLocalPosition({p.x, p.y, 0});
    else
        transform().setPosition({p.x, p.y, 0});
}

void MoveTarget::MoveArrows(bool move) {
    firstEnable();
    const float dt = time().deltaTime();
    Camera_Zoom* hub = shakingCamera.get();
    Vector2 p = position();
    if (move) {
        p = p + (target - p) * Mathf::Clamp(dt * speed, 0.0f, 1.0f);
        // shake latches the arrival, so holding the block at its goal does not repeat the sounds;
        // letting go clears it.
        if (p == target && !shake) {
            if (firstFrame && hub) {
                hub->clock = 0.6f;
                if (LoclePosition) {
                    hub->Play(87);
                } else {
                    hub->Play(86);
                    if (DropDust* dust = dropDust.get()) dust->Play_Partical();
                }
            }
            // The first arrival only sets firstFrame and stays silent.
            firstFrame = shake = true;
        }
    } else if (LoclePosition) {
        shake = false;
        // The local block slows as it nears home, while the world one below returns at a steady 2
        // units per second. Neither uses speed.
        p = p + (oldTarget - p) * Mathf::Clamp(2.0f * dt, 0.0f, 1.0f);
    } else {
        p = Vector2::MoveTowards(p, oldTarget, 2.0f * dt);
        if (shake) {
            if (hub) hub->Play(106);
            shake = false;
        }
    }
    place(p);
}

// Jumps straight to either end and leaves the sound latches as they are.
void MoveTarget::ResetTriggerValue(bool set) {
    firstEnable();
    place(set ? target : oldTarget);
}

KESTRUNE_COMPONENT(MoveTarget, t) {
    KESTRUNE_FIELD(t, target);
    KESTRUNE_FIELD(t, oldTarget);
    KESTRUNE_FIELD(t, LoclePosition);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, dropDust);
    KESTRUNE_FIELD(t, shake);
    KESTRUNE_FIELD(t, firstFrame);
}

} // namespace Kestrune_456
