/*
 * Splits the door's closing between contacts and a polled step. A contact with the "Door" tag sets
 * StartRotat and plays the effects once, but does not turn anything. The turning happens in
 * RotatLastDoor, which advances one increment per call, so its caller sets the pace and reads the
 * result to learn when the door is shut. ResetValue brings back the captured angles and rearms the
 * flags.
 */
#include "mechanisms/HitRotation.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Big_Dust_Runner.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void HitRotation::onStart() { firstEnable(); }

void HitRotation::firstEnable() {
    if (ready_) return;
    ready_ = true;
    ShakingCamera = Camera_Zoom::For(*this);
    rotat = transform().localEulerAngles();
    rotater = rotat.z;
}

bool HitRotation::RotatLastDoor() {
    firstEnable();
    if (!StartRotat) {
        // The first call before a strike places the door at 140; later ones return here and leave
        // the transform untouched.
        if (held_) return setBricksPosition;
        held_ = true;
        rotater = 140.0f;
    } else if (rotater < 180.0f) {
        // From 140, six calls give 147, 154, 161, 168, 175 and 182. The seventh finds 182 past the
        // limit and sets setBricksPosition, so true comes one call after the last turn.
        rotater += 7.0f;
    } else {
        setBricksPosition = true;
    }
    transform().setLocalEulerAngles({0.0f, 0.0f, rotater});
    return setBricksPosition;
}

void HitRotation::onTriggerEnter(Collider2D& other) { struck(other.gameObject()); }
void HitRotation::onCollisionEnter(const Collision2D& collision) { struck(collision.gameObject()); }

void HitRotation::struck(const Object& other) {
    if (!other.compareTag("Door")) return;
    StartRotat = true;
    // Further contacts stop here, so the sounds, dust and mass change are not repeated until
    // ResetValue clears shaking.
    if (shaking) return;
    shaking = true;
    if (auto* d = Dust_Runner.get()) d->Play_Gameobject();
    if (auto* d = particle_1.get()) d->Play_Partical();
    if (auto* hub = ShakingCamera.get()) {
        hub->clock = 2.0f;
        for (int n : {190, 119, 75}) hub->Play(n);
    }
    for (auto* b : {ClimbBox1.get(), ClimbBox2.get()})
        if (b) b->setMass(10.0f);
}

void HitRotation::ResetValue() {
    // The start angles must be captured before they are written back, or a reset ahead of onStart
    // would apply an unset rotat.
    firstEnable();
    transform().setLocalEulerAngles(rotat);
    rotater = rotat.z;
    StartRotat = setBricksPosition = shaking = held_ = false;
    if (auto* d = Dust_Runner.get()) d->Play_Gameobject_Reset();
    if (auto* d = particle_1.get()) d->ResetPrefab();
}

KESTRUNE_COMPONENT(HitRotation, t) {
    KESTRUNE_FIELD(t, Dust_Runner);
    KESTRUNE_FIELD(t, particle_1);
    KESTRUNE_FIELD(t, ClimbBox1);
    KESTRUNE_FIELD(t, ClimbBox2);
    KESTRUNE_STATE(t, StartRotat);
    KESTRUNE_STATE(t, rotat);
    KESTRUNE_STATE(t, rotater);
    KESTRUNE_STATE(t, setBricksPosition);
    KESTRUNE_STATE(t, shaking);
    t.method("ResetValue", &HitRotation::ResetValue);
}

} // namespace Kestrune_456
