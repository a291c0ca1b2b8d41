/*
 * Tips a slab by driving its local z angle from rest to a down angle at growing speed, with sound,
 * shake and dust on the way. The trigger callbacks only set Drop and tilt the switch plate;
 * onPhysicsStep does the motion. ResetValue clears Drop, and the next physics step puts the slab
 * back at rest. Setup goes through firstEnable, reached from onStart or the first physics step,
 * whichever comes first.
 */
#include "mechanisms/TriggerForDorpPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "mechanisms/ShadowObjectHidder.h"

namespace Kestrune_456 {

void TriggerForDorpPlatform::onStart() { firstEnable(); }

void TriggerForDorpPlatform::firstEnable() {
    if (ready_) return;
    ready_ = true;
    lastShadoeFarme = false;
    // Derived from the reference, replacing whatever value the field held before.
    shadow = static_cast<bool>(objectHidder);
    const std::string me = "TriggerForDorpPlatform on '" + gameObject().name() + "': ";
    // A missing hub costs only the effects: each later use checks the pointer, and the slab still
    // tips.
    if (kestrune::engine::Object* holder = world().findWithTag("Shake Camera")) {
        shakeCamera = holder->getComponent<Camera_Zoom>();
        if (!shakeCamera)
            kestrune::engine::Log::warning(me + "the object tagged \"Shake Camera\" ('" + holder->name() +
                                           "') has no Camera_Zoom; the slab drops without shake or sound");
    } else {
        kestrune::engine::Log::warning(me + "no object tagged \"Shake Camera\"; the slab drops without shake or sound");
    }
    if (!rotatPlatform)
        kestrune::engine::Log::warning(me + "no slab in rotatPlatform; please set one. Nothing tips");
}

void TriggerForDorpPlatform::setSlab(float angle) {
    if (auto* slab = rotatPlatform.get()) slab->setLocalEulerAngles({0, 0, angle});
}

void TriggerForDorpPlatform::setPlate(float angle) {
    if (auto* plate = SwitchPlatform.get()) plate->setLocalEulerAngles({0, 0, angle});
}

void TriggerForDorpPlatform::onPhysicsStep() {
    firstEnable();
    kestrune::engine::Transform* slab = rotatPlatform.get();
    if (!slab) return;
    ShadowObjectHidder* hidder = objectHidder.get();
    // Runs once, on the first step that has a slab, and asks for a shadow update even if nothing
    // is dropping.
    if (firstStep_) {
        firstStep_ = false;
        if (hidder) hidder->trigger = true;
    }
    Camera_Zoom* hub = shakeCamera.get();
    if (Drop) {
        // The angle is read back from the transform each step, so the slab's actual pose decides
        // whether it is down.
        smoothDrop = slab->localEulerAngles().z;
        // A gravity of 0 marks the first step of a drop; it has grown by the next step, so sound
        // 36 is not started again.
        if (gravity <= 0.0f && hub) hub->Play(36);
        if (smoothDrop < kDownAngle) {
            shakeFrame = true;
            // gravity is in degrees per step and is added without a time factor. With a 0.02 s
            // step it grows by 0.014 each time, so the angle goes 7.87, 7.884, 7.912.
            gravity += 0.7f * time().deltaTime();
            smoothDrop += gravity;
        } else if (shakeFrame) {
            shakeFrame = false;
            if (hub) {
                hub->clock = 1.0f;
                hub->Play(37);
                hub->Stop(36);
            }
            if (DropDust* d = Particle_1.get()) d->Play_Partical();
            if (DropDust* d = Particle_2.get()) d->Play_Partical();
        }
        setSlab(smoothDrop);
        if (shadow && hidder) hidder->trigger = true;
    } else if (smoothDrop != kRestAngle) {
        smoothDrop = kRestAngle;
        setSlab(kRestAngle);
        gravity = 0.0f;
    }
}

void TriggerForDorpPlatform::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("PalyerTrigger")) return;
    // Drop stays set when the player steps off; leaving only tilts the plate back.
    Drop = true;
    setPlate(359.0f);
}

void TriggerForDorpPlatform::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) setPlate(355.9f);
}

// Touches flags only. The slab's angle and gravity are restored by the next onPhysicsStep, which
// needs Drop to be false by then.
void TriggerForDorpPlatform::ResetValue() {
    shakeFrame = false;
    Drop = false;
}

KESTRUNE_COMPONENT(TriggerForDorpPlatform, t) {
    KESTRUNE_FIELD(t, rotatPlatform);
    KESTRUNE_FIELD(t, SwitchPlatform);
    KESTRUNE_FIELD(t, Drop);
    KESTRUNE_FIELD(t, objectHidder);
    KESTRUNE_FIELD(t, Particle_1);
    KESTRUNE_FIELD(t, Particle_2);
    KESTRUNE_FIELD(t, smoothDrop);
    KESTRUNE_FIELD(t, gravity);
    KESTRUNE_FIELD(t, shadow);
    KESTRUNE_FIELD(t, shakeFrame);
    KESTRUNE_FIELD(t, frame);
    KESTRUNE_FIELD(t, LastShadow);
    KESTRUNE_FIELD(t, lastShadoeFarme);
    t.method("ResetValue", &TriggerForDorpPlatform::ResetValue);
}

} // namespace Kestrune_456
