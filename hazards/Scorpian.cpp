/*
 * Drives a walking scorpion: eight feet planted by ground rays, a swaying body and arms, snapping
 * claws, a reaching sting and hissing. FixedUpdateMe runs it all, and firstEnable must have
 * checked the leg and sound fields before that, since the later code uses them without testing.
 * The legs follow a chain of one-shot latches that starts at the lead leg. Hunt is the shared
 * switch: hissing can raise it, FixedUpdateMe passes it to the path walker as SlowDown,
 * bodyAndClaws drops the sting target on it, and ResetValue clears it.
 */
#include "hazards/Scorpian.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "mechanisms/FollowPaths.h"

namespace Kestrune_456 {

using kestrune::engine::AudioSource;
using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::Physics2D;
using kestrune::engine::Transform;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {
Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
// Turns an angle of 0 to 360 into -180 to 180, so 350 becomes -10. The claw targets are signed and
// the closing sound tests for nearness to zero, where 359.95 would look far away.
float signedZ(const Transform* t) {
    if (!t) return 0.0f;
    const float z = t->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}
void setZ(Transform* t, float z) {
    if (t) t->setLocalEulerAngles({0.0f, 0.0f, z});
}
// Each leg's step latch and sound, in the order the legs follow the lead leg.
constexpr int kLead = 3;
} // namespace

void Scorpian::onStart() { firstEnable(); }

// Called from both onStart and each FixedUpdateMe, so setup is done whichever comes first; ready_
// makes the later calls return at once.
void Scorpian::firstEnable() {
    if (ready_) return;
    ready_ = true;
    const std::string who = "Scorpian on '" + gameObject().name() + "'";
    // The leg count must match exactly because the latches are tied to leg indices, while extra
    // sound sources below do no harm.
    if (static_cast<int>(ScorpianLegs.size()) != kLegs) {
        Log::warningOnce(who + " legs", who + ": field 'ScorpianLegs' holds " + std::to_string(ScorpianLegs.size()) +
                                            " legs, 8 are needed; the scorpion stands still");
        valid_ = false;
    } else {
        for (int i = 0; i < kLegs; ++i) {
            const Legs& l = ScorpianLegs[static_cast<size_t>(i)];
            if (!l.Ik || !l.StartLegRay || !l.EndRay) {
                Log::warningOnce(who + " leg " + std::to_string(i),
                                 who + ": field 'ScorpianLegs[" + std::to_string(i) +
                                     "]' lacks its Ik, StartLegRay or EndRay; the scorpion stands still");
                valid_ = false;
            }
        }
    }
    if (static_cast<int>(ScorpionSoundSource.size()) < kSources) {
        Log::warningOnce(who + " sources", who + ": field 'ScorpionSoundSource' holds " +
                                               std::to_string(ScorpionSoundSource.size()) +
                                               " sources, 8 are needed; the scorpion stands still");
        valid_ = false;
    }
    if (AccessGetScript* access = AccessGetScript::Of(*this)) Sounds = access->Camera_;
    Transform* parent = transform().parent();
    if (parent) followPaths_ = parent->gameObject().getComponent<FollowPaths>();
    frontNailRotation_1 = signedZ(FrontArmeNail_1.get());
    frontNailRotation_2 = signedZ(FrontArmeNail_2.get());
    backNailRotation_1 = signedZ(BackArmeNail_1.get());
    backNailRotation_2 = signedZ(BackArmeNail_2.get());
    nailTime = nailTiming;
    const Transform* walkerParent = parent ? parent->parent() : nullptr;
    // The sign comes from the x scale of the walker's parent, with a missing one counting as 1.
    // Scale 1 gives -1, so the first claw opens to -14 degrees and the second to 9; a mirrored
    // parent gives 14 and -9.
    FlipRay = (walkerParent ? walkerParent->localScale().x : 1.0f) <= 0.0f ? 1.0f : -1.0f;
    nileTimerFront = 1.0f;
    LegRay = {0.0f, -2.0f};
    // The rest positions are read once, before any sway, because each random offset is added to
    // them; reading them later would let the parts drift away.
    if (FrontArme) frontRest_ = flat(FrontArme->localPosition());
    if (BackArme) backRest_ = flat(BackArme->localPosition());
    if (Body) bodyRest_ = flat(Body->localPosition());
    if (ArmeIk) ikRest_ = flat(ArmeIk->localPosition());
    if (valid_) {
        for (int i = 0; i < kLegs; ++i) {
            Legs& l = ScorpianLegs[static_cast<size_t>(i)];
            Vector2 hit;
            // Odd legs start with their foothold one unit further along x, which staggers the
            // feet; a leg without ground keeps its foot where it stands.
            if (castLeg(i, hit)) l.HitLegPosition = hit + Vector2(i % 2 == 1 ? 1.0f : 0.0f, 0.0f);
            else l.HitLegPosition = flat(l.Ik->position());
        }
    }
    // Copied once, so a later change of the walker's defaltSpeed does not reach the legs.
    if (FollowPaths* walker = followPaths_.get()) pathSpeed = walker->defaltSpeed;
}

// Needs the ray ends that firstEnable checks, and leaves hit untouched when the line meets nothing
// in Mask.
bool Scorpian::castLeg(int i, Vector2& hit) const {
    const Legs& l = ScorpianLegs[static_cast<size_t>(i)];
    const auto h = Physics2D::Linecast(world(), flat(l.StartLegRay->position()), flat(l.EndRay->position()), Mask);
    if (!h) return false;
    hit = h.centroid;
    return true;
}

void Scorpian::playSound(int n) const {
    if (Camera_Zoom* hub = Sounds.get()) hub->Play(n);
}

void Scorpian::playSource(int i) const {
    if (AudioSource* s = ScorpionSoundSource[static_cast<size_t>(i)].get()) s->play();
}

// The order matters at the end: Reset is handled last, so ResetValue lowers the SlowDown that Hunt
// has just raised. A Hunt raised by hissing reaches the walker one step later.
void Scorpian::FixedUpdateMe() {
    firstEnable();
    if (!valid_) return;
    legs();
    if (Hunt)
        if (FollowPaths* walker = followPaths_.get()) walker->SlowDown = true;
    bodyAndClaws();
    hissing();
    if (Reset) ResetValue();
}

void Scorpian::legs() {
    const float dt = time().deltaTime();
    Vector2 leadHit;
    if (!castLeg(kLead, leadHit)) return; // no ground under the lead leg: the scorpion stands this step
    Legs& lead = ScorpianLegs[kLead];
    // The distance grows as the body walks on while the lead foot stays planted, and it paces the
    // whole gait.
    const float d = Vector2::Distance(flat(lead.Ik->position()), leadHit);
    if (d > StapsDistance) {
        lead.HitLegPosition = leadHit;
        frstSteps = true;
    }
    // At half a stride the second and third latches go up once, and freezSteps holds them off
    // until the distance has fallen below half again. With StapsDistance 2 they rise at 1, and the
    // lead foot itself steps beyond 2.
    if (d >= StapsDistance * 0.5f && !freezSteps) secndSteps = terdSteps = freezSteps = true;
    if (d < StapsDistance * 0.5f) freezSteps = false;

    for (int i = 0; i < kLegs; ++i) {
        if (i == kLead) continue;
        Legs& l = ScorpianLegs[static_cast<size_t>(i)];
        Vector2 hit;
        if (!castLeg(i, hit)) {
            // Without ground the foot hangs two units below the end of its ray. The latches are
            // not touched, so a step that is due waits until ground is found.
            l.HitLegPosition = flat(l.EndRay->position()) + LegRay;
            continue;
        }
        // The step chain: each latch moves one leg and raises the latches of the legs behind it.
        if (i == 1) {
            // Leg 1 steps right after the lead leg and raises the latches of legs 4 and 6. Both
            // come later in this loop, so they can step in the same call.
            if (frstSteps) {
                frstSteps = false;
                l.HitLegPosition = hit;
                playSound(223);
                firstSterpBack = therdStepsBack = true;
            }
        } else if (secndSteps) {
            secndSteps = false;
            l.HitLegPosition = hit;
            playSound(224);
            secndStepsBack = ForthStepsBack = true;
        } else if (i == 2 && terdSteps) {
            terdSteps = false;
            l.HitLegPosition = hit;
            playSound(225);
        } else if (i == 4 && firstSterpBack) {
            firstSterpBack = false;
            l.HitLegPosition = hit;
            playSound(226);
        } else if (i == 5 && secndStepsBack) {
            secndStepsBack = false;
            l.HitLegPosition = hit;
            playSound(227);
        } else if (i == 6 && therdStepsBack) {
            therdStepsBack = false;
            l.HitLegPosition = hit;
            playSound(228);
        } else if (i == 7 && ForthStepsBack) {
            ForthStepsBack = false;
            l.HitLegPosition = hit;
            playSound(1);
        }
    }
    for (int i = 0; i < kLegs; ++i) {
        Legs& l = ScorpianLegs[static_cast<size_t>(i)];
        // Adding the path speed lets the feet outrun the walk. At pathSpeed 3 and a step of 0.02 s
        // the lead foot covers at most 13 * 0.02 = 0.26 units, and MoveTowards stops at the
        // foothold.
        const float rate = i == kLead ? pathSpeed + 10.0f : speed + pathSpeed;
        const Vector2 p = Vector2::MoveTowards(flat(l.Ik->position()), l.HitLegPosition, rate * dt);
        l.Ik->setPosition({p.x, p.y, 0.0f});
    }
}

void Scorpian::bodyAndClaws() {
    const float dt = time().deltaTime();
    auto& rnd = world().random();
    timer += dt;
    // New sway offsets are drawn only when the time is up; between draws the parts ease toward the
    // same targets.
    if (timer > setMovementTime) {
        timer = 0.0f;
        frontArmePositionVector = {rnd.Range(-0.3f, 0.3f), rnd.Range(-0.3f, 0.3f)};
        BackArmePositionVector = {rnd.Range(-0.3f, 0.3f), rnd.Range(-0.3f, 0.3f)};
        bodyPositionVector = {rnd.Range(-bodyMovments, bodyMovments), rnd.Range(-bodyMovments, bodyMovments)};
        ikPositionVector = {rnd.Range(-movementPosition, movementPosition), rnd.Range(-movementPosition, movementPosition)};
    }
    float factor = 1.0f;
    // While armeTime lasts, the arm is put back on DefaltIkPosition at each step before the reach
    // or drift below moves it, and the drift gets four times its usual factor.
    if (armeTime >= 0.0f) {
        if (ArmeIk && DefaltIkPosition) ArmeIk->setPosition(DefaltIkPosition->position());
        armeTime -= dt;
        factor = 4.0f;
    }

    nailTime -= dt;
    // nailTime runs down even with the animation off, so switching it on after the time has passed
    // snaps the claws at once.
    if (nailTime <= 0.0f && nailMovementAnimation) {
        frontUpNail = frontDownNail = true;
        snapAgain_ = 0.3f;
        nileTimerFront = 1.0f;
        nailTime = nailTiming;
    }
    if (snapAgain_ >= 0.0f) {
        // The second opening of a snap follows 0.3 s of scaled time later.
        snapAgain_ -= dt;
        if (snapAgain_ < 0.0f) {
            // Starting the sound state over lets the second closing be heard too.
            nileSound = 0;
            frontUpNail = frontDownNail = true;
        }
    }
    // The claws are turned only inside this one-second window, which each snap opens again and
    // firstEnable opens at the start.
    if (nileTimerFront >= 0.0f) {
        frontNailRotation_1 = ObjectRotation(frontNailRotation_1, FlipRay * 14.0f, 0.0f, 8.0f, 37.0f, frontUpNail);
        backNailRotation_1 = ObjectRotation(backNailRotation_1, FlipRay * 14.0f, 0.0f, 8.0f, 37.0f, backUpNail);
        frontNailRotation_2 = ObjectRotation(frontNailRotation_2, FlipRay * -9.0f, 0.0f, 8.0f, 11.0f, frontDownNail);
        backNailRotation_2 = ObjectRotation(backNailRotation_2, FlipRay * -9.0f, 0.0f, 8.0f, 11.0f, backDownNail);
        setZ(FrontArmeNail_1.get(), frontNailRotation_1);
        setZ(FrontArmeNail_2.get(), frontNailRotation_2);
        setZ(BackArmeNail_1.get(), backNailRotation_1);
        setZ(BackArmeNail_2.get(), backNailRotation_2);
        // State 1 means an opening was seen and 2 that its sound has played. The sound waits until
        // the flag is down and the claw is within 0.1 degrees of zero, so it comes once per
        // opening.
        if (frontUpNail) nileSound = 1;
        else if (nileSound == 1 && std::fabs(frontNailRotation_1) < 0.1f) {
            playSource(7);
            nileSound = 2;
        }
        nileTimerFront -= dt;
    }

    // The share of the remaining way covered per step: 0.02 s at SPEED 5 gives 0.1. The clamp
    // keeps a long step from carrying a part past its target.
    const float k = Mathf::Clamp01(dt * SPEED);
    auto ease = [k](Transform* t, Vector2 target) {
        if (!t) return;
        const Vector2 p = Vector2::Lerp(flat(t->localPosition()), target, k);
        t->setLocalPosition({p.x, p.y, t->localPosition().z});
    };
    ease(FrontArme.get(), frontRest_ + frontArmePositionVector);
    ease(BackArme.get(), backRest_ + BackArmePositionVector);
    ease(Body.get(), bodyRest_ + bodyPositionVector);

    if (Transform* arm = ArmeIk.get()) {
        if (Transform* boy = HuntPlayer.get()) {
            // The reach works in world space at 10 units per second, while the drift in the other
            // branch works in local space around the rest position.
            const Vector2 p = Vector2::MoveTowards(flat(arm->position()), flat(boy->position()), 10.0f * dt);
            arm->setPosition({p.x, p.y, 0.0f});
            // A hunting scorpion makes this one last reach and then lets go; ScopionArmeAttack
            // sets no new target while Hunt is up.
            if (Hunt) HuntPlayer = nullptr;
        } else {
            // rasmove3 carries the velocity from one step to the next, so it must outlive the
            // call.
            const Vector2 p = Vector2::SmoothDamp(flat(arm->localPosition()), ikRest_ + ikPositionVector, rasmove3,
                                                  movementPosition, factor * dt * SPEED, movementPosition);
            arm->setLocalPosition({p.x, p.y, arm->localPosition().z});
        }
    }
}

void Scorpian::hissing() {
    if (!ScorpionSoundPlay) return;
    Transform* boy = PlayerPosition.get();
    if (!boy) return;
    const float dt = time().deltaTime();
    const Vector2 me = flat(transform().position());
    const Vector2 him = flat(boy->position());
    // Reached only while the boy is in the trigger, since ScorpionSoundPlay gates the method; he
    // sets off the hunt once he is left of the scorpion.
    if (HuntDistanceKill && him.x - me.x < 0.0f) Hunt = true;
    const float d = Vector2::Distance(me, him);
    if (d < 13.0f) {
        // Louder as he comes closer: 0 at 13 units, 0.2 at 3 and 0.26 at no distance. Beyond 13
        // the sources keep their last volume.
        scorpionVolume = std::fabs((d - 13.0f) * 0.02f);
        for (int i = 0; i < 6; ++i)
            if (AudioSource* s = ScorpionSoundSource[static_cast<size_t>(i)].get()) s->setVolume(scorpionVolume);
    }
    // The attack mood silences only the hiss cycle; the hunt check and the volume above still run.
    if (ScorpionAttackMood) return;
    if (!scorpionTalkFrame) {
        playSource(ScorpionChange);
        ++ScorpionChange;
        scorpionTalkFrame = true;
        // The wait runs down at 0.6 of real pace, so 1.5 lasts 2.5 seconds; nearer than 6 units it
        // is a random 2 to 7, which lasts about 3.3 to 11.7 seconds.
        ScorpionFrameTime = d >= 6.0f ? 1.5f : world().random().Range(2.0f, 7.0f);
    } else {
        ScorpionFrameTime -= 0.6f * dt;
        if (ScorpionFrameTime < 0.0f) {
            scorpionTalkFrame = false;
            // The index was raised after playing, so 6 means source 5 has sounded; it wraps before
            // the next hiss, which keeps the cycle on sources 0 to 5.
            if (ScorpionChange == 6) ScorpionChange = 0;
        }
    }
}

void Scorpian::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("PalyerTrigger")) return;
    ScorpionSoundPlay = true;
    // The first sensor to enter is kept, and leaving only stops the sound, so coming back resumes
    // with the same transform.
    if (!PlayerPosition) PlayerPosition = &other.transform();
}

