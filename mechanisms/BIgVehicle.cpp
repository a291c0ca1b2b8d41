/*
 * Handles a rolling wheel's respawn place, its reset and its sound. onTriggerStay notes the rider
 * and holds a marker as pending; onPhysicsStep hands that marker's position to RefreshScript once
 * the rider's check point matches, and answers ResetScript by stilling the body, holding it
 * kinematic for about 0.1 s and then freeing it. Taking a marker also sets AutoMove, which lets a
 * reset start the roll. The sound is updated last in the step while SoundFrame is set. StopAll
 * silences the wheel and has onTriggerStay ignore contacts until a reset clears Freez.
 */
#include "mechanisms/BIgVehicle.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "hazards/RIP.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/WheelbrowLevelPosition.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void BIgVehicle::onStart() {
    Sounds = Camera_Zoom::For(*this);
    rid2D = gameObject().getComponent<Rigidbody2D>();
    RefreshScript_ = gameObject().getComponent<RefreshScript>();
    // Taken now so a respawn before the boy first touches the wheel still knows his check point.
    if (AccessGetScript* access = AccessGetScript::Of(*this)) RIP_ = access->RIP_.get();
    // The scene's getPosition is kept as the place to fall back to when a reset forgets the
    // markers.
    oldPosition = getPosition;
    oldRotation = transform().eulerAngles();
    disPosi = {transform().position().x, transform().position().y};
}

int BIgVehicle::level() const {
    const RIP* rip = RIP_.get();
    return rip ? rip->LEVAL : 0; // no record counts as an early check point
}

// At 35 this gives (60 - 35) / 50 = 0.5, and the slope meets both clamps without a jump.
float BIgVehicle::distanceFactor(float a) {
    if (a <= 10.0f) return 1.0f;
    if (a >= 60.0f) return 0.0f;
    return (60.0f - a) / 50.0f;
}

void BIgVehicle::onTriggerStay(Collider2D& other) {
    if (Freez) return;
    Object& o = other.gameObject();
    if (o.compareTag("PalyerTrigger")) {
        if (!RIP_) {
            Transform* p = o.transform().parent();
            Transform* g = p ? p->parent() : nullptr;
            if (g) RIP_ = g->gameObject().getComponent<RIP>();
        }
        if (auto* b = Break.get()) b->setTrigger(true);
        onPlayer = true;
        SoundFrame = true;
    } else if (o.compareTag("Moving Plat") && !getPositionTrue) {
        if (auto* marker = o.getComponent<WheelbrowLevelPosition>()) {
            const Vector2 d = marker->SetPosition - getPosition;
            // The length is squared, so the limit is a distance of 0.00001: a marker whose place
            // is already in getPosition is not taken again.
            if (d.x * d.x + d.y * d.y >= 1e-10f) {
                getPosition = marker->SetPosition;
                getPositionTrue = AutoMove = true;
                wheelLevel = marker->Level;
            }
        }
    }
}

void BIgVehicle::onTriggerExit(Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) onPlayer = false;
}

void BIgVehicle::onPhysicsStep() {
    const float dt = time().deltaTime();
    Rigidbody2D* body = rid2D.get();
    if (MoveRight) {
        // The vertical speed is kept so that falling still works. This runs before the reset
        // below, which zeroes the velocity, so a roll started by a reset first drives the body in
        // the next step.
        if (body) body->setVelocity({1.0f, body->velocity().y});
        timer -= dt;
        if (timer <= 0.0f) MoveRight = false;
    }
    RefreshScript* refresh = RefreshScript_.get();
    // RIP_ is tested on its own because level() gives 0 without one, which would match a marker of
    // level 0.
    if (getPositionTrue && onPlayer && RIP_ && level() == wheelLevel) {
        if (refresh) refresh->ObjectSetPosition = getPosition;
        getPositionTrue = false;
        soundStartLevelReset = true;
    }
    if (refresh && refresh->ResetScript) {
        // With the default of 68, a reset at check point 68 drops the markers and one at 69 keeps
        // them.
        if (level() <= ForgetAtOrBelowLevel) {
            getPosition = oldPosition;
            AutoMove = getPositionTrue = false;
        }
        if (AutoMove) {
            MoveRight = true;
            timer = 5.0f;
        }
        if (auto* b = Break.get()) b->setTrigger(false);
        if (body) {
            body->setVelocity({});
            body->setAngularVelocity(0.0f);
        }
        transform().setEulerAngles(oldRotation);
        getPositionTrue = false;
        refresh->ResetScript = false;
        Freez = false;
        SoundFrame = soundStartLevelReset;
        if (Camera_Zoom* hub = Sounds.get()) hub->BigWheel = soundStartLevelReset;
        // The current step counts towards the hold: at a step of 0.02 s, 0.08 is left for the
        // branch below to count down.
        resetByTime = 0.1f - dt;
        if (body) {
            body->setBodyType(RigidbodyType2D::Kinematic);
            body->setFreezeRotation(true);
        }
        resetByTimeBool = true;
    } else if (resetByTime > 0.0f) {
        resetByTime -= dt;
        if (body) {
            body->setBodyType(RigidbodyType2D::Kinematic);
            body->setFreezeRotation(true);
        }
    } else if (resetByTimeBool) {
        resetByTimeBool = false;
        if (body) {
            body->setBodyType(RigidbodyType2D::Dynamic);
            body->setFreezeRotation(false);
        }
    }
    if (SoundFrame) sound(dt);
}

