/*
 * Drops a door while its lever is on, speeding up as it falls, then plays the landing once and
 * waits for a reset. FixedUpdateMe walks through three states told apart by Drop, dropTimer and
 * cameraShakeFrame: waiting, falling and landed. ResetValue returns to waiting, and resetTrimer
 * keeps the lever ignored until the rearm sequence ends.
 */
#include "mechanisms/DropDoor.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/Gear_And_Switch.h"

namespace Kestrune_456 {

void DropDoor::onStart() { firstEnable(); }

// Runs once, from whichever caller comes first, because the position recorded here is the one
// ResetValue goes back to. It must be read before the first falling step.
void DropDoor::firstEnable() {
    if (ready_) return;
    ready_ = true;
    ShakingCamera = world().findFirst<Camera_Zoom>();
    oldPosition = transform().position();
    oldPosition.z = 0.0f;
    if (!gear_)
        kestrune::engine::Log::warning("DropDoor on '" + gameObject().name() +
                                       "': no lever in gear_; please add one. The door does not drop");
}

void DropDoor::setEdge(bool on) {
    if (kestrune::engine::Collider2D* edge = edgeCollider_.get()) edge->setEnabled(on);
}

void DropDoor::FixedUpdateMe() {
    firstEnable();
    Gear_And_Switch* lever = gear_.get();
    if (!lever) return;
    Camera_Zoom* hub = ShakingCamera.get();
    if (!Drop) {
        // Tests whether the lever is on, not whether it was just switched, so a lever still on
        // when the hold after a reset ends drops the door again.
        if (!resetTrimer && lever->ON_OFF) {
            setEdge(true);
            Drop = true;
            if (hub) {
                hub->Play(191);
                hub->Play(189);
            }
        }
    } else if (dropTimer <= targetTime) {
        // A timed drop: the step grows with the time fallen.
        const float dt = time().deltaTime();
        dropTimer += dt;
        // The speed is TargetPosition times the time fallen, so the distance comes to about half
        // of TargetPosition times the time squared. A y of -10 over 1 s drops the door by about 5,
        // and doubling targetTime makes that about 20.
        transform().setPosition(transform().position() + TargetPosition * (dropTimer * dt));
    } else if (!cameraShakeFrame) {
        // Without this latch the landing sounds and shake would restart on every later step.
        cameraShakeFrame = true;
        if (auto* p = particle.get()) p->play();
        if (hub) {
            hub->clock = 1.0f;
            hub->Play(190);
            hub->DelyStop(191, 0.1f);
            hub->Play(119);
            hub->Play(75);
        }
        setEdge(false);
    }
    if (lever->ResetAcssesOtherScript) {
        // Stops the fall where it is; the position and dropTimer are kept, and ResetValue is what
        // restores those.
        Drop = false;
        lever->ResetAcssesOtherScript = false;
    }
}

kestrune::engine::Sequence DropDoor::rearm() {
    co_await kestrune::engine::WaitForSeconds{2.0};
    resetTrimer = false;
}

void DropDoor::ResetValue() {
    firstEnable();
    if (auto* p = particle.get()) {
        p->stop();
        p->clear();
    }
    // Repeated resets hold the door for 2 s from the last of them.
    if (rearmId_ != 0) stopSequence(rearmId_);
    resetTrimer = true;
    rearmId_ = startSequence(rearm());
    // Needed for a new fall: with the old time left in place, the next drop would skip straight to
    // the landing.
    dropTimer = 0.0f;
    // A door put back must not carry on falling from its start because its lever was not reset with it.
    Drop = false;
    transform().setPosition(oldPosition);
    cameraShakeFrame = false;
    setEdge(true);
}

KESTRUNE_COMPONENT(DropDoor, t) {
    KESTRUNE_RESET_ORDER(DropDoor);
    KESTRUNE_FIELD(t, gear_);
    KESTRUNE_FIELD(t, targetTime);
    KESTRUNE_FIELD(t, TargetPosition);
    KESTRUNE_FIELD(t, particle);
    KESTRUNE_FIELD(t, edgeCollider_);
    KESTRUNE_FIELD(t, Drop);
    KESTRUNE_FIELD(t, dropTimer);
    KESTRUNE_FIELD(t, oldPosition);
    KESTRUNE_FIELD(t, cameraShakeFrame);
    KESTRUNE_FIELD(t, resetTrimer);
    t.method("FixedUpdateMe", &DropDoor::FixedUpdateMe);
    t.method("ResetValue", &DropDoor::ResetValue);
}

} // namespace Kestrune_456
