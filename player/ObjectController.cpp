/*
 * Splits pushing between a frame step and a physics step that share the component's fields. The
 * frame step, Object_Control_Updatse, casts ahead of the boy, takes hold of an object over several
 * calls, places him and stores a weight factor; onPhysicsStep later turns that factor and the
 * input into a body velocity. Door handles take the same route: HeandOnGeat, reached through tail
 * only while he does not push, stores the handle's body and speed, and the physics step applies
 * them. tail also passes state changes to the boy, the IK component and the animator.
 */
#include "player/ObjectController.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "hazards/RIP.h"
#include "player/IkMenagemant.h"
#include "player/InObjectPointPosition.h"
#include "player/ObjectWightSpeed.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"

namespace Kestrune_456 {

using kestrune::engine::Animator;
using kestrune::engine::Collider2D;
using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::PeerLink;
using kestrune::engine::Physics2D;
using kestrune::engine::Rigidbody2D;
using kestrune::engine::SimulationMode2D;
using kestrune::engine::Transform;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {
// The sign with 0 counting as +1.
float signPos(float v) { return v >= 0 ? 1.0f : -1.0f; }
} // namespace

ObjectController::ObjectController() { faceingRight = 1; }

// The stepping mode belongs to the whole world, not to this object; MovingPlatformStick switches
// the same setting while the boy rides.
void ObjectController::onCreate() { Physics2D::setSimulationMode(world(), SimulationMode2D::FixedUpdate); }

// The lookups run on the first enable only, and references that are already set are kept.
// colitionMask is copied here once, so a later change of the boy's collisionMask does not reach
// the casts in this class.
void ObjectController::onEnable() {
    if (looked_) return;
    looked_ = true;
    if (!BOY) BOY = gameObject().getComponent<Play_Boy>();
    if (!Anim_) Anim_ = gameObject().getComponent<Animator>();
    if (!RIP_) RIP_ = gameObject().getComponent<RIP>();
    if (BOY) colitionMask = BOY->collisionMask;
    if (!_climb) _climb = gameObject().getComponent<RayCastsClimb>();
    animation0 = Animator::StringToHash("Box");
    animation1 = Animator::StringToHash("OnPushing");
    animation2 = Animator::StringToHash("Push Box");
    animation3 = Animator::StringToHash("DoorHight");
    animation22 = Animator::StringToHash("Speed_Pushing_Box");
    animation4 = Animator::StringToHash("BoxOrDoor");
}

void ObjectController::warnOnce(const std::string& key, const std::string& text) const {
    Log::warningOnce("ObjectController." + key, "ObjectController on '" + gameObject().name() + "': " + text);
}

bool ObjectController::climbing() const {
    return _climb && _climb->itsClimb;
}

// Any name other than "onPushFrame" ends up in onGearFrame, so a new flag needs its own branch.
// The component is looked up on each call, which stays cheap because tail calls this only on a
// change.
void ObjectController::setIkFlag(const char* which, bool value) {
    IkMenagemant* aiming = gameObject().getComponent<IkMenagemant>();
    if (!aiming) return;
    if (std::string(which) == "onPushFrame")
        aiming->onPushFrame = value;
    else
        aiming->onGearFrame = value;
}

// The angle is measured from the nearest multiple of 90, so a box lying on its side can still be
// pushed. 100 gives face 90 and tilt 10 and is allowed; 60 also gives face 90, but its offset of
// -30 is refused and the tilt is 0. Exactly 25 is refused.
bool ObjectController::TiltAllows(float alpha, float& tiltOut) {
    const float face = std::round(alpha / 90.0f) * 90.0f;
    const float off = alpha - face;
    if (std::fabs(off) < 25.0f) {
        tiltOut = off;
        return true;
    }
    tiltOut = 0;
    return false;
}

// The body is stopped before its reference is dropped, as nothing here could reach it afterwards
// and it would slide on at the last push speed. Clearing nullObjects keeps onPhysicsStep from
// driving a body.
void ObjectController::release() {
    if (auto* record = objectWight.get()) {
        record->PlayerControle = false;
        record->onPush = false;
        if (auto* body = ControlObjectRig2D.get(); body && !body->isStatic()) body->setVelocity(Vector2(0, 0));
    }
    ControlObjectRig2D = Ref<Rigidbody2D>();
    objectWight = Ref<ObjectWightSpeed>();
    pikObject = Ref<Transform>();
    nullObjects = RigdbodyStatic = false;
}

void ObjectController::Object_Control_Updatse(Vector2 topRight, Vector2 topLeft) {
    if (!BOY) return;
    Play_Boy& boy = *BOY;
    changer = 0;
    // s serves as a direction and as a factor: it scales the 1.2 reach of the cast, is compared
    // with OnlyThisDarection and is tested against 1 for the animation. All of this relies on a
    // scale of 1 or -1.
    const float s = boy.transform().localScale().x;
    const Vector3 p = boy.transform().position();
    Info_Object.thisPosition = Vector2(p.x, p.y);
    Info_Object.deltaTime = time().deltaTime();

    const auto hit =
        Physics2D::Linecast(world(), s >= 0 ? topLeft : topRight, Vector2(p.x + 1.2f * s, p.y + 0.94f), colitionMask);
    Collider2D* hitCollider = hit ? hit.collider.get() : nullptr;

    if (!hitCollider || switchs) {
        release();
        BoxHit = boy.BoxHit = false;
        OnPush = false;
        tilt = 0;
        tail(1, s);
        return;
    }
    // Another collider in front clears the hit flags but, unlike an empty cast, does not release
    // the held references.
    if (!hitCollider->gameObject().compareTag("BoxObject")) {
        BoxHit = boy.BoxHit = false;
        tilt = 0;
        tail(1, s);
        return;
    }

    BoxHit = boy.BoxHit = true;
    Transform& object = hitCollider->transform();
    // Taking hold is spread over calls: the first one on an object reads its record, the next one
    // fetches its body, and only a later one can push. Where pikObject is cleared again, for a
    // missing record or an object not to be pushed, the next call starts over and so notices when
    // that changes.
    if (pikObject.get() != &object) {
        pikObject = &object;
        objectWight = object.gameObject().getComponent<ObjectWightSpeed>();
        ObjectWightSpeed* record = objectWight.get();
        if (!record) {
            warnOnce("record:" + std::to_string(object.gameObject().serial()),
                     "the \"BoxObject\" '" + object.gameObject().name() +
                         "' has no ObjectWightSpeed; it is not pushed");
            pikObject = Ref<Transform>();
            return;
        }
        if (record->GetPlayerControle) getBoxControle = true;
        if (record->thisIsNotPushingObject) {
            pikObject = Ref<Transform>();
            return;
        }
        if (record->LocationForPosition != 0) {
            SetPosition = Vector2(0, 0.01f);
            LocationForPosition = record->LocationForPosition;
            pushObjectDarction = record->OnlyThisDarection;
            if (pushObjectDarction != 0) bigObject = true;
        } else {
            LocationForPosition = 0;
            bigObject = false;
        }
        if (record->OnlyThisDarection != 0 && static_cast<float>(record->OnlyThisDarection) != s) return;
        // Height above the boy's position at which backProbe looks for a wall behind him.
        hitBack = record->OnlyForWheelBox ? 1.0f : 0.2f;
        ControlObjectRig2D = Ref<Rigidbody2D>();
        tilt = 0;
        tail(1, s);
        return;
    }

    ObjectWightSpeed* record = objectWight.get();
    // Without a body the reference stays empty, so the lookup is repeated on each call while the
    // warning keeps one key per object. nullObjects reads the other way round from its name: true
    // means that a record exists, and onPhysicsStep drives the body only then.
    if (!ControlObjectRig2D) {
        Rigidbody2D* body = hitCollider->attachedRigidbody();
        if (!body) {
            warnOnce("body:" + std::to_string(object.gameObject().serial()),
                     "the \"BoxObject\" '" + object.gameObject().name() + "' has no Rigidbody2D; it is not pushed");
            tilt = 0;
            tail(1, s);
            return;
        }
        ControlObjectRig2D = body;
        RigdbodyStatic = body->isStatic();
        nullObjects = record != nullptr;
        tilt = 0;
        tail(1, s);
        return;
    }

    if (record && record->iamClimbing) {
        OnPush = false;
        return;
    }
    const Vector3 objectUp = object.up();
    const float alpha = Vector2::SignedAngle(Vector2::up(), Vector2(objectUp.x, objectUp.y));
    const bool upright = TiltAllows(alpha, tilt);
    if (!(boy.Its_Grund && !climbing() && upright)) {
        OnPush = false;
        tail(1, s);
        return;
    }
    Face_Right = boy.Face_Right;
    // Walking towards the object is enough to push. Walking away from it counts only with
    // ContolKye held, which is what makes pulling possible.
    const bool pushInput = (boy.DarectMoveX > 0 && Face_Right > 0) || (boy.DarectMoveX < 0 && Face_Right < 0) ||
                           boy.ContolKye;
    if (!pushInput) {
        OnPush = false;
        // tail clears pushObjectDarction when a push ends. Forgetting the object makes the next
        // call read the direction from its record again.
        if (pushObjectDarction != 0) pikObject = Ref<Transform>();
        tail(1, s);
        return;
    }
    if (itsReadyToOpen) {
        tail(1, s);
        return;
    }
    // The order matters from here on. OnPush is set first because ObjectMove may take it back when
    // it finds no ground; backProbe fills distance before ObjectMove reads it; the new position is
    // applied before tail, whose handle search starts from the boy's transform.
    OnPush = true;
    Info_Object.hit_object = &object;
    Info_Object.for_ik_arme = hit.centroid;
    const float v = record ? record->veloX : 0;
    changer = 1;
    backProbe(p.x, p.y);
    ObjectMove(tilt);
    boy.transform().setPosition(Vector3(Info_Object.thisPosition.x, Info_Object.thisPosition.y, 0));
    tail(v * 0.5f, s);
}

// Looks 1.24 behind the boy for something that would stop him pulling. The 5 means nothing was
// found and lies well above the 0.25 limit in ObjectMove. Surfaces whose normal is less than 40
// degrees from straight up count as ground: a 30 degree slope is ignored, a wall at 90 is not.
void ObjectController::backProbe(float x, float y) {
    const float back = BOY && BOY->Face_Right >= 0 ? -1.24f : 1.24f;
    const auto hit = Physics2D::Linecast(world(), Vector2(x, y + hitBack), Vector2(x + back, y + hitBack), colitionMask);
    distance = 5;
    if (hit && Vector2::Angle(hit.normal, Vector2::up()) >= 40) distance = hit.distance;
}

// Passes on changes once instead of on each call. onPushFrame is true after the end of a push has
// been reported and false after its start, so either branch fires a single time per change. A
// clipSpeed of 1 is the resting value for AnimationPushBox.
void ObjectController::tail(float clipSpeed, float s) {
    Play_Boy& boy = *BOY;
    // HeandOnGeat runs further down, so a handle gained or lost there is reported by the next call
    // of tail.
    if (itsReadyToOpen != itsReadyToOpenFrame) {
        itsReadyToOpenFrame = itsReadyToOpen;
        boy.itsReadyToOpenPlayer = itsReadyToOpen;
        setIkFlag("onGearFrame", itsReadyToOpen);
    }
    if (!OnPush) {
        if (auto* record = objectWight.get()) record->PlayerControle = record->onPush = false;
        BoxMoveValue = 0;
        // locle_object is set only once a push has placed the boy, so this clean-up runs once per
        // push and not on each idle frame.
        if (locle_object) {
            pushObjectDarction = 0;
            locle_object = false;
            Info_Object.Reset();
            tilt = 0;
        }
        // HeandOnGeat writes the boy's position as well, so it must not run during a push, which
        // has already placed him.
        if (!switchs) HeandOnGeat(Info_Object.deltaTime, boy.DarectMoveX);
        if (!onPushFrame) {
            setIkFlag("onPushFrame", false);
            boy.onPush = false;
            if (RIP_) RIP_->FootStapsSoundFrame = false;
            onPushFrame = true;
        }
    } else if (onPushFrame) {
        boy.onPush = true;
        setIkFlag("onPushFrame", true);
        if (RIP_) RIP_->FootStapsSoundFrame = true;
        onPushFrame = false;
    }
    // This comes after HeandOnGeat because a held handle also sets changer to 1. At a rate of 10
    // per second the value goes from 0 to 1 in 0.1 s.
    if (!handBrock)
        animValue = Mathf::MoveTowards(animValue, static_cast<float>(changer), 10 * Info_Object.deltaTime);
    else if (!boy.HandBrockNewHand)
        animValue = -1;
    AnimationPushBox(clipSpeed, tilt, s);
}

// Works out where the boy stands and how hard he pushes. The input m does not move him here; it
// only decides whether the weight factor is zero. A wall closer than 0.25 behind him cancels a
// pull but not a push.
void ObjectController::ObjectMove(float slope_box) {
    Play_Boy& boy = *BOY;
    ObjectWightSpeed* record = objectWight.get();
    Transform* object = Info_Object.hit_object.get();
    if (!object) return;
    const float F = static_cast<float>(Face_Right);
    const Vector3 P = object->position();

    float m = boy.DarectMoveX;
    if (signPos(m) == -boy.facingGround || (record && record->StellBlock)) m = 0;
    if (distance < 0.25f && signPos(m) != F) {
        m = 0;
        if (getBoxControle && record) record->PlayerControle = true;
    }

    // The stand point lies on the boy's side of the object, further out by LocationForPosition.
    // With no tilt, that offset at 0, P.x = 10 and F = 1, it is 10 - (1.5 + 0.05) = 8.45; with a
    // tilt of 10 the last term vanishes and it is 8.5.
    const float g = P.x - F * (LocationForPosition + 1.5f + 0.005f * std::fabs(F * slope_box - 10));
    const auto ground = Physics2D::Linecast(world(), Vector2(g, P.y), Vector2(g, P.y - 3), colitionMask);
    if (!ground) {
        OnPush = false;
        return;
    }
    // On flat ground the normal is 90 degrees from right, so the slope term is zero and only the
    // 0.04 shift against the facing is left.
    const float e = Vector2::Angle(ground.normal, Vector2::right());
    const Vector2 T(ground.centroid.x + (e - 90) * -0.006f - 0.04f * F, ground.centroid.y - 0.01f);
    // The first call of a push stores how far the boy is from the stand point, so he does not snap
    // to it. Later calls start again from the current T plus that same offset, which lets him
    // follow the moving object while he closes in.
    if (!locle_object) {
        locle_object = true;
        Info_Object.divaid_pos = Info_Object.thisPosition - T;
    }
    // The allowed reach grows by 20 * 0.005 = 0.1 per call up to 2, measured from the stored
    // offset. A boy who starts 0.3 away arrives on the third call.
    if (Info_Object.times < 400) Info_Object.times += 20;
    const Vector2 goal = bigObject ? T + SetPosition : T;
    Info_Object.thisPosition = Vector2::MoveTowards(T + Info_Object.divaid_pos, goal, Info_Object.times * 0.005f);

    // A weight of 60 gives (110 - 60) / 10 = 5. A blocked or missing input gives 0, which
    // onPhysicsStep turns into a target speed of 0.
    getWightAndSetWight = m != 0 && record ? static_cast<float>(WeightFactor(record->My_Wight)) : 0;
    if (record) record->onPush = m != 0;
}

void ObjectController::onPhysicsStep() {
    if (!BOY) return;
    Play_Boy& boy = *BOY;
    const float dt = time().deltaTime();
    if (nullObjects) {
        ObjectWightSpeed* record = objectWight.get();
        if (record) record->SpeedControler();
        if (record && record->thisIsNotPushingObject) {
            OnPush = false;
            return;
        }
        // Full input with a factor of 5 gives 1 * 5 * 0.23 = 1.15.
        const float b = boy.DarectMoveX * getWightAndSetWight * 0.23f;
        BoxMoveValue = b;
        if (!RigdbodyStatic && boy.Info_Move.StepsFor_Zero) {
            // Ordinary objects take the target speed at once. A big object moves in its one
            // permitted direction only, so input the other way, or none, gives it speed 0.
            if (!bigObject) {
                Info_Object.smoothStart = b;
            } else if (signPos(b) != static_cast<float>(pushObjectDarction) || b == 0) {
                Info_Object.smoothStart = 0;
            } else {
                if (Info_Object.smoothStart < 0.7f) Info_Object.smoothStart = 0.7f;
                Info_Object.smoothStart = Mathf::MoveTowards(Info_Object.smoothStart, b, 0.5f * dt);
            }
            if (record && record->HitOtherBoxStop) {
                const Vector3 o = record->transform().position();
                const Vector2 from(o.x - record->HitOtherBoxRayDistance * static_cast<float>(faceingRight), o.y);
                const auto other =
                    Physics2D::Linecast(world(), from, from + Vector2(0.1f * static_cast<float>(faceingRight), 0),
                                        colitionMask);
                if (other && ((boy.DarectMoveX < 0 && faceingRight < 0) || (boy.DarectMoveX > 0 && faceingRight > 0)))
                    Info_Object.smoothStart = 0;
            }
            // Only the horizontal speed is replaced; the vertical part is kept so that the object
            // can still fall.
            if (auto* body = ControlObjectRig2D.get(); body && !body->isStatic())
                body->setVelocity(Vector2(Info_Object.smoothStart, body->velocity().y));
            if (getBoxControle && record) record->PlayerControle = boy.DarectMoveX != 0;
        }
        // Each physics step closes a fifth of the gap, so from 0 towards 1 the value runs 0.2,
        // 0.36 and so on. Multiplied by the facing, it is positive for pushing and negative for
        // pulling.
        smoothPush += (boy.DarectMoveX - smoothPush) * 0.2f;
        if (auto* a = Anim_.get()) a->setFloat(animation22, smoothPush * static_cast<float>(boy.Face_Right));
    }
    // The animation follows the speed the body really has, read before the new one is set, so a
    // door that is stuck does not show him walking.
    if (itsReadyToOpen) {
        Rigidbody2D* body = MovingOgject.get();
        if (!body) {
            warnOnce("handleBody:" + std::to_string(serial()),
                     "the held handle object has no Rigidbody2D; it is not moved");
            return;
        }
        const Vector2 v = body->velocity();
        smoothPush += (v.x - smoothPush) * 0.2f;
        if (auto* a = Anim_.get()) a->setFloat(animation22, smoothPush * static_cast<float>(faceingRight));
        body->setVelocity(Vector2(moveDrop, v.y));
    }
}

// itsReadyToOpen starts false on each call and has to be earned again. The box test mirrors
// CastPosition.x with the facing and has no travel, so it is an overlap test. The first call that
// finds a handle object only chooses the point to hold; a later one, with ContolKye held and the
// boy on the ground, takes hold.
void ObjectController::HeandOnGeat(float times, float moveInput) {
    Play_Boy& boy = *BOY;
    doorHight = 1.8f;
    itsReadyToOpen = false;
    faceingRight = boy.Face_Right;
    const Vector3 bp = boy.transform().position();
    thisPosition = Vector2(bp.x, bp.y);

    const Vector2 castAt(bp.x + CastPosition.x * static_cast<float>(faceingRight), bp.y + CastPosition.y);
    const auto found = Physics2D::BoxCast(world(), castAt, CastSize, 0, Vector2(0, 0), 0, PushingMask);
    Collider2D* handleCollider = found ? found.collider.get() : nullptr;
    if (handleCollider) {
        kestrune::engine::Object& handleObject = handleCollider->gameObject();
        if (!thisTransform) {
            auto* points = handleObject.getComponent<InObjectPointPosition>();
            if (!points) {
                warnOnce("points:" + std::to_string(handleObject.serial()),
                         "'" + handleObject.name() +
                             "' is on PushingMask but has no InObjectPointPosition; its handle is not held");
            } else {
                thisTransform = points->thisTransformChild(bp.x);
                MovingOgject = handleCollider->attachedRigidbody();
                if (thisTransform && !MovingOgject)
                    warnOnce("handleBody:" + std::to_string(handleObject.serial()),
                             "the handle object '" + handleObject.name() + "' has no Rigidbody2D; it is not moved");
            }
        } else if (boy.ContolKye && boy.Its_Grund) {
            const Vector3 H = thisTransform->position();
            const float o = handleObject.transform().position().x;
            const auto floor = Physics2D::Linecast(world(), Vector2(H.x, H.y), Vector2(H.x, H.y - 2), ColitionMaskGrund);
            if (floor) {
                // With the boy at y 0 and the handle at 1.2 the height is 1.2 and the hold stands;
                // above 1.8, or while climbing, it is dropped and the next call searches anew.
                doorHight = std::fabs(bp.y - H.y);
                if (doorHight > 1.8f || climbing()) {
                    thisTransform = Ref<Transform>();
                    MovingOgject = Ref<Rigidbody2D>();
                    itsReadyToOpen = false;
                    return;
                }
                faceingRight = bp.x < o ? 1 : -1;
                const float fr = static_cast<float>(faceingRight);
                const auto behind = Physics2D::Linecast(world(), Vector2(H.x, H.y), Vector2(H.x - fr, H.y),
                                                        ColitionMaskGrund);
                // fr points from the boy to the object's centre. With fr = 1, a wall within 1 to
                // the left of the handle and input -1, the speed is 0, so he cannot drag the
                // object over himself into the wall.
                moveDrop = behind && moveInput == -fr ? 0 : moveInput;
                boy.info_player.InTuoch = true;
                changer = 1;
                boxOrDoor = 1;
                itsReadyToOpen = true;
                // He stands 0.5 outside the handle, away from the object's centre: handle at 4 and
                // centre at 5 give 3.5. A 0.02 s frame covers 0.4 of the remaining way, and the
                // clamp prevents overshoot on long frames.
                const Vector2 stand(H.x < o ? H.x - 0.5f : H.x + 0.5f, floor.centroid.y);
                thisPosition = Vector2::Lerp(thisPosition, stand, Mathf::Clamp01(times * 20));
            }
        }
    } else if (boxOrDoor > 0) {
        itsReadyToOpen = false;
        thisTransform = Ref<Transform>();
        MovingOgject = Ref<Rigidbody2D>();
        boxOrDoor = 0;
        moveDrop = 0;
    }
    if (auto* a = Anim_.get()) {
        a->setFloat(animation4, boxOrDoor);
        a->setFloat(animation3, doorHight);
    }
    boy.transform().setPosition(Vector3(thisPosition.x, thisPosition.y, 0));
}

// Writes the first two parameters while they are off their resting values, 0 and 1, and once more
// on the return to rest. The tilt is sent only when it changes, with its sign turned when
// locleScale is not 1: a tilt of 10 is sent as -10.
void ObjectController::AnimationPushBox(float timeMove, float Box_Slope, float locleScale) {
    Animator* a = Anim_.get();
    if (animValue != 0) {
        if (a) a->setFloat(animation1, animValue);
        animationFrame = true;
    } else if (animationFrame) {
        if (a) a->setFloat(animation1, 0);
        animationFrame = false;
    }
    if (timeMove != 1) {
        if (a) a->setFloat(animation0, std::fabs(timeMove));
        timeMoveFrame = true;
    } else if (timeMoveFrame) {
        if (a) a->setFloat(animation0, 1);
        timeMoveFrame = false;
    }
    if (Box_Slope != pushBoxAnimationFrame) {
        pushBoxAnimationFrame = Box_Slope;
        if (a) a->setFloat(animation2, locleScale == 1 ? Box_Slope : -Box_Slope);
    }
}

// The animator is written directly here: with the frame flags cleared, AnimationPushBox would take
// the resting values for already sent and leave the old ones standing. Clearing pikObject makes
// the next contact read hitBack and the other object settings again.
void ObjectController::ResetObjectControl() {
    thisTransform = Ref<Transform>();
    pikObject = Ref<Transform>();
    MovingOgject = Ref<Rigidbody2D>();
    objectWight = Ref<ObjectWightSpeed>();
    BoxHit = false;
    faceingRight = 1;
    BoxMoveValue = 0;
    thisPosition = SetPosition = Vector2(0, 0);
    hitBack = 0;
    doorHight = 1.8f;
    distance = smoothPush = animValue = boxOrDoor = moveDrop = getWightAndSetWight = LocationForPosition = 0;
    changer = pushObjectDarction = Face_Right = 0;
    pushBoxAnimationFrame = 0;
    locle_object = bigObject = nullObjects = RigdbodyStatic = getBoxControle = onPushFrame = false;
    itsReadyToOpenFrame = animationFrame = timeMoveFrame = switchs = handBrock = false;
    if (BOY) BOY->BoxHit = false;
    if (auto* a = Anim_.get()) {
        a->setFloat(animation1, 0);
        a->setFloat(animation22, 0);
        a->setFloat(animation3, 1.8f);
        a->setFloat(animation4, 0);
        a->setFloat(animation0, 1);
        a->setFloat(animation2, 0);
    }
}

// The component references are not listed here; onEnable looks them up on the object instead.
KESTRUNE_COMPONENT(ObjectController, t) {
    KESTRUNE_STATE(t, Info_Object);
    KESTRUNE_STATE(t, OnPush);
    KESTRUNE_STATE(t, itsReadyToOpen);
    KESTRUNE_FIELD(t, CastSize);
    KESTRUNE_FIELD(t, CastPosition);
    KESTRUNE_FIELD(t, PushingMask);
    KESTRUNE_FIELD(t, ColitionMaskGrund);
    KESTRUNE_STATE(t, faceingRight);
    KESTRUNE_STATE(t, BoxHit);
    KESTRUNE_STATE(t, BoxMoveValue);
    KESTRUNE_STATE(t, doorHight);
    KESTRUNE_STATE(t, distance);
    KESTRUNE_STATE(t, boxOrDoor);
    KESTRUNE_STATE(t, moveDrop);
    KESTRUNE_STATE(t, getWightAndSetWight);
    KESTRUNE_STATE(t, bigObject);
    KESTRUNE_STATE(t, nullObjects);
    KESTRUNE_STATE(t, pushObjectDarction);
    KESTRUNE_STATE(t, switchs);
    KESTRUNE_STATE(t, handBrock);
    t.method("ResetObjectControl", &ObjectController::ResetObjectControl);
}

} // namespace Kestrune_456