void BIgVehicle::sound(float dt) {
    const Vector3 p3 = transform().position();
    const Vector2 p{p3.x, p3.y};
    const float d = Vector2::Distance(disPosi, p);
    // disPosi trails the wheel and closes a share of 5 * dt of the gap each step. At a steady
    // speed of 1 the gap settles near 0.2, so d follows the speed and can serve as the volume.
    disPosi = Vector2::MoveTowards(disPosi, p, 5.0f * d * dt);
    Camera_Zoom* hub = Sounds.get();
    if (!hub) return;
    const Vector3 h3 = hub->transform().position();
    const float e = distanceFactor(Vector2::Distance({h3.x, h3.y}, p));
    hub->BigWheelAndPlayerDistanceVolume = e;
    hub->BigWheel = true;
    hub->WheelVolume = d * e;
    if (Transform* r = RollerOB.get()) {
        const float z = r->eulerAngles().z;
        // Between 100 and 120 nothing changes, so an angle wavering around one limit does not set
        // off the two sounds in turn.
        if (!wheelRotatSound && z > 120.0f) {
            hub->Play(197);
            wheelRotatSound = true;
        } else if (wheelRotatSound && z < 100.0f) {
            hub->Play(198);
            wheelRotatSound = false;
        }
    }
}

void BIgVehicle::StopAll() {
    // With AutoMove cleared, the next reset brings the wheel back without starting the roll.
    SoundFrame = onPlayer = getPositionTrue = AutoMove = false;
    Freez = true;
    if (Camera_Zoom* hub = Sounds.get()) {
        hub->BigWheel = false;
        hub->Stop(197);
        hub->Stop(198);
        hub->Play(63);
    }
}

KESTRUNE_COMPONENT(BIgVehicle, t) {
    KESTRUNE_FIELD(t, Break);
    KESTRUNE_FIELD(t, RollerOB);
    KESTRUNE_FIELD(t, getPosition);
    KESTRUNE_FIELD(t, clibingPoint1);
    KESTRUNE_FIELD(t, clibingPoint2);
    KESTRUNE_FIELD(t, ForgetAtOrBelowLevel);
    KESTRUNE_STATE(t, oldPosition);
    KESTRUNE_STATE(t, MoveRight);
    KESTRUNE_STATE(t, timer);
    KESTRUNE_STATE(t, onPlayer);
    KESTRUNE_STATE(t, getPositionTrue);
    KESTRUNE_STATE(t, AutoMove);
    KESTRUNE_STATE(t, wheelLevel);
    KESTRUNE_STATE(t, resetByTime);
    KESTRUNE_STATE(t, resetByTimeBool);
    KESTRUNE_STATE(t, SoundFrame);
    KESTRUNE_STATE(t, soundStartLevelReset);
    KESTRUNE_STATE(t, wheelRotatSound);
    KESTRUNE_STATE(t, disPosi);
    KESTRUNE_STATE(t, Freez);
    t.method("StopAll", &BIgVehicle::StopAll);
}

} // namespace Kestrune_456