void Scorpian::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) ScorpionSoundPlay = false;
}

// Ends the hunt and frees the walker, but leaves the feet, step latches and hiss cycle as they
// are, so the gait goes on from where it stands.
void Scorpian::ResetValue() {
    Reset = nailMovementAnimation = HuntDistanceKill = Hunt = false;
    HuntPlayer = nullptr;
    if (FollowPaths* walker = followPaths_.get()) walker->SlowDown = false;
}

// Applies the same slowdown as FixedUpdateMe, for a caller that wants it without waiting for the
// next step.
void Scorpian::ScorpanAattacks() {
    if (Hunt)
        if (FollowPaths* walker = followPaths_.get()) walker->SlowDown = true;
}

KESTRUNE_COMPONENT(Scorpian, t) {
    t.base<ObjectMovements>();
    KESTRUNE_STATE(t, followPaths_);
    KESTRUNE_FIELD(t, Hunt);
    KESTRUNE_FIELD(t, HuntDistanceKill);
    KESTRUNE_STATE(t, HuntPlayer);
    KESTRUNE_FIELD(t, Reset);
    KESTRUNE_FIELD(t, nailMovementAnimation);
    KESTRUNE_STATE(t, frstSteps);
    KESTRUNE_STATE(t, secndSteps);
    KESTRUNE_STATE(t, terdSteps);
    KESTRUNE_STATE(t, freezSteps);
    KESTRUNE_STATE(t, firstSterpBack);
    KESTRUNE_STATE(t, secndStepsBack);
    KESTRUNE_STATE(t, therdStepsBack);
    KESTRUNE_STATE(t, ForthStepsBack);
    KESTRUNE_STATE(t, frontUpNail);
    KESTRUNE_STATE(t, frontDownNail);
    KESTRUNE_STATE(t, backUpNail);
    KESTRUNE_STATE(t, backDownNail);
    KESTRUNE_FIELD(t, nailTiming);
    KESTRUNE_STATE(t, nailTime);
    KESTRUNE_STATE(t, nileTimerFront);
    KESTRUNE_STATE(t, nileSound);
    KESTRUNE_STATE(t, frontNailRotation_1);
    KESTRUNE_STATE(t, frontNailRotation_2);
    KESTRUNE_STATE(t, backNailRotation_1);
    KESTRUNE_STATE(t, backNailRotation_2);
    KESTRUNE_STATE(t, FlipRay);
    KESTRUNE_FIELD(t, setMovementTime);
    KESTRUNE_STATE(t, timer);
    KESTRUNE_FIELD(t, movementPosition);
    KESTRUNE_FIELD(t, bodyMovments);
    KESTRUNE_FIELD(t, SPEED);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, StapsDistance);
    KESTRUNE_STATE(t, pathSpeed);
    KESTRUNE_STATE(t, LegRay);
    KESTRUNE_FIELD(t, armeTime);
    KESTRUNE_FIELD(t, killbyHand);
    KESTRUNE_FIELD(t, ScorpionAttackMood);
    KESTRUNE_FIELD(t, Body);
    KESTRUNE_FIELD(t, ArmeIk);
    KESTRUNE_FIELD(t, DefaltIkPosition);
    KESTRUNE_FIELD(t, ArmeIkPosition);
    KESTRUNE_FIELD(t, FrontArme);
    KESTRUNE_FIELD(t, BackArme);
    KESTRUNE_FIELD(t, FrontArmeNail_1);
    KESTRUNE_FIELD(t, FrontArmeNail_2);
    KESTRUNE_FIELD(t, BackArmeNail_1);
    KESTRUNE_FIELD(t, BackArmeNail_2);
    KESTRUNE_FIELD(t, Mask);
    KESTRUNE_FIELD(t, ScorpianLegs);
    KESTRUNE_FIELD(t, ScorpionSoundSource);
    KESTRUNE_STATE(t, ScorpionSoundPlay);
    KESTRUNE_STATE(t, PlayerPosition);
    KESTRUNE_STATE(t, scorpionVolume);
    KESTRUNE_STATE(t, ScorpionFrameTime);
    KESTRUNE_STATE(t, ScorpionChange);
    // These three can be reached by the names given here, so a renamed method needs its old string
    // kept or its callers changed.
    t.method("FixedUpdateMe", &Scorpian::FixedUpdateMe);
    t.method("ResetValue", &Scorpian::ResetValue);
    t.method("ScorpanAattacks", &Scorpian::ScorpanAattacks);
}

} // namespace Kestrune_456
