/*
 * Takes a box and its hook through travel, drop and reset, with ClimbBox as the step that drives
 * them. Whether BoxPushValue is set decides the kind: a pushed box leads its hook along pathFallow
 * until a timed wait requests the drop, while a lever box waits for its switch. Drop is a request
 * that dropNow consumes, and shaking keeps the drop's effects to one round per reset.
 * FixedUpdateMe polls Reset, and ResetValue restores the poses recorded by firstEnable.
 */
#include "mechanisms/MovingClimbBox.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/DropBoxTriggerDoor.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/HitRotation.h"
#include "mechanisms/PositionChoiser.h"
#include "mechanisms/Rops_D.h"
#include "mechanisms/SlidDoor.h"
#include "mechanisms/TriggerForScriptRun.h"
#include "player/ObjectWightSpeed.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

namespace {
Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
} // namespace

void MovingClimbBox::onStart() { firstEnable(); }

// Runs its body once. The stepping and reset methods call it first, so the start poses exist even
// if one of them comes before onStart.
void MovingClimbBox::firstEnable() {
    if (ready_) return;
    ready_ = true;
    ShakingCamera = Camera_Zoom::For(*this);
    ThisdRigidbody2D = gameObject().getComponent<Rigidbody2D>();
    distancejoint = gameObject().getComponent<DistanceJoint2D>();
    enablePush = BoxPushValue.get() != nullptr;
    boxOldPosition = flat(transform().position());
    if (Transform* hook = Joint2D.get()) hookOldPosition = flat(hook->position());
    // Starting level with the box means there is no gap yet, so slidingSound stays quiet until the
    // box moves.
    follow = transform().position().x;
    const std::string me = "MovingClimbBox on '" + gameObject().name() + "': ";
    // Travel runs from point index to point index + 1, so a single point gives no segment.
    pathUsable_ = pathFallow.size() >= 2;
    if (enablePush && !pathUsable_)
        Log::warning(me + "pathFallow holds " + std::to_string(pathFallow.size()) +
                     " way points, at least 2 are needed; the hook does not travel");
    if (!Joint2D) Log::warning(me + "no hook in Joint2D; the box neither travels nor drops with its hook");
}

Rigidbody2D* MovingClimbBox::hookBody() const {
    Transform* hook = Joint2D.get();
    return hook ? hook->gameObject().getComponent<Rigidbody2D>() : nullptr;
}

void MovingClimbBox::onTriggerEnter(Collider2D& other) {
    DropBoxTriggerDoor* door = triggerDoor.get();
    if (!door) return;
    if (enablePush) {
        // The Elevator hit counts only after the door's SecondHit, which a lever box sets on
        // touching Send. forthFrame limits it to one hit until a reset.
        if (other.gameObject().compareTag("Elevator") && !forthFrame && door->SecondHit) {
            forthFrame = true;
            door->ForthHit = true;
            if (auto* hub = ShakingCamera.get()) hub->Play(183);
        }
    } else if (other.gameObject().compareTag("Send")) {
        door->SecondHit = true;
    }
}

// A pushed box is released by switching off its own joint; a lever box stays joined and its hook
// becomes dynamic, so both fall together.
void MovingClimbBox::dropNow() {
    Drop = false;
    if (enablePush) {
        if (auto* j = distancejoint.get()) j->setEnabled(false);
        if (auto* r = Rops_.get()) r->EndRopeJoint = false;
    } else if (Rigidbody2D* hook = hookBody()) {
        hook->setBodyType(RigidbodyType2D::Dynamic);
    }
    // While changeToDrop or the lever stays on, Drop is raised again on each ClimbBox call and
    // this method runs again. Repeating the lines above changes nothing, but the sounds, dust and
    // door trigger below must not repeat.
    if (shaking) return;
    Camera_Zoom* hub = ShakingCamera.get();
    if (enablePush) {
        if (hub) {
            hub->Play(229);
            hub->Play(113);
        }
        if (auto* d = dropDust.get()) d->Play_Partical();
    } else if (hub) {
        hub->Play(230);
        hub->Play(114);
    }
    if (hub) hub->clock = 0.5f;
    shaking = true;
    if (auto* s = SlidDoor_.get()) s->triggerDrops = true;
}

void MovingClimbBox::slidingSound(float dt) {
    const float x = transform().position().x;
    if (follow == x) return;
    const float gap = std::fabs(follow - x);
    // follow trails the box, and the gap between them serves as a measure of its speed. It closes
    // at 10 units per second from a gap of 1 upward and at twice the gap below that: a gap of 0.5
    // with dt 0.02 shrinks by 0.02.
    follow = Mathf::MoveTowards(follow, x, (gap < 1.0f ? 2.0f * gap : 10.0f) * dt);
    Camera_Zoom* hub = ShakingCamera.get();
    if (gap <= 0.005f) {
        // The hub stops both clips only while it still sees them running, so it is told before the state clears.
        if (hub) hub->SpeedOfSound(48, 49, changer, 0.0f, 0.3f, 0.5f, false);
        changer = 0;
        follow = x;
    } else if (hub) {
        hub->SpeedOfSound(48, 49, changer, gap * 0.5f, 0.15f, 0.5f, true);
    }
}

