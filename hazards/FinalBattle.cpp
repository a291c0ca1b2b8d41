/*
 * Runs a beam object in one of two states, chosen by Flash on each physics step: beam() while it
 * is set, idle() while it is not. The flags frame and idleFrame_ guard the one-time work of each
 * state, and each state clears the other's guard. sizeLight rises while the beam rests on its
 * target; idle() then drains it and repeats its clean-up until the value is below zero. Two timed
 * sequences, the light's flicker and the Queen's wake-up, run beside the steps until ResetValue
 * stops them.
 */
#include "hazards/FinalBattle.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "hazards/Queen.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::ParticleStopBehavior;
using kestrune::engine::ParticleSystem;
using kestrune::engine::Quaternion;
using kestrune::engine::Transform;
using kestrune::engine::Vector3;

void FinalBattle::onStart() { firstEnable(); }

// Called from onStart, ResetValue and onPhysicsStep; ready_ lets only the first call through, so
// the light and camera values saved here are taken before this component changes them.
void FinalBattle::firstEnable() {
    if (ready_) return;
    ready_ = true;
    if (AccessGetScript* root = AccessGetScript::Of(*this)) ShackCamera = root->Camera_;
    if (!ShackCamera) ShackCamera = world().findFirst<Camera_Zoom>();
    if (Transform* t = targetPoint.get()) {
        hitParticle = t->gameObject().getComponent<ParticleSystem>();
        if (t->childCount() > 0) backHitParticle = t->child(0)->gameObject().getComponent<ParticleSystem>();
    }
    // Index 3 is the highest one used below, so an object with three children (0 to 2) is already
    // too short. Child 0 is not used here.
    if (transform().childCount() < 4) {
        Log::warningOnce("FinalBattle children " + gameObject().name(),
                         "FinalBattle on '" + gameObject().name() +
                             "': the laser object needs children 1 to 3 (stick point, hit point, laser light); the beam is off");
        usable_ = false;
    } else {
        stickPoint = transform().child(1);
        hitPoint = transform().child(2);
        LightRazer = transform().child(3);
        RezerLight = LightRazer->gameObject().getComponent<kestrune::engine::Light2D>();
        if (RezerLight) oldRazerLight = RezerLight->intensity;
        usable_ = true;
    }
    if (Transform* f = CameraFollower.get()) oldCameraPosition = f->position();
    if (Transform* q = queen.get(); q && !q->gameObject().getComponent<Queen>())
        Log::warningOnce("FinalBattle queen " + gameObject().name(),
                         "FinalBattle on '" + gameObject().name() + "': field 'queen' ('" + q->gameObject().name() +
                             "') has no Queen; her wake-up is not sent");
    sizeLight = 0;
}

void FinalBattle::ResetValue() {
    // Must come first: a reset before the first step would otherwise restore a camera position and
    // a light intensity that had not been saved yet.
    firstEnable();
    Flash = false;
    if (Transform* f = CameraFollower.get()) f->setPosition({oldCameraPosition.x, oldCameraPosition.y, 0});
    CameraChanger = 0;
    waikupQuween = false;
    for (ParticleSystem* p : {hitParticle.get(), backHitParticle.get(), LaserParticle1.get(), LaserParticle2.get()})
        if (p) p->stop(true, ParticleStopBehavior::StopEmittingAndClear);
    sizeLight = 0;
    frame = BlinkingLight1 = false;
    // Cancels a wake-up still inside its one-second wait, which would otherwise set the Queen's
    // Changer after the reset.
    stopAllSequences();
    if (RezerLight) RezerLight->intensity = oldRazerLight;
}

// beam() clears BlinkingLight1 when it starts this and the last line sets it again, so one flicker
// is pending at a time and the brightness changes about every 0.1 seconds.
kestrune::engine::Sequence FinalBattle::flicker() {
    co_await kestrune::engine::WaitForSeconds{0.1};
    if (RezerLight) RezerLight->intensity = world().random().Range(2.9f, 4.0f);
    BlinkingLight1 = true;
}

kestrune::engine::Sequence FinalBattle::wakeQueen() {
    co_await kestrune::engine::WaitForSeconds{1.0};
    if (Transform* q = queen.get())
        if (Queen* component = q->gameObject().getComponent<Queen>()) component->Changer = 8;
}

void FinalBattle::onPhysicsStep() {
    firstEnable();
    if (!usable_) return;
    const float dt = time().fixedDeltaTime();
    if (Flash) {
        beam(dt);
    } else {
        idle(dt);
    }
}

