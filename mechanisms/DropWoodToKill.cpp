/*
 * Holds two bodies frozen until something tagged "Send" enters the trigger, then frees them and
 * watches for the landing. SandEntered leaves a request in Drop, which the next FixedUpdateMe
 * turns into the release with its dust and sounds. From then on shake marks that a landing is
 * awaited, and a short ray decides when it has happened. ResetValue freezes the bodies again and
 * turns them back.
 */
#include "mechanisms/DropWoodToKill.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/PlatformEffects.h"

namespace Kestrune_456 {

using FX = PlatformEffects;
using kestrune::engine::Rigidbody2D;
using kestrune::engine::RigidbodyConstraints2D;
using kestrune::engine::RigidbodyType2D;

void DropWoodToKill::onStart() { firstEnable(); }

// Does the setup once and afterwards returns the stored result. True means both bodies were found,
// which is why callers go on to use RightWood and LeftWood without testing them.
bool DropWoodToKill::firstEnable() {
    if (ready_) return logs_;
    ready_ = true;
    ShakingCamera = FX::hubOf(*this);
    if (RightWood) RigR = RightWood->gameObject().getComponent<Rigidbody2D>();
    if (LeftWood) RigL = LeftWood->gameObject().getComponent<Rigidbody2D>();
    logs_ = RigR && RigL;
    if (!logs_) {
        kestrune::engine::Log::warning("DropWoodToKill on '" + gameObject().name() +
                                       "': RightWood and LeftWood need a Rigidbody2D each; the logs stay up");
        return false;
    }
    // Taken before the bodies can move, so ResetValue has the starting angles to return to.
    oldRotationRight = RightWood->eulerAngles();
    oldRotationLeft = LeftWood->eulerAngles();
    bodies(RigidbodyType2D::Kinematic, true);
    Drop = false;
    return true;
}

void DropWoodToKill::bodies(RigidbodyType2D type, bool frozen) {
    for (Rigidbody2D* b : {RigR.get(), RigL.get()}) {
        if (!b) continue;
        b->setBodyType(type);
        // Changing the body type alone would not let a log fall: the freeze has to be lifted too,
        // and this sets both together.
        b->setConstraints(frozen ? RigidbodyConstraints2D::FreezeAll : RigidbodyConstraints2D::None);
        if (frozen) {
            // Clears leftover motion on freezing, so a log stopped in mid-fall does not keep its
            // old speed for the next release.
            b->setVelocity({0, 0});
            b->setAngularVelocity(0);
        }
    }
}

void DropWoodToKill::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("Send")) SandEntered();
}

void DropWoodToKill::SandEntered() {
    if (!firstEnable()) return;
    // The freeze set by bodies is still in force here; the next FixedUpdateMe lifts it when it
    // sees Drop.
    for (Rigidbody2D* b : {RigR.get(), RigL.get()}) b->setBodyType(RigidbodyType2D::Dynamic);
    Drop = true;
}

void DropWoodToKill::FixedUpdateMe() {
    if (!firstEnable()) return;
    Camera_Zoom* hub = ShakingCamera.get();
    if (Drop) {
        Drop = false;
        bodies(RigidbodyType2D::Dynamic, false);
        FX::dust(LittleParticle_1);
        FX::dust(LittleParticle_2);
        if (hub) {
            hub->Play(189);
            hub->Play(205);
        }
        shake = true;
        // The landing test starts on a later step, not in the step that releases the logs.
        return;
    }
    if (!shake || !RayObject) return;
    const auto p = RayObject->position();
    // Looks 1 unit to the right at constant height: from (2, 5) to (3, 5).
    const auto hit = kestrune::engine::Physics2D::Linecast(world(), {p.x, p.y}, {p.x + 1.0f, p.y}, Mask);
    if (hit && hit.collider->gameObject().compareTag("Nothing")) {
        // Ends the watch, so the landing shake and sounds come once per release.
        shake = false;
        if (hub) {
            hub->clock = 1.5f;
            hub->Play(54);
            hub->Play(75);
            hub->Play(56);
        }
        FX::bigDust(Dust_Runner);
    }
}

void DropWoodToKill::ResetValue() {
    if (!firstEnable()) return;
    // Frozen before being turned, so the bodies are no longer simulated as falling when their
    // angles are set.
    bodies(RigidbodyType2D::Kinematic, true);
    RightWood->setEulerAngles(oldRotationRight);
    LeftWood->setEulerAngles(oldRotationLeft);
    shake = false;
    FX::resetBigDust(Dust_Runner);
    FX::resetDust(LittleParticle_1);
    FX::resetDust(LittleParticle_2);
}

KESTRUNE_COMPONENT(DropWoodToKill, t) {
    KESTRUNE_RESET_ORDER(DropWoodToKill);
    KESTRUNE_FIELD(t, RightWood);
    KESTRUNE_FIELD(t, LeftWood);
    KESTRUNE_FIELD(t, RayObject);
    KESTRUNE_FIELD(t, Mask);
    KESTRUNE_FIELD(t, Dust_Runner);
    KESTRUNE_FIELD(t, LittleParticle_1);
    KESTRUNE_FIELD(t, LittleParticle_2);
    KESTRUNE_STATE(t, Drop);
    KESTRUNE_STATE(t, shake);
    t.method("FixedUpdateMe", &DropWoodToKill::FixedUpdateMe);
    t.method("ResetValue", &DropWoodToKill::ResetValue);
}

} // namespace Kestrune_456