// Clears dropPending_ but leaves dropId_ set, so travel cannot start a second wait before
// ResetValue zeroes the id.
Sequence MovingClimbBox::dropLater() {
    co_await WaitForSeconds{2.5};
    changeToDrop = true;
    dropPending_ = false;
}

void MovingClimbBox::travel(float dt) {
    if (changeToDrop) {
        Drop = true;
        return;
    }
    Rigidbody2D* body = ThisdRigidbody2D.get();
    if (Rigidbody2D* pushed = BoxPushValue.get(); body && pushed) body->addForce(pushed->velocity());
    Transform* hook = Joint2D.get();
    // Also ends the travel once index has no following point, which keeps both lookups below in
    // range.
    if (!hook || !pathUsable_ || index + 1 >= static_cast<int>(pathFallow.size())) return;
    Transform* from = pathFallow[static_cast<std::size_t>(index)].get();
    Transform* to = pathFallow[static_cast<std::size_t>(index) + 1].get();
    if (!from || !to) return;
    const Vector2 H = flat(hook->position());
    const Vector2 P = flat(to->position());
    const bool atP = Vector2::Distance(H, P) <= 0.05f;
    if (autoMove) {
        if (atP) {
            // With four points, index moves up to 2 and stays there; reaching point 3 then starts
            // the wait for the drop instead of a new segment.
            if (index + 2 < static_cast<int>(pathFallow.size())) {
                // setPosition is the distance from the start of the current segment, so it has to
                // return to zero whenever index advances.
                setPosition = 0.0f;
                ++index;
                return;
            }
            if (!dropPending_ && dropId_ == 0) {
                dropPending_ = true;
                dropId_ = startSequence(dropLater());
            }
        } else {
            // The step itself grows, so the hook speeds up. It begins from the lead left by the
            // last push, because jointCenterValue is not cleared when autoMove starts.
            jointCenterValue += 0.2f * dt;
            setPosition += jointCenterValue;
        }
    } else if (ObjectWightSpeed* w = ObjectWight_.get(); w && w->onPush) {
        // The hook's lead over the box in x becomes the step: a lead of 0.2 adds 0.2 to
        // setPosition. Leads of 0.05 or less add nothing, and a negative lead never pulls the hook
        // back.
        jointCenterValue = H.x - transform().position().x;
        if (jointCenterValue > 0.0f) {
            if (jointCenterValue > 0.05f) setPosition += jointCenterValue;
            if (atP) {
                setPosition = 0.0f;
                autoMove = true;
                ++index;
                return;
            }
        }
    }
    const Vector2 start = flat(from->position());
    // MoveTowards stops at P, so a setPosition longer than the segment leaves the hook exactly on
    // the way point.
    const Vector2 at = Vector2::MoveTowards(start, P, setPosition);
    hook->setPosition({at.x, at.y, hook->position().z});
}

void MovingClimbBox::serveNext() {
    MovingClimbBox* next = NextMovingClimbBox.get();
    // ResetValue clears the next box's Reset, so one raised flag gives one reset. The test against
    // this keeps a box from serving itself.
    if (NextUpdate && next && next != this && next->Reset) next->ResetValue();
}

// With setLastPosition the box is pinned at its set pose; otherwise one step of drop, sound,
// travel and lever runs. Either way the next box is served last.
void MovingClimbBox::ClimbBox(bool setLastPosition) {
    firstEnable();
    if (setLastPosition) {
        // The pose is applied and the body frozen only on the first such call; oneFrame holds
        // until NextReset or ResetValue clears it.
        if (!oneFrame) {
            oneFrame = true;
            transform().setLocalPosition({SetBoxClimbPosition.x, SetBoxClimbPosition.y, 0.0f});
            transform().setLocalEulerAngles({0.0f, 0.0f, NextUpdate ? 4.83f : 2.0f});
            if (Rigidbody2D* b = ThisdRigidbody2D.get()) {
                b->setBodyType(RigidbodyType2D::Kinematic);
                b->setVelocity({});
                b->setAngularVelocity(0.0f);
                b->setConstraints(RigidbodyConstraints2D::FreezeAll);
            }
        }
        serveNext();
        return;
    }
    const float dt = time().deltaTime();
    // Drop is tested before travel and the lever can raise it, so a request made further down
    // takes effect on the next call.
    if (Drop)
        dropNow();
    else if (enablePush)
        slidingSound(dt);
    if (enablePush) travel(dt);
    if (!enablePush && !Drop)
        if (Gear_And_Switch* lever = Switch_.get(); lever && lever->ON_OFF) Drop = true;
    serveNext();
}