void FinalBattle::beam(float dt) {
    idleFrame_ = false;
    Transform* origin = newLaser.get();
    Transform* target = targetPoint.get();
    if (!origin || !target) return;
    // Read before this object is turned below: the hit and stick points are its children, so the
    // turn would shift them. The beam is therefore drawn from the positions the last step left.
    const Vector3 n = origin->position();
    const Vector3 h = hitPoint->position();
    const Vector3 s = stickPoint->position();
    if (Transform* ball = stickBall.get()) {
        stickPoint->setPosition(ball->position());
        if (Transform* body = flashhitPoint.get()) target->setPosition(body->position());
    }
    if (!frame) {
        for (ParticleSystem* p : {LaserParticle1.get(), LaserParticle2.get()})
            if (p) p->play();
        frame = BlinkingLight1 = true;
    }
    // The angle is taken in the origin's own space, so it is a correction to add to the present
    // rotation. A target at local (-1, 0) gives 180 - 180 = 0 and no turn; one at (0, 1) gives 90
    // - 180 = -90.
    const Vector3 v = origin->inverseTransformPoint(target->position());
    const float turn = std::atan2(v.y, v.x) * Mathf::Rad2Deg - 180.0f;
    transform().setRotation(transform().rotation() * Quaternion::Euler({0, 0, turn}));
    if (Transform* f = CameraFollower.get()) f->setPosition({(h.x + s.x) * 0.5f, (h.y + s.y) * 0.5f, 0});
    if (Transform* mask = SpritMaskForLaser.get()) mask->setPosition({h.x, h.y, 0});
    origin->setPosition({s.x, s.y, 0});
    if (Camera_Zoom* cam = ShackCamera.get()) cam->clock = 0.5f;
    // The hit point travels at 150 units a second, which is 3 units in a step of 0.02 seconds. The
    // exact comparison below counts on the move ending on the target itself once it is within
    // reach.
    const Vector3 h2 = Vector3::MoveTowards(h, target->position(), 150.0f * dt);
    if (Vector3::Distance(h2, target->position()) == 0.0f) {
        if (ParticleSystem* p = backHitParticle.get()) p->play();
        if (ParticleSystem* p = hitParticle.get()) p->play();
        if (sizeLight <= 5.0f) sizeLight += 3.0f * dt;
    } else {
        if (sizeLight <= 0.0f) sizeLight -= 3.0f * dt;
        if (ParticleSystem* p = hitParticle.get()) p->stop();
        if (ParticleSystem* p = backHitParticle.get()) p->stop();
    }
    const Vector3 d = h - s;
    // With both ends in one place there is no direction to take, so the light keeps its last pose.
    // Otherwise its length scale is a fifth of the distance: 10 units give 2.
    if (d.sqrMagnitude() >= 1e-10f) {
        LightRazer->setEulerAngles({0, 0, std::atan2(d.y, d.x) * Mathf::Rad2Deg});
        LightRazer->setPosition({n.x + d.x * 0.5f, n.y + d.y * 0.5f - 0.4f, 0});
        LightRazer->setLocalScale({Vector3::Distance(h2, s) * 0.2f, 1, 0});
    }
    hitPoint->setPosition({h2.x, h2.y, 0});
    if (BlinkingLight1) {
        BlinkingLight1 = false;
        startSequence(flicker());
    }
}

void FinalBattle::idle(float dt) {
    Transform* follower = CameraFollower.get();
    if (follower) {
        if (CameraChanger == 1) {
            if (Transform* body = flashhitPoint.get())
                follower->setPosition(Vector3::MoveTowards(follower->position(), body->position(), 2.0f * dt));
        } else if (CameraChanger == 2) {
            if (Transform* q = queen.get()) {
                const Vector3 qp = q->position();
                const Vector3 next = Vector3::MoveTowards(follower->position(), {qp.x, qp.y, 0}, 2.0f * dt);
                follower->setPosition(next);
                // Setting the speed to 1 makes this test fail on later steps, so the zoom is
                // handed over once.
                if (Camera_Zoom* cam = ShackCamera.get())
                    if (cam->ZoomingSpeed == 6.0f) {
                        cam->CorentZoomerSize = 6.0f;
                        cam->ZoomingSpeed = 1.0f;
                    }
                // Only x is compared, and waikupQuween keeps later steps from starting a second
                // wake-up.
                if (next.x == qp.x && !waikupQuween) {
                    waikupQuween = true;
                    startSequence(wakeQueen());
                }
            }
        }
    }
    // A start value of 0 passes once, which hides the beam on the first idle step. After a hit,
    // draining 6 a second takes about half a second from 3.
    if (sizeLight >= 0.0f) {
        hitPoint->setLocalPosition({0, 0, 0});
        LightRazer->setLocalPosition({0, 0, 0});
        LightRazer->setLocalScale({0, 0, 0});
        if (ParticleSystem* p = hitParticle.get()) p->stop();
        sizeLight -= 6.0f * dt;
        if (!idleFrame_) {
            idleFrame_ = true;
            for (ParticleSystem* p : {LaserParticle1.get(), LaserParticle2.get()})
                if (p) p->stop(true, ParticleStopBehavior::StopEmittingAndClear);
            frame = false;
        }
    }
}

// The references and start values that firstEnable gathers are not listed here.
KESTRUNE_COMPONENT(FinalBattle, t) {
    KESTRUNE_FIELD(t, targetPoint);
    KESTRUNE_FIELD(t, CameraFollower);
    KESTRUNE_FIELD(t, queen);
    KESTRUNE_FIELD(t, newLaser);
    KESTRUNE_FIELD(t, SpritMaskForLaser);
    KESTRUNE_FIELD(t, LaserParticle1);
    KESTRUNE_FIELD(t, LaserParticle2);
    KESTRUNE_FIELD(t, Flash);
    KESTRUNE_FIELD(t, stickBall);
    KESTRUNE_FIELD(t, flashhitPoint);
    KESTRUNE_FIELD(t, CameraChanger);
    KESTRUNE_FIELD(t, frame);
    KESTRUNE_FIELD(t, BlinkingLight1);
    KESTRUNE_FIELD(t, waikupQuween);
    KESTRUNE_FIELD(t, sizeLight);
    t.method("ResetValue", &FinalBattle::ResetValue);
}

} // namespace Kestrune_456
