/*
 * Moves a door through fixed stages, driven by flags that FixedUpdateMe reads on each step. A
 * contact with a "Door" object raises Firsthit through hitBy, while SecondHit and ForthHit are
 * public requests that the step acts on. The FirstFrame, SecondFrame and thardFrame latches keep a
 * stage from running again, and short sequences supply the pauses between stages. ResetValue stops
 * those sequences and returns the door either to its start or to the end of the first stage.
 */
#include "mechanisms/DropBoxTriggerDoor.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Big_Dust_Runner.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "hazards/ScorpianHand.h"
#include "mechanisms/FollowPaths.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

namespace {
// Drops z, because the stages are worked out in the plane; place writes z back as 0.
Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
} // namespace

void DropBoxTriggerDoor::onStart() { firstEnable(); }

// onStart, FixedUpdateMe and ResetValue all call this, so whichever comes first does the setup. It
// must run before the door moves, because all stage positions are derived from the position read
// here.
void DropBoxTriggerDoor::firstEnable() {
    if (ready_) return;
    ready_ = true;
    ShakingCamera = world().findFirst<Camera_Zoom>();
    box2D = gameObject().getComponent<BoxCollider2D>();
    oldPosition = flat(transform().localPosition());
    // The offsets are all taken from the start, not from one another. A door starting at local y 4
    // has its stages at 3.7, 3.5 and 3.
    firstPosition = oldPosition - Vector2(0.0f, 0.3f);
    secondPosition = oldPosition - Vector2(0.0f, 0.5f);
    thardPosition = oldPosition - Vector2(0.0f, 1.0f);
    const std::string me = "DropBoxTriggerDoor on '" + gameObject().name() + "': ";
    // With any count other than 2, dusts does nothing at all, rather than playing some of the
    // entries.
    dustsUsable_ = dropDusts.size() == 2;
    if (!dustsUsable_)
        Log::warning(me + "dropDusts holds " + std::to_string(dropDusts.size()) +
                     " entries, not 2; the door raises no dust bursts");
    if (Scorpion && !walker())
        Log::warning(me + "the Scorpion object has no FollowPaths; the scorpion does not wake");
    if (ScorpionHand_ && !claw())
        Log::warning(me + "the ScorpionHand_ object has no ScorpianHand; the claw does not drop");
}

// Gives null both for an empty reference and for an object without the component, so callers need
// a single test.
FollowPaths* DropBoxTriggerDoor::walker() const {
    Transform* s = Scorpion.get();
    return s ? s->gameObject().getComponent<FollowPaths>() : nullptr;
}

ScorpianHand* DropBoxTriggerDoor::claw() const {
    Transform* c = ScorpionHand_.get();
    return c ? c->gameObject().getComponent<ScorpianHand>() : nullptr;
}

void DropBoxTriggerDoor::onTriggerEnter(Collider2D& other) { hitBy(other.gameObject()); }
void DropBoxTriggerDoor::onCollisionEnter(const Collision2D& collision) { hitBy(collision.gameObject()); }

void DropBoxTriggerDoor::hitBy(const Object& other) {
    // Wait is raised by the first accepted hit and lowered by releaseWait, so further contacts are
    // ignored until a reset has run and its one-second hold has passed.
    if (!other.compareTag("Door") || Wait) return;
    Firsthit = true;
    Wait = true;
}

void DropBoxTriggerDoor::place(Vector2 p, float angle) {
    // The tilt is remembered so that a later step can move the door without changing it and
    // without reading it back from the transform.
    angle_ = angle;
    transform().setLocalPosition({p.x, p.y, 0.0f});
    transform().setLocalEulerAngles({0.0f, 0.0f, angle});
}

void DropBoxTriggerDoor::turn(Transform* t, float angle) {
    if (t) t->setLocalEulerAngles({0.0f, 0.0f, angle});
}

void DropBoxTriggerDoor::dusts(bool reset) {
    if (!dustsUsable_) return;
    for (auto& d : dropDusts)
        if (DropDust* p = d.get()) reset ? p->ResetPrefab() : p->Play_Partical();
}

Sequence DropBoxTriggerDoor::afterCrush() {
    co_await WaitForSeconds{1.0};
    // Lets the slow sinking in FixedUpdateMe begin, one second after the crush.
    reaction1 = true;
}

Sequence DropBoxTriggerDoor::openLater() {
    co_await WaitForSeconds{0.7};
    if (auto* b = box2D.get()) b->setEnabled(false);
    turn(Left.get(), -85.0f);
    if (Camera_Zoom* hub = ShakingCamera.get()) {
        hub->clock = 0.7f;
        hub->Play(182);
    }
    if (auto* d = Dust_Runner.get()) d->Play_Gameobject();
}

Sequence DropBoxTriggerDoor::releaseWait() {
    co_await WaitForSeconds{1.0};
    Wait = false;
}

