/*
 * Follows the hit flag of a sliding wall in the physics step. A hit starts the effects and sets
 * MoveChild; later steps move the child towards its local target, and the first step without a hit
 * puts it back and clears the state for another run. All positions are local, so the child keeps
 * moving with its parent meanwhile.
 */
#include "mechanisms/SingleMoveChild.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Big_Dust_Runner.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "mechanisms/SlidePlatform.h"

namespace Kestrune_456 {


using kestrune::engine::Vector2;

void SingleMoveChild::onStart() { firstEnable(); }

void SingleMoveChild::firstEnable() {
    if (ready_) return;
    ready_ = true;
    if (AccessGetScript* access = AccessGetScript::Require(*this, "SingleMoveChild")) shakeCamera = access->Camera_;
    const auto p = transform().localPosition();
    oldPosition = {p.x, p.y};
    wall_ = SwiftPlatform ? SwiftPlatform->getComponent<SlidePlatform>() : nullptr;
    // Remembers whether a wall was found at first enable; without one the physics step returns
    // early for good.
    wallLinked_ = static_cast<bool>(wall_);
    if (!wallLinked_)
        kestrune::engine::Log::warning("SingleMoveChild on '" + gameObject().name() +
                                       "': SwiftPlatform holds no SlidePlatform; please add the sliding wall. "
                                       "The child does not move");
}

bool SingleMoveChild::wallHit() const {
    const SlidePlatform* wall = wall_.get();
    // A wall that has since gone reads as no hit, so a child that is out goes back.
    return wall && wall->hit;
}

void SingleMoveChild::onPhysicsStep() {
    firstEnable();
    if (!wallLinked_) return;
    Camera_Zoom* hub = shakeCamera.get();
    const bool hit = wallHit();
    if (MoveChild) {
        const auto p = transform().localPosition();
        const Vector2 next = Vector2::MoveTowards({p.x, p.y}, targetPosition, Speed * time().deltaTime());
        // MoveTowards returns the target itself once it is within one step, so the exact
        // comparison works: at Speed 2 and a 0.02 s step, any distance up to 0.04 lands.
        // vaibration keeps the landing effects from repeating while the child rests there.
        if (next == targetPosition && !vaibration) {
            vaibration = true;
            if (DropDust* d = particle_2.get()) d->Play_Partical();
            if (hub) {
                hub->clock = 1.0f;
                hub->DelyStop(179, 0.2f);
                hub->Play(181);
                hub->Play(55);
            }
        }
        if (hit) {
            transform().setLocalPosition({next.x, next.y, 0.0f});
        } else {
            // The wall let go: the child slips back and may come out again.
            transform().setLocalPosition({oldPosition.x, oldPosition.y, 0.0f});
            if (DropDust* d = particle_1.get()) d->ResetPrefab();
            if (DropDust* d = particle_2.get()) d->ResetPrefab();
            if (Big_Dust_Runner* b = Dust_Runner.get()) b->Play_Gameobject_Reset();
            // Clearing both flags lets the next hit play the start and landing effects again.
            MoveChild = false;
            vaibration = false;
        }
    } else if (hit) {
        if (DropDust* d = particle_1.get()) d->Play_Partical();
        if (Big_Dust_Runner* b = Dust_Runner.get()) b->Play_Gameobject();
        if (hub) {
            hub->Play(179);
            hub->clock = 1.5f;
        }
        // This step only starts the effects; the movement begins on the next one.
        MoveChild = true;
    }
}

KESTRUNE_COMPONENT(SingleMoveChild, t) {
    KESTRUNE_FIELD(t, MoveChild);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, targetPosition);
    KESTRUNE_FIELD(t, SwiftPlatform);
    KESTRUNE_FIELD(t, particle_1);
    KESTRUNE_FIELD(t, particle_2);
    KESTRUNE_FIELD(t, Dust_Runner);
    KESTRUNE_FIELD(t, oldPosition);
    KESTRUNE_FIELD(t, vaibration);
}

} // namespace Kestrune_456
