/*
 * Blends three IK solvers, for the head and the two hands, by moving their targets and stepping
 * their weights a little each frame. FixedUpdateMe reduces the input flags to HEAD_, ARME_ and
 * TWEEN_; Manage then copies the solver weights into limbs_, runs the hold, mode or sensor step,
 * and closeStep writes back what changed. Percentages in colling outlive the frame while limbs_ is
 * refilled each time, so the raise and lower helpers must run between that refill and closeStep.
 */
#include "player/IkMenagemant.h"

#include "engine/anim/IKSolver2D.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/Arme.h"
#include "player/FaceRotat.h"
#include "player/Head.h"
#include "player/Head_Arme.h"
#include "player/ObjectController.h"
#include "player/RayCastsClimb.h"
#include "player/SwitchMove.h"

namespace Kestrune_456 {

using kestrune::engine::IKSolver2D;
using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {
Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
} // namespace

void IkMenagemant::warnOnce(const std::string& key, const std::string& text) const {
    Log::warningOnce("IkMenagemant." + key + ":" + std::to_string(serial()),
                     "IkMenagemant on '" + gameObject().name() + "': " + text);
}

void IkMenagemant::onStart() { lookUp(); }

void IkMenagemant::lookUp() {
    // FixedUpdateMe comes here as well as onStart, so a step that runs first still finds its
    // solvers. The flag goes up before the search, so a failed search is not repeated.
    if (looked_) return;
    looked_ = true;
    auto solverOf = [this](const Ref<Transform>& target, const char* field) -> IKSolver2D* {
        if (!target) {
            warnOnce(field, std::string(field) + " is not set; that limb is not aimed");
            return nullptr;
        }
        IKSolver2D* s = target->gameObject().getComponent<IKSolver2D>();
        if (!s)
            warnOnce(field, std::string(field) + " ('" + target->gameObject().name() +
                                "') carries no IKSolver2D; that limb is not aimed");
        return s;
    };
    headScript = solverOf(IK_Head, "IK_Head");
    frontArmeScript = solverOf(IK_Arme_front, "IK_Arme_front");
    backArmeScript = solverOf(IK_Arme_Back, "IK_Arme_Back");
    object_controlet_ = gameObject().getComponent<ObjectController>();
    Switch = gameObject().getComponent<SwitchMove>();
    _climb = gameObject().getComponent<RayCastsClimb>();
    auto sensorAt = [this](const char* path) -> kestrune::engine::Object* {
        Transform* t = transform().find(path);
        return t ? &t->gameObject() : nullptr;
    };
    if (auto* o = sensorAt(HeadSensorPath)) head_trigger_ = o->getComponent<Head>();
    if (auto* o = sensorAt(ArmeSensorPath)) arme_trigger_ = o->getComponent<Arme>();
    if (auto* o = sensorAt(HeadArmeSensorPath)) head_arme_trigger = o->getComponent<Head_Arme>();
    // The percentages start where the solvers stand.
    float* percents[3] = {&colling.Weight_Head, &colling.Weight_ArmeFront, &colling.Weight_ArmeBack};
    // Index order is kHead, kFront, kBack, as in solver() and limbs_. A solver at 0.4 starts with
    // percentage 40 and last-written weight 0.4, so closeStep writes nothing until a step moves
    // it.
    float* written[3] = {&headScript_Frame, &frontArmeScript_Frame, &backArmeScript_Frame};
    for (int i = 0; i < 3; ++i)
        if (IKSolver2D* s = solver(i)) {
            *percents[i] = s->weight * 100;
            *written[i] = s->weight;
        }
}

IKSolver2D* IkMenagemant::solver(int limb) const {
    switch (limb) {
    case kHead: return headScript.get();
    case kFront: return frontArmeScript.get();
    default: return backArmeScript.get();
    }
}

// out is written only on success, so a caller can preload a fallback: the run-start look keeps the
// AutoPosition result when StartRunningHeadDown is unset.
bool IkMenagemant::point(const Ref<Transform>& t, const char* field, Vector2& out) {
    if (!t) {
        warnOnce(field, std::string(field) + " is not set; the aim that uses it is skipped");
        return false;
    }
    out = flat(t->position());
    return true;
}

void IkMenagemant::place(const Ref<Transform>& target, const char* targetField, const Ref<Transform>& at,
                         const char* atField) {
    // The target jumps without easing. A missing target is passed over silently because lookUp has
    // already reported it.
    Vector2 p;
    if (!target || !point(at, atField, p)) return;
    (void)targetField;
    target->setPosition({p.x, p.y, 0});
}

// ---------------------------------------------------------------------------------------------
// Weight steps: hands snap to a bound once they stand on or past it; the head never snaps.

void IkMenagemant::raiseHand(int limb, float n) {
    // The bound test uses the weight read at the start of the frame, not the percentage being
    // changed. From 96, a raise of 8 gives 104; the next frame's raise reads at least 100 and
    // snaps to 100. Lowering mirrors this at 0.
    Limb& l = limbs_[limb];
    *l.percent = l.value >= maxValue ? maxValue : *l.percent + n;
    setFromPercent(limb);
}

void IkMenagemant::lowerHand(int limb, float n) {
    Limb& l = limbs_[limb];
    *l.percent = l.value <= minValue ? minValue : *l.percent - n;
    setFromPercent(limb);
}

void IkMenagemant::raiseHead(float n) {
    Limb& l = limbs_[kHead];
    // At 99 a raise of 5 gives 104 and stays there, since later raises are skipped; a lowering
    // then starts from 104.
    if (l.value < maxValue) *l.percent += n;
    setFromPercent(kHead);
}

void IkMenagemant::lowerHead(float n) {
    Limb& l = limbs_[kHead];
    if (l.value > minValue) *l.percent -= n;
    setFromPercent(kHead);
}

// ---------------------------------------------------------------------------------------------
// Target moves

void IkMenagemant::ForHEAD(Vector2 p, float s) {
    Transform* t = IK_Head.get();
    if (!t) return;
    // Per call, not per second: the head glides at a fixed step each frame.
    t->setPosition(Vector3::MoveTowards(t->position(), {p.x, p.y, 0}, s * 0.2f));
}

void IkMenagemant::aimHand(int limb, Vector2 p, float s) {
    Transform* t = (limb == kFront ? IK_Arme_front : IK_Arme_Back).get();
    if (!t) return;
    // SmoothDamp needs its velocity back on the next call, so each hand keeps its own in colling.
    // Here s is roughly the time to arrive, so smaller is quicker, the reverse of ForHEAD.
    Vector3& velocity = limb == kFront ? colling.ref_Arme_front : colling.ref_Arme_Back;
    Vector3 next = Vector3::SmoothDamp(t->position(), {p.x, p.y, 0}, velocity, s, time().deltaTime());
    next.z = 0;
    t->setPosition(next);
}

void IkMenagemant::ForARME_Front(Vector2 p, float s) { aimHand(kFront, p, s); }
void IkMenagemant::ForARME_Back(Vector2 p, float s) { aimHand(kBack, p, s); }

// ---------------------------------------------------------------------------------------------
// The aiming step

void IkMenagemant::FixedUpdateMe(bool ground, bool AnimationChanger, int faceRight, float DarectMoveX) {
    lookUp();
    if (AnimationChanger) {
        // The stick pick-up ends: everything fades out within a second, past the last written weights.
        if (SmoothStop > 0) {
            // All three solvers follow this one ramp. The percentages in colling are left alone,
            // and the next normal step continues from them.
            SmoothStop -= time().deltaTime();
            for (int i = 0; i < 3; ++i)
                if (IKSolver2D* s = solver(i)) s->weight = SmoothStop;
        }
        return;
    }
    // The sensor flags are only requests: a push or climb blocks the head look, the one-hand reach
    // needs ground and the two-hand reach needs air. A switch or climb forces TWEEN_ whatever the
    // ground state.
    HEAD_ = onHeadFrame && !onPushFrame && !onClimbFrame;
    ARME_ = onArmeFrame && ground;
    TWEEN_ = (onHeadArmeFrame && !onPushFrame && !ground) || onSwitchFrame || onClimbFrame;
    Manage(ground, faceRight, DarectMoveX);
    SmoothStop = 1;
}

void IkMenagemant::Manage(bool ground, int faceRight, float DarectMoveX) {
    float* percents[3] = {&colling.Weight_Head, &colling.Weight_ArmeFront, &colling.Weight_ArmeBack};
    for (int i = 0; i < 3; ++i) {
        IKSolver2D* s = solver(i);
        limbs_[i].percent = percents[i];
        // A limb without a solver is tracked from its percentage. The value taken next stays fixed
        // for the frame while weight follows each step, so two steps in one frame test the same
        // starting value.
        limbs_[i].weight = s ? s->weight : *percents[i] * 0.01f;
        limbs_[i].value = limbs_[i].weight * 100;
    }

    if (Hold) {
        holdStep();
    } else {
        frame = false;
        // Climbing counts here, which keeps the grounded and airborne hand steps from running, but
        // it is absent from the later test, so climbing alone goes to sensorStep, where TWEEN_ is
        // already true.
        const bool bodyMode = onClimbFrame || onLadderFrame || onPushFrame || onGearFrame || onSlideFrame;
        if (bodyMode) {
            defoltIkPositionFrame = false;
        } else if (ground) {
            // The targets return to the default point once, on the first grounded step after a
            // body mode. A plain jump does not clear the flag, so landing causes no new reset.
            if (!defoltIkPositionFrame) {
                place(IK_Head, "IK_Head", defoltIkPosition, "defoltIkPosition");
                place(IK_Arme_front, "IK_Arme_front", defoltIkPosition, "defoltIkPosition");
                place(IK_Arme_Back, "IK_Arme_Back", defoltIkPosition, "defoltIkPosition");
                defoltIkPositionFrame = true;
            }
            // With faceRight 1, handChangerStick picks the front hand when on and the back hand
            // when off; at 0 and below the choice is reversed.
            const bool front = (faceRight >= 1 && handChangerStick) || (faceRight <= 0 && !handChangerStick);
            const int aiming = front ? kFront : kBack;
            Vector2 p;
            if (point(getSomeObjectsIK, "getSomeObjectsIK", p)) aimHand(aiming, p, 0.2f);
            raiseHand(aiming, 2);
            lowerHand(front ? kBack : kFront, 5);
        } else {
            lowerHand(kFront, 5);
            lowerHand(kBack, 5);
        }
        if (onLadderFrame || onPushFrame || onSlideFrame || onGearFrame)
            bodyModeStep();
        else
            sensorStep(ground, DarectMoveX);
    }
    closeStep(ground);
}

bool IkMenagemant::holdStep() {
    if (SeeSomeObjectsBool) {
        raiseHead(2);
    } else if (!frame) {
        bool allDown = true;
        // Fades by 12 a frame without the helpers' snap: 30 goes to 18, 6, then -6, and the next
        // pass leaves exactly 0. Once all three are down, frame ends the fading until a step
        // without Hold clears it.
        for (int i : {kFront, kHead, kBack}) {
            Limb& l = limbs_[i];
            if (l.weight > 0) {
                allDown = false;
                *l.percent -= 12;
                setFromPercent(i);
            } else {
                l.weight = 0;
            }
        }
        if (allDown) frame = true;
    }
    place(IK_Arme_front, "IK_Arme_front", LocalArmePosF, "LocalArmePosF");
    place(IK_Arme_Back, "IK_Arme_Back", LocalArmePosB, "LocalArmePosB");
    place(IK_Head, "IK_Head", HeadLookDown, "HeadLookDown");
    return true;
}

void IkMenagemant::bodyModeStep() {
    // Order decides when flags overlap: push wins over gear and ladder, gear over ladder, and
    // slide runs only without push or ladder. Slide alone changes the head's weight.
    if (onSlideFrame && !onPushFrame && !onLadderFrame) {
        lowerHead(5);
        lowerHand(kFront, 8);
        lowerHand(kBack, 8);
    } else if (onPushFrame) {
        if (ObjectController* o = object_controlet_.get()) {
            ForARME_Front(o->Info_Object.for_ik_arme, 0.1f);
            ForARME_Back(o->Info_Object.for_ik_arme, 0.1f);
        } else {
            warnOnce("object_controlet_", "no ObjectController on the boy; the hands do not reach the pushed object");
        }
        raiseHand(kFront, 8);
        raiseHand(kBack, 8);
    } else if (onGearFrame) {
        ObjectController* o = object_controlet_.get();
        if (o && o->thisTransform) {
            const Vector2 p = flat(o->thisTransform->position());
            ForARME_Front(p, 0.1f);
            ForARME_Back(p, 0.1f);
            raiseHand(kFront, 8);
            raiseHand(kBack, 8);
        } else {
            // With nothing to reach for, the hands go down; a push without an ObjectController
            // still raises them.
            lowerHand(kFront, 8);
            lowerHand(kBack, 8);
        }
    } else {
        // On the ladder, which moves the hand targets itself.
        raiseHand(kFront, 8);
        raiseHand(kBack, 8);
    }
}

void IkMenagemant::sensorStep(bool ground, float DarectMoveX) {
    const float dt = time().deltaTime();
    // First match wins: two-hand reach, switch or climb, then the one-hand reach, then the head
    // zone, then the resting look.
    if (TWEEN_) {
        Vector2 p = head_arme_trigger ? head_arme_trigger->TUVEEN_Pos : Vector2();
        if (onSwitchFrame && Switch && Switch->ikTransform) p = flat(Switch->ikTransform->position());
        if (onClimbFrame) {
            RayCastsClimb* c = _climb.get();
            // Without a hit, targets and weights stay as they are. With one, the hand targets
            // follow it even while IkPosition is off and the weights fall.
            if (c && c->hitTransform) {
                const Vector2 q = flat(c->hitTransform->position());
                if (c->IkPosition) {
                    raiseHead(5);
                    raiseHand(kFront, 10);
                    raiseHand(kBack, 10);
                } else {
                    lowerHead(5);
                    lowerHand(kFront, 10);
                    lowerHand(kBack, 10);
                }
                ForARME_Front(q, 0.01f);
                ForARME_Back(q, 0.01f);
            }
        } else {
            ForHEAD(AutoPosition(DarectMoveX), 0.01f);
            if (HeadAutoLook)
                raiseHead(5);
            else
                lowerHead(5);
            ForARME_Front(p, 0.01f);
            ForARME_Back(p, 0.01f);
            // In the air Manage has already taken 5 off each hand, so the net gain is 7 a frame:
            // 12 becomes 7, then 19. At 100 the lowering gives 95 and this raise snaps back to
            // 100.
            raiseHand(kFront, 12);
            raiseHand(kBack, 12);
        }
    } else if (ARME_) {
        const Vector2 p = arme_trigger_ ? arme_trigger_->ARME_Pos : Vector2();
        ForHEAD(p, 0.2f);
        raiseHead(2);
        ForARME_Front(p, 0.2f);
        raiseHand(kFront, 2);
    } else if (HEAD_ && ground) {
        ForHEAD(head_trigger_ ? head_trigger_->HEAD_Pos : Vector2(), 0.5f);
        raiseHead(2);
    } else {
        Vector2 p = AutoPosition(DarectMoveX);
        if (DarectMoveX != 0) {
            // t is read before the countdown so that target and weight agree within the frame.
            // Standing refills the timer to 0.5 s, about 30 frames at 60 per second.
            const float t = colling.timeForHeadRunningDownLook;
            if (t > 0) {
                colling.timeForHeadRunningDownLook -= dt;
                point(StartRunningHeadDown, "StartRunningHeadDown", p);
            }
            if (colling.timesForHeadNormalLook != 0) {
                if (FaceRotat* f = AutoFaceRotat.get()) f->RotatFace = false;
                colling.timesForHeadNormalLook = 0;
            }
            ForHEAD(p, 0.5f);
            if (t > 0)
                raiseHead(8);
            else
                lowerHead(2);
        } else {
            // The head sinks during the first 5 s of standing. Then RotatFace goes on once and the
            // timer is set to 15, an exact mark rather than a time, which is why the equality test
            // works; moving sets it back to 0.
            const float u = colling.timesForHeadNormalLook;
            if (u <= 5) {
                colling.timesForHeadNormalLook += dt;
            } else if (colling.timesForHeadNormalLook != 15) {
                if (FaceRotat* f = AutoFaceRotat.get())
                    f->RotatFace = true;
                else
                    warnOnce("AutoFaceRotat", "AutoFaceRotat is not set; the face does not glance");
                colling.timesForHeadNormalLook = 15;
            }
            colling.timeForHeadRunningDownLook = 0.5f;
            ForHEAD(p, 0.5f);
            if (u <= 5)
                lowerHead(2);
            else
                raiseHead(2);
        }
    }
}

void IkMenagemant::closeStep(bool ground) {
    // The auto look lasts only on the ground with HEAD_, ARME_ and TWEEN_ all off; otherwise it
    // ends and the 5 s standing wait begins again.
    if (!(ground && !HEAD_ && !TWEEN_ && !ARME_) && HeadAutoLook) {
        HeadAutoLook = false;
        colling.timesForHeadNormalLook = 0;
    }
    float* written[3] = {&headScript_Frame, &frontArmeScript_Frame, &backArmeScript_Frame};
    for (int i = 0; i < 3; ++i) {
        if (limbs_[i].weight == *written[i]) continue;
        if (IKSolver2D* s = solver(i)) s->weight = limbs_[i].weight;
        *written[i] = limbs_[i].weight;
    }
}

// ---------------------------------------------------------------------------------------------
// The resting look: a point on the line from HeadLookDown toward HeadLookUp at a height re-drawn at
// most every 4 s while standing; the face eases toward its side while the auto look is on.

Vector2 IkMenagemant::AutoPosition(float DarectMoveX) {
    const float dt = time().deltaTime();
    // Clamping keeps a long frame from overshooting: 0.02 s covers 4% of the remaining way, and
    // 0.5 s or more lands on the goal.
    const float ease = Mathf::Clamp01(2 * dt);
    Transform* face = FaceRotate.get();
    if (!face) warnOnce("FaceRotate", "FaceRotate is not set; the face is not eased");
    Vector3 local = face ? face->localPosition() : Vector3();
    if (DarectMoveX != 0) {
        // Moving brings the look back to HeadLookDown. The 4 s flag is untouched, so after a short
        // walk the height goal stays 0 until the wait already running ends.
        colling.Maxis = 0;
        if (local.x != 0) local.x = Mathf::Lerp(local.x, 0, ease);
    } else {
        if (!colling.time) {
            auto& random = world().random();
            if (HeadAutoLook) faceRotatValue = random.Range(0, 2) == 0 ? -0.05f : 0.15f;
            colling.Maxis = random.Range(0.0f, 1.51f);
            colling.time = true;
            CheangingHeadPos(4);
        }
        if (HeadAutoLook) local.x = Mathf::Lerp(local.x, faceRotatValue, ease);
    }
    if (face) face->setLocalPosition({local.x, local.y, 0});

    // Moves 0.01 per call, so 0 to 1.5 takes about 150 calls. A rise stops short of Maxis and a
    // fall may pass it by less than 0.01; the value then rests there instead of trembling.
    if (colling.MaxCheanger < colling.Maxis) {
        if (colling.MaxCheanger + 0.01f <= colling.Maxis) colling.MaxCheanger += 0.01f;
    } else if (colling.MaxCheanger > colling.Maxis) {
        colling.MaxCheanger -= 0.01f;
    }

    Vector2 down, up;
    if (!point(HeadLookDown, "HeadLookDown", down)) return flat(IK_Head ? IK_Head->position() : Vector3());
    if (!point(HeadLookUp, "HeadLookUp", up)) return down;
    // MaxCheanger is a distance from the low point, not a fraction; MoveTowards stops at the high
    // point if that is nearer.
    const Vector3 p = Vector3::MoveTowards({down.x, down.y, 0}, {up.x, up.y, 0}, colling.MaxCheanger);
    return {p.x, p.y};
}

void IkMenagemant::CheangingHeadPos(float seconds) {
    // self and s are parameters because a coroutine copies its parameters into its frame; captures
    // would live in the temporary lambda, which is gone when the wait ends.
    startSequence([](IkMenagemant* self, float s) -> kestrune::engine::Sequence {
        co_await kestrune::engine::WaitForSeconds{s};
        self->colling.time = false;
    }(this, seconds));
}

void IkMenagemant::TimeForLookUpOrDown(float seconds) {
    // Each call starts its own wait, and nothing here ends an earlier one. closeStep can switch
    // the auto look off again on the next step.
    startSequence([](IkMenagemant* self, float s) -> kestrune::engine::Sequence {
        co_await kestrune::engine::WaitForSeconds{s};
        self->HeadAutoLook = true;
    }(this, seconds));
}

void IkMenagemant::ResetIk() {
    Hold = false;
    // HEAD_, ARME_ and TWEEN_ follow on the next normal step, and a Head or Head_Arme still inside
    // a zone raises its flag again on its next stay.
    onPushFrame = onClimbFrame = onLadderFrame = onGearFrame = onSwitchFrame = false;
    onHeadFrame = onArmeFrame = onHeadArmeFrame = onSlideFrame = false;
}

KESTRUNE_COMPONENT(IkMenagemant, t) {
    KESTRUNE_FIELD(t, IK_Head);
    KESTRUNE_FIELD(t, IK_Arme_front);
    KESTRUNE_FIELD(t, IK_Arme_Back);
    KESTRUNE_FIELD(t, LocalArmePosF);
    KESTRUNE_FIELD(t, LocalArmePosB);
    KESTRUNE_FIELD(t, HeadLookDown);
    KESTRUNE_FIELD(t, HeadLookUp);
    KESTRUNE_FIELD(t, defoltIkPosition);
    KESTRUNE_FIELD(t, getSomeObjectsIK);
    KESTRUNE_FIELD(t, StartRunningHeadDown);
    KESTRUNE_FIELD(t, FaceRotate);
    KESTRUNE_FIELD(t, AutoFaceRotat);
    KESTRUNE_FIELD(t, SeeSomeObjectsBool);
    KESTRUNE_FIELD(t, HeadAutoLook);
    KESTRUNE_FIELD(t, Hold);
    KESTRUNE_FIELD(t, handChangerStick);
    KESTRUNE_FIELD(t, onPushFrame);
    KESTRUNE_FIELD(t, onGearFrame);
    KESTRUNE_FIELD(t, onClimbFrame);
    KESTRUNE_FIELD(t, onLadderFrame);
    KESTRUNE_FIELD(t, onSwitchFrame);
    KESTRUNE_FIELD(t, onSlideFrame);
    KESTRUNE_FIELD(t, onHeadFrame);
    KESTRUNE_FIELD(t, onArmeFrame);
    KESTRUNE_FIELD(t, onHeadArmeFrame);
    KESTRUNE_STATE(t, HEAD_);
    KESTRUNE_STATE(t, ARME_);
    KESTRUNE_STATE(t, TWEEN_);
    KESTRUNE_STATE(t, faceRotatValue);
    KESTRUNE_STATE(t, headScript_Frame);
    KESTRUNE_STATE(t, frontArmeScript_Frame);
    KESTRUNE_STATE(t, backArmeScript_Frame);
    KESTRUNE_STATE(t, defoltIkPositionFrame);
    KESTRUNE_STATE(t, frame);
    KESTRUNE_STATE(t, SmoothStop);
    KESTRUNE_STATE(t, colling);
    t.method("ResetIk", &IkMenagemant::ResetIk);
    t.method("TimeForLookUpOrDown", &IkMenagemant::TimeForLookUpOrDown);
}

} // namespace Kestrune_456