void MovingClimbBox::FixedUpdateMe() {
    firstEnable();
    if (Reset) ResetValue();
}

// Frees a body that ClimbBox has frozen and resets its helpers, but leaves the box where it is.
// ResetValue uses it for this box and for the linked one.
void MovingClimbBox::NextReset() {
    firstEnable();
    if (Rigidbody2D* b = ThisdRigidbody2D.get()) {
        b->setBodyType(RigidbodyType2D::Dynamic);
        b->setVelocity({});
        b->setAngularVelocity(0.0f);
        b->setConstraints(RigidbodyConstraints2D::None);
        b->setMass(3.0f);
    }
    if (auto* h = HitRotation_.get()) h->ResetValue();
    if (auto* z = triggerForScriptRunReset.get()) z->ResetValue();
    oneFrame = Reset = forthFrame = false;
}

void MovingClimbBox::ResetValue() {
    firstEnable();
    shaking = false;
    transform().setPosition({boxOldPosition.x, boxOldPosition.y, transform().position().z});
    transform().setEulerAngles({});
    if (enablePush) {
        // A wait left running would set changeToDrop after the reset and drop the box again.
        if (dropId_ != 0) stopSequence(dropId_);
        dropId_ = 0;
        dropPending_ = false;
        index = 0;
        setPosition = jointCenterValue = 0.0f;
        autoMove = changeToDrop = false;
        if (auto* p = positionChoiser_.get()) p->SetPosition(secondPosition, {0.0f, 0.0f, -2.0f});
        if (auto* r = Rops_.get()) r->EndRopeJoint = true;
        if (auto* d = triggerDoor.get()) d->ResetValue(false);
    } else {
        if (Rigidbody2D* hook = hookBody()) {
            hook->setBodyType(RigidbodyType2D::Kinematic);
            hook->setVelocity({});
            hook->movePosition(hookOldPosition);
        }
        // Placing the transform as well covers a hook that has no Rigidbody2D.
        if (Transform* hook = Joint2D.get()) hook->setPosition({hookOldPosition.x, hookOldPosition.y, hook->position().z});
        if (auto* d = triggerDoor.get()) d->ResetValue(true);
    }
    if (auto* j = distancejoint.get()) {
        j->setDistance(0.9f);
        j->setEnabled(true);
    }
    NextReset();
    Reset = Drop = oneFrame = forthFrame = false;
    if (auto* h = hitRotation_.get()) h->ResetValue();
    // The linked box gets NextReset, not ResetValue, so two boxes that name each other do not
    // reset in an endless loop.
    if (MovingClimbBox* other = ResetMovingClimbBox.get(); other && other != this) other->NextReset();
}

KESTRUNE_COMPONENT(MovingClimbBox, t) {
    KESTRUNE_RESET_ORDER(MovingClimbBox);
    KESTRUNE_FIELD(t, BoxPushValue);
    KESTRUNE_FIELD(t, ObjectWight_);
    KESTRUNE_FIELD(t, Joint2D);
    KESTRUNE_FIELD(t, pathFallow);
    KESTRUNE_FIELD(t, Switch_);
    KESTRUNE_FIELD(t, triggerDoor);
    KESTRUNE_FIELD(t, positionChoiser_);
    KESTRUNE_FIELD(t, HitRotation_);
    KESTRUNE_FIELD(t, hitRotation_);
    KESTRUNE_FIELD(t, Rops_);
    KESTRUNE_FIELD(t, triggerForScriptRunReset);
    KESTRUNE_FIELD(t, dropDust);
    KESTRUNE_FIELD(t, SlidDoor_);
    KESTRUNE_FIELD(t, SetBoxClimbPosition);
    KESTRUNE_FIELD(t, NextUpdate);
    KESTRUNE_FIELD(t, NextMovingClimbBox);
    KESTRUNE_FIELD(t, ResetMovingClimbBox);
    KESTRUNE_FIELD(t, Reset);
    KESTRUNE_FIELD(t, secondPosition);
    KESTRUNE_STATE(t, Drop);
    KESTRUNE_STATE(t, changeToDrop);
    KESTRUNE_STATE(t, enablePush);
    KESTRUNE_STATE(t, hookOldPosition);
    KESTRUNE_STATE(t, boxOldPosition);
    KESTRUNE_STATE(t, setPosition);
    KESTRUNE_STATE(t, jointCenterValue);
    KESTRUNE_STATE(t, index);
    KESTRUNE_STATE(t, autoMove);
    KESTRUNE_STATE(t, oneFrame);
    KESTRUNE_STATE(t, shaking);
    KESTRUNE_STATE(t, follow);
    KESTRUNE_STATE(t, changer);
    KESTRUNE_STATE(t, forthFrame);
    t.method("FixedUpdateMe", &MovingClimbBox::FixedUpdateMe);
    t.method("ResetValue", &MovingClimbBox::ResetValue);
}

} // namespace Kestrune_456
