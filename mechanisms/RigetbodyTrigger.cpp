/*
 * Releases a body on request by giving it the Set values, and puts it back on reset. With dropTime
 * set the release has stages, counted in onPhysicsStep: the body moves, is held, then is let go
 * for good. firstEnable stores the original body settings and pose that ResetRigidbody restores,
 * and trigger allows one release per reset.
 */
#include "mechanisms/RigetbodyTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"

namespace Kestrune_456 {

using kestrune::engine::Rigidbody2D;
using kestrune::engine::RigidbodyType2D;

namespace {
RigidbodyType2D typeOf(int stored) {
    switch (stored) {
    case 1: return RigidbodyType2D::Kinematic;
    case 2: return RigidbodyType2D::Static;
    // 0 and any unlisted number count as Dynamic.
    default: return RigidbodyType2D::Dynamic;
    }
}
} // namespace

void RigetbodyTrigger::onStart() { firstEnable(); }

void RigetbodyTrigger::firstEnable() {
    if (ready_) return;
    ready_ = true;
    body_ = gameObject().getComponent<Rigidbody2D>();
    if (Rigidbody2D* b = body_.get()) {
        thisType = static_cast<int>(b->bodyType());
        thisSimulatrd = b->simulated();
        thisGravityScale = b->gravityScale();
    } else {
        kestrune::engine::Log::warning("RigetbodyTrigger on '" + gameObject().name() + "': pleas add Rigidbody2D");
    }
    position = transform().position();
    rotation = transform().rotation();
    // The end of the staged drop clears dropTime, so the scene's choice is kept here for the
    // reset.
    resetTime = dropTime;
    Sounds = world().findFirst<Camera_Zoom>();
}

Camera_Zoom* RigetbodyTrigger::hub() {
    // Tries again when the search at first enable found nothing.
    if (!Sounds) Sounds = world().findFirst<Camera_Zoom>();
    return Sounds.get();
}

void RigetbodyTrigger::applyBody(int type, bool simulated, float gravityScale, bool stopMotion) {
    Rigidbody2D* b = body_.get();
    if (!b) return;
    b->setBodyType(typeOf(type));
    b->setSimulated(simulated);
    b->setGravityScale(gravityScale);
    // Velocities are set only on a body that is not static after the type change above.
    if (stopMotion && !b->isStatic()) {
        b->setVelocity({0.0f, 0.0f});
        b->setAngularVelocity(0.0f);
    }
}

void RigetbodyTrigger::Rigidbody2DSetValue() {
    firstEnable();
    // Ignored when already released and during the 2 s after a reset.
    if (ResetTimeSet || trigger) return;
    applyBody(SetBodyType, SetSimulatrd, SetGravityScale, false);
    // A sleeping body would not start to fall by itself.
    if (Rigidbody2D* b = body_.get()) b->wakeUp();
    trigger = true;
    if (Camera_Zoom* h = hub()) h->Play(189);
}

void RigetbodyTrigger::onPhysicsStep() {
    if (!(dropTime && trigger && resetTime)) return;
    // Counts steps, not seconds: the hold begins after about 10 steps and ends after about 40,
    // which at 50 steps per second is 0.2 s and 0.8 s.
    timer += 0.1f;
    if (timer > 1.0f && timer < 4.0f) {
        // Held where it is for a moment...
        if (Rigidbody2D* b = body_.get()) {
            // The original type comes back for the hold, and zeroing the velocity on each step
            // removes the speed gained since the release.
            b->setBodyType(typeOf(thisType));
            if (!b->isStatic()) b->setVelocity({0.0f, 0.0f});
        }
    } else if (timer > 4.0f) {
        // ...then let go for good.
        if (Rigidbody2D* b = body_.get()) b->setBodyType(typeOf(SetBodyType));
        // Stops the count, so the sound below plays once; trigger stays up and bars another
        // release until the reset.
        dropTime = false;
        if (Camera_Zoom* h = hub()) h->Play(179);
    }
}

void RigetbodyTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) { LandEnter(other.gameObject()); }

void RigetbodyTrigger::onCollisionEnter(const kestrune::engine::Collision2D& collision) {
    LandEnter(collision.gameObject());
}

void RigetbodyTrigger::LandEnter(kestrune::engine::Object& other) {
    if (!other.compareTag("Send")) return;
    // Landing in sand: a shake and the thud; the falling sound ends.
    Camera_Zoom* h = hub();
    if (!h) return;
    h->clock = 0.5f;
    h->Play(181);
    h->Stop(179);
    h->Play(55);
    h->Play(75);
}

kestrune::engine::Sequence RigetbodyTrigger::holdOffRelease() {
    co_await kestrune::engine::WaitForSeconds{2.0f};
    ResetTimeSet = false;
}

void RigetbodyTrigger::ResetRigidbody() {
    firstEnable();
    // Unlike the release, the reset also stops the motion, or the body would carry its falling
    // speed back to the start.
    applyBody(thisType, thisSimulatrd, thisGravityScale, true);
    transform().setPositionAndRotation({position.x, position.y, 0.0f}, rotation);
    // Rearms the staged drop; timer goes back to 0 below so that the next one runs its full
    // length.
    dropTime = resetTime;
    trigger = false;
    timer = 0.0f;
    // Raised before the sequence starts, so a release requested right after the reset is refused.
    ResetTimeSet = true;
    startSequence(holdOffRelease());
}

KESTRUNE_COMPONENT(RigetbodyTrigger, t) {
    KESTRUNE_FIELD(t, SetBodyType);
    KESTRUNE_FIELD(t, SetSimulatrd);
    KESTRUNE_FIELD(t, SetGravityScale);
    KESTRUNE_FIELD(t, dropTime);
    KESTRUNE_FIELD(t, trigger);
    KESTRUNE_FIELD(t, timer);
    KESTRUNE_FIELD(t, ResetTimeSet);
    t.method("Rigidbody2DSetValue", &RigetbodyTrigger::Rigidbody2DSetValue);
    t.method("ResetRigidbody", &RigetbodyTrigger::ResetRigidbody);
}

} // namespace Kestrune_456