void DropBoxTriggerDoor::FixedUpdateMe() {
    firstEnable();
    const float dt = time().deltaTime();
    Camera_Zoom* hub = ShakingCamera.get();
    if (Firsthit && !FirstFrame) {
        // Raised again on each step of the first drop, until FirstFrame ends this branch.
        if (FollowPaths* w = walker()) w->StartMove = true;
        const Vector2 here = flat(transform().localPosition());
        // Covers a share of the remaining way per step, clamped to 1 so that a long step cannot
        // overshoot. With a step of 0.02 s the share is 0.4, so a gap of 0.3 shrinks to 0.18,
        // 0.108 and then 0.065, which is within 0.1 and ends the stage.
        Vector2 p = here + (firstPosition - here) * Mathf::Clamp01(20.0f * dt);
        float angle = angle_;
        if (Vector2::Distance(p, firstPosition) <= 0.1f) {
            angle = -2.0f;
            FirstFrame = true;
            if (hub) {
                hub->clock = 1.5f;
                for (int n : {182, 58, 65, 75}) hub->Play(n);
            }
            dusts(false);
            if (auto* d = Dust_Runner.get()) d->Play_Gameobject();
            turn(Left.get(), -14.5f);
            turn(Right.get(), 61.4f);
        }
        // Places the eased point even on the last step, so the door rests within 0.1 of
        // firstPosition rather than exactly on it.
        place(p, angle);
    }
    if (SecondHit) {
        if (!SecondFrame) {
            // Latched before the work, so the swap of objects, the sounds and the sequence happen
            // once per crush.
            SecondFrame = true;
            if (Transform* s = Scorpion.get()) s->gameObject().setActive(false);
            if (Object* b = ScopionBlood.get()) b->setActive(true);
            if (Transform* c = ScorpionHand_.get()) c->gameObject().setActive(true);
            if (ScorpianHand* h = claw()) h->Drop = true;
            // This stage jumps straight to its position, unlike the eased first drop and the
            // gradual sinking that follows.
            place(secondPosition, 3.0f);
            if (hub) {
                for (int n : {57, 190, 81, 75}) hub->Play(n);
                hub->clock = 1.5f;
            }
            turn(Left.get(), -37.0f);
            turn(Right.get(), 90.0f);
            dusts(true);
            crushId_ = startSequence(afterCrush());
        } else if (reaction1 && !thardFrame) {
            const Vector2 here = flat(transform().localPosition());
            // Constant speed of 0.3 per second. From 0.5 to within 0.1 of the full 1.0 drop is
            // 0.4, or about 1.3 s.
            const Vector2 p = Vector2::MoveTowards(here, thardPosition, 0.3f * dt);
            if (Transform* l = Left.get()) {
                float z = l->localEulerAngles().z;
                // Angles read back can come as 0 to 360, so -37 may arrive as 323. Without the
                // wrap, the turn towards -64 would go the long way round.
                if (z > 180.0f) z -= 360.0f;
                turn(l, Mathf::MoveTowards(z, -64.0f, 17.0f * dt));
            }
            if (Vector2::Distance(p, thardPosition) <= 0.1f) thardFrame = true;
            // Passing angle_ keeps the tilt of 3 degrees set by the crush.
            place(p, angle_);
        }
    }
    if (ForthHit) {
        // Taken down at once, so one request starts one opening.
        ForthHit = false;
        openId_ = startSequence(openLater());
    }
}

// With firstReset the door goes back to its untouched start. Without it the door is put at the end
// of the first stage and FirstFrame is left as it is, so a first drop already done is not played
// again.
void DropBoxTriggerDoor::ResetValue(bool firstReset) {
    firstEnable();
    // Waits of the run that is being reset must not finish into the new one.
    for (SequenceId* id : {&crushId_, &openId_, &waitId_}) {
        if (*id != 0) stopSequence(*id);
        *id = 0;
    }
    if (Transform* s = Scorpion.get()) s->gameObject().setActive(true);
    if (Object* b = ScopionBlood.get()) b->setActive(false);
    if (ScorpianHand* h = claw()) h->ResetValue();
    if (Transform* c = ScorpionHand_.get()) c->gameObject().setActive(false);
    if (firstReset) {
        // Reads SecondHit, so it has to come before the flags are cleared below. The walker is
        // sent back just when the crush had not been requested.
        if (!SecondHit)
            if (FollowPaths* w = walker()) w->reset = true;
        turn(Left.get(), 0.0f);
        turn(Right.get(), 0.0f);
        place(oldPosition, 0.0f);
        // The crush's latches go too, or a door put back to its start could never crush again.
        Firsthit = SecondHit = ForthHit = reaction1 = FirstFrame = SecondFrame = thardFrame = false;
    } else {
        turn(Left.get(), -14.5f);
        turn(Right.get(), 61.4f);
        place(firstPosition, -2.0f);
        Firsthit = SecondHit = ForthHit = reaction1 = SecondFrame = thardFrame = false;
    }
    // Undoes openLater, which switches the collider off.
    if (auto* b = box2D.get()) b->setEnabled(true);
    // Holds off new hits for one second, so contacts made while things are being put back do not
    // start the first drop.
    Wait = true;
    waitId_ = startSequence(releaseWait());
    dusts(true);
    if (auto* d = Dust_Runner.get()) d->Play_Gameobject_Reset();
}

KESTRUNE_COMPONENT(DropBoxTriggerDoor, t) {
    KESTRUNE_FIELD(t, Scorpion);
    KESTRUNE_FIELD(t, Left);
    KESTRUNE_FIELD(t, Right);
    KESTRUNE_FIELD(t, ScorpionHand_);
    KESTRUNE_FIELD(t, ScopionBlood);
    KESTRUNE_FIELD(t, Dust_Runner);
    KESTRUNE_FIELD(t, dropDusts);
    KESTRUNE_STATE(t, Firsthit);
    KESTRUNE_STATE(t, SecondHit);
    KESTRUNE_STATE(t, ForthHit);
    KESTRUNE_STATE(t, FirstFrame);
    KESTRUNE_STATE(t, SecondFrame);
    KESTRUNE_STATE(t, thardFrame);
    KESTRUNE_STATE(t, reaction1);
    KESTRUNE_STATE(t, Wait);
    KESTRUNE_STATE(t, oldPosition);
    KESTRUNE_STATE(t, firstPosition);
    KESTRUNE_STATE(t, secondPosition);
    KESTRUNE_STATE(t, thardPosition);
    t.method("FixedUpdateMe", &DropBoxTriggerDoor::FixedUpdateMe);
}

} // namespace Kestrune_456
