/*
 * Carries the boy along a ladder through one Ladder call per frame, which may mount him, moves
 * him, decides whether he comes off and feeds the animator. Dis, a fractional rung number, is his
 * place on the ladder; its whole part k picks the rungs for hands, feet and body. At k = 0 the
 * body follows three stand points below rung 0 instead of a rung's anchor. The latches in
 * InfoLadder outlive the frame: rungStep reads gates that it and bottomStandPoints set at the end
 * of the frame before, so the order of the steps matters.
 */
#include "player/LadderWallClimb.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/IKSolver2D.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/Camera_Zoom.h"
#include "player/IkMenagemant.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"

namespace Kestrune_456 {

using kestrune::engine::Animator;
using kestrune::engine::IKSolver2D;
using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::Object;
using kestrune::engine::Physics2D;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {
Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
// Places a target in the z = 0 plane; a limb missing from the rig is passed over.
void put(kestrune::engine::Transform* t, Vector2 p) {
    if (t) t->setPosition(Vector3(p.x, p.y, 0));
}
Vector2 at(kestrune::engine::Transform* t, Vector2 fallback) { return t ? flat(t->position()) : fallback; }
} // namespace

void LadderWallClimb::onStart() { lookUp(); }

kestrune::engine::Transform* LadderWallClimb::requireRig(const char* path, const char* what) {
    Transform* t = transform().find(path);
    if (!t)
        Log::warningOnce("LadderWallClimb.rig:" + std::to_string(serial()) + ":" + path,
                         "LadderWallClimb on '" + gameObject().name() + "': no " + what + " at \"" + path +
                             "\"; that limb stays where it is on ladders");
    return t;
}

// Runs once, from onStart or from the first Ladder call, whichever comes first. References already
// set are kept. Missing rig parts stay null, so each later use tests for null or goes through at
// and put.
void LadderWallClimb::lookUp() {
    if (looked_) return;
    looked_ = true;
    Object& o = gameObject();
    if (!BOY) BOY = o.getComponent<Play_Boy>();
    if (!climb_) climb_ = o.getComponent<RayCastsClimb>();
    if (!animator_) animator_ = o.getComponent<Animator>();
    if (!sound_) sound_ = world().findFirst<Camera_Zoom>();
    if (BOY) Mask = BOY->collisionMask;
    if (!BOY) Log::warning("LadderWallClimb on '" + o.name() + "': no Play_Boy on the same object; no ladder is used");
    FrontKay = requireRig(FrontHandPath, "front hand target");
    BacksKay = requireRig(BackHandPath, "back hand target");
    FrontLagIk = requireRig(FrontLegPath, "front leg target");
    BackeLagIk = requireRig(BackLegPath, "back leg target");
    FromtLagFollow = requireRig(FrontRestPath, "front foot rest point");
    BackLagFollow = requireRig(BackRestPath, "back foot rest point");
    if (FrontLagIk) FrontLagSolver = FrontLagIk->gameObject().getComponent<IKSolver2D>();
    if (BackeLagIk) BackLagSolver = BackeLagIk->gameObject().getComponent<IKSolver2D>();
    MountPoints.reserve(32);
    Ancers.reserve(32);
    InfoLadder.Mod.reserve(32);
}

// An empty ladder gives 0, which is not a valid index then; rungPos tests Count before it uses the
// result.
int LadderWallClimb::clampRung(int i) const { return Mathf::Clamp(i, 0, Count > 0 ? Count - 1 : 0); }

// Out-of-range numbers give the nearest end rung. With no rungs, or a rung that is gone, the
// answer is where rung 0 stood at mounting.
Vector2 LadderWallClimb::rungPos(int i) const {
    if (Count <= 0) return _mountPointsZero;
    const Transform* t = MountPoints[static_cast<size_t>(clampRung(i))].get();
    return t ? flat(t->position()) : _mountPointsZero;
}

void LadderWallClimb::legTargetsActive(bool on) {
    if (Transform* t = FrontLagIk.get()) t->gameObject().setActive(on);
    if (Transform* t = BackeLagIk.get()) t->gameObject().setActive(on);
}

void LadderWallClimb::setLegWeights(float w) {
    if (IKSolver2D* s = FrontLagSolver.get()) s->weight = w;
    if (IKSolver2D* s = BackLagSolver.get()) s->weight = w;
}

// ---------------------------------------------------------------------------------------------

bool LadderWallClimb::Ladder(Vector2 _Input, bool its_grund) {
    lookUp();
    if (!BOY) return false;
    Play_Boy& boy = *BOY;
    // 1.
    InfoLadder._Input = _Input;
    // A ladder that went with its level piece leaves the boy off it, with nothing freed moved.
    if (OnLadder && InfoLadder.Parant_Transform.wasSet() && !InfoLadder.Parant_Transform) leaveLadder();
    // 2.
    if (ladderTrigger) {
        boy.info_player.dontJump_call_from_odherScript = true;
        const bool climbing = climb_ && climb_->itsClimb;
        // In the air a touch is enough to mount, but on the ground he must also push up, so
        // walking past a ladder does not catch him. Waiting and EndWaiting hold off a new mount
        // after he has left one.
        const bool up = boy.OutputRightTouch.y > 0 || boy.Move.y > 0;
        if (!climbing && !InfoLadder.LastClimb && !InfoLadder.Waiting && !InfoLadder.EndWaiting && !OnLadder &&
            (!its_grund || up))
            mount();
    }
    // 3.
    if (OnLadder != wasOnLadder_) {
        // Tells the aiming only when the state changes. A mount is passed on in the same frame; a
        // drop decided by leaving below comes after this test and is passed on in the next one.
        wasOnLadder_ = OnLadder;
        linkLadderFrame(OnLadder);
    }
    // 4.
    if (OnLadder) motion();
    // Also runs off the ladder, because the cleanup after a ride and the release of Waiting happen
    // in there.
    leaving(its_grund);
    animation();
    return OnLadder;
}

// Takes over the ladder that owns the touched rung. The tests come before the first write, so a
// refused ladder leaves the earlier state as it was.
bool LadderWallClimb::mount() {
    Transform* touched = triggerInputObject.get();
    if (!touched) return false;
    Transform* ladder = touched->parent();
    if (!ladder) {
        Log::warningOnce("LadderWallClimb.noParent:" + std::to_string(touched->gameObject().serial()),
                         "LadderWallClimb on '" + gameObject().name() + "': the ladder part '" +
                             touched->gameObject().name() + "' has no parent ladder; it is not mounted");
        return false;
    }
    if (ladder->childCount() < 2) {
        // The bottom reads rung 1: a ladder needs two rungs at least.
        Log::warningOnce("LadderWallClimb.fewRungs:" + std::to_string(ladder->gameObject().serial()),
                         "LadderWallClimb on '" + gameObject().name() + "': the ladder '" + ladder->gameObject().name() +
                             "' has fewer than 2 rungs; it is not mounted");
        return false;
    }
    InfoLadder.Parant_Transform = ladder;
    MountPoints.clear();
    Ancers.clear();
    InfoLadder.Mod.clear();
    for (Transform* rung : ladder->children()) MountPoints.emplace_back(rung);
    Count = static_cast<int>(MountPoints.size());
    _mountPointsZero = flat(ladder->child(0)->position());
    const auto down = Physics2D::Raycast(world(), _mountPointsZero, Vector2(0, -1), 5, Mask);
    // No ground within 5 units counts as a drop of 5.
    const float d = down ? down.distance : 5;
    const int touchedIndex = touched->siblingIndex();
    // The lowest stand point lies 1.2 + 1.25 = 2.45 below rung 0. With ground nearer than 2.5 and
    // rung 0 touched, he starts on rung 1 and so skips the stand points; otherwise he starts on
    // the rung he touched.
    Index = (d < 2.5f && touchedIndex == 0) ? 1 : clampRung(touchedIndex);
    Dis = static_cast<float>(Index);
    for (int i = 0; i < Count; ++i) {
        InfoLadder.Mod.push_back(i % 2);
        Transform* anchor = MountPoints[static_cast<size_t>(i)]->find("Ancer");
        if (!anchor)
            Log::warningOnce("LadderWallClimb.noAncer:" + std::to_string(ladder->gameObject().serial()),
                             "LadderWallClimb on '" + gameObject().name() + "': a rung of the ladder '" +
                                 ladder->gameObject().name() + "' has no \"Ancer\" child; it is skipped");
        // A missing anchor is stored as null rather than left out, so that Ancers and MountPoints
        // keep the same index for the same rung.
        Ancers.emplace_back(anchor);
    }
    movements = 0;
    // The sideways jump in leaving needs this flag to be false, so a direction held while mounting
    // does not throw him straight off.
    BOY->info_player.ok_jump = true;
    InfoLadder.Waiting = InfoLadder.climbStart = OnLadder = true;
    // Cleared so that animation sends OnLadder to the animator again for this ride.
    ladderFrame = false;
    return true;
}

void LadderWallClimb::motion() {
    Play_Boy& boy = *BOY;
    // 1.
    deltaTime = time().deltaTime();
    boy.info_player.InTuoch = true;
    // First frame of a ride. leaving uses the same latch to clean up once, then clears it for the
    // next ride.
    if (!InfoLadder.oneFrameFalseDataClear) {
        legTargetsActive(true);
        boy.lastClimbFlip = false;
        InfoLadder.oneFrameFalseDataClear = true;
    }
    // 2.
    const Vector2 body = flat(transform().position());
    // rungStep and bottomStandPoints move these copies, and the transforms get them back below. A
    // missing limb starts from the body's position, and its result is dropped by put.
    InfoLadder.thisPosition = body;
    InfoLadder.frontIkPosition = at(FrontLagIk.get(), body);
    InfoLadder.bacekIkPosition = at(BackeLagIk.get(), body);
    InfoLadder.frontHandPosition = at(FrontKay.get(), body);
    InfoLadder.backHandPosition = at(BacksKay.get(), body);
    rungStep();
    put(FrontLagIk.get(), InfoLadder.frontIkPosition);
    put(BackeLagIk.get(), InfoLadder.bacekIkPosition);
    put(FrontKay.get(), InfoLadder.frontHandPosition);
    put(BacksKay.get(), InfoLadder.backHandPosition);
    transform().setPosition(Vector3(InfoLadder.thisPosition.x, InfoLadder.thisPosition.y, 0));
}

// Plays one step sound per landing: the latch is set on arrival and cleared while the foot is off
// the rung. The exact comparison relies on MoveTowards ending on its target. Each foot needs its
// own latch, or one foot's movement would rearm the other's sound.
void LadderWallClimb::footArrived(int rung, Vector2 foot, bool& soundFrame) {
    if (foot == rungPos(rung)) {
        if (!soundFrame) {
            soundFrame = true;
            if (Camera_Zoom* hub = sound_.get()) hub->Play(world().random().RangeInclusive(10, 12));
        }
    } else {
        soundFrame = false;
    }
}

// One frame of climbing. Dis advances only when the body is within 0.5 of its anchor's height
// (SamePosition) and, at the bottom, has reached the top stand point (FainelPos). Without these
// gates Dis would run ahead of the body.
void LadderWallClimb::rungStep() {
    LadderInfo& L = InfoLadder;
    const int k = clampRung(static_cast<int>(std::floor(Dis)));
    // With SpeedBoost 10 this is 1.1 per second, used both as rungs for Dis and as world units for
    // the hands and feet.
    const float s = SpeedBoost * 0.11f * deltaTime;
    const bool upIn = upInput();
    const bool downIn = downInput();
    // 1.
    if (upIn && Dis < static_cast<float>(Count - 2) && L.SamePosition && L.FainelPos) {
        movements = 1;
        Dis += s;
    }
    if (downIn && Dis > 0.99f && L.SamePosition && L.FainelPos) {
        movements = -1;
        Dis -= s;
    }
    // 2.
    if (L.StartClimb) {
        // First input after a rest: Dis jumps to the edge of its rung so that he reacts quickly.
        // At 3.4, up gives 3.99 and the next step enters rung 4; down gives 3.0 and the next step
        // falls to rung 2. k was taken before this, so the limbs still use rung 3 in this frame.
        Index = k;
        if (upIn && Dis < static_cast<float>(Count - 1)) Dis = static_cast<float>(k) + 0.99f;
        if (downIn && Dis >= 0) Dis = static_cast<float>(k);
        L.StartClimb = false;
    }
    // Rearmed while he rests close to his anchor without vertical input.
    if (!upIn && !downIn && L.SameValue) L.StartClimb = true;
    // Stepping can carry Dis one step past the last rungs; every index below stays on the ladder.
    Dis = Mathf::Clamp(Dis, 0.0f, static_cast<float>(Count - 1));

    // 3. Limbs: hands on the two rungs above, feet on the two below.
    bool frontHandSet = false, backHandSet = false;
    // Two neighbouring rungs are one odd and one even, so each hand gets its own: with k = 3 the
    // back hand takes rung 4 and the front hand rung 5. The feet below split rungs 1 and 2 in the
    // same way.
    for (int i = k + 1; i <= k + 2; ++i) {
        if (i >= Count) continue;
        if (i % 2 == 1) {
            L.frontHandPosition = Vector2::MoveTowards(L.frontHandPosition, rungPos(i), s);
            frontHandSet = true;
        } else {
            L.backHandPosition = Vector2::MoveTowards(L.backHandPosition, rungPos(i), s);
            backHandSet = true;
        }
    }
    // With 8 rungs and k = 6 only rung 7 is left above, for the front hand, so the back hand joins
    // it there; at k = 7 both hands take rung 7.
    if (k > Count - 3) {
        // Near the top the hand without a rung above takes the top rung.
        if (!frontHandSet) L.frontHandPosition = Vector2::MoveTowards(L.frontHandPosition, rungPos(Count - 1), s);
        if (!backHandSet) L.backHandPosition = Vector2::MoveTowards(L.backHandPosition, rungPos(Count - 1), s);
    }
    const bool grounded = BOY->Its_Grund;
    for (int i = k - 2; i < k; ++i) {
        if (i < 0) continue;
        // Standing on the ground, the feet are drawn to the centre of the boy's body instead of to
        // the rungs.
        if (grounded) {
            const Vector2 centre = BOY->raycastOrigins.center;
            if (i % 2 == 0)
                L.frontIkPosition = Vector2::MoveTowards(L.frontIkPosition, centre, s);
            else
                L.bacekIkPosition = Vector2::MoveTowards(L.bacekIkPosition, centre, s);
        } else if (i % 2 == 1) {
            L.frontIkPosition = Vector2::MoveTowards(L.frontIkPosition, rungPos(i), s);
            footArrived(i, L.frontIkPosition, soundFrame1);
        } else {
            L.bacekIkPosition = Vector2::MoveTowards(L.bacekIkPosition, rungPos(i), s);
            footArrived(i, L.bacekIkPosition, soundFrame2);
        }
    }
    if (k == 0) {
        const int h = static_cast<int>(std::floor(L.StapsLast));
        for (int i = h - 1; i <= h && i <= 2; ++i) {
            if (i < 0 || i >= Count) continue;
            if (i % 2 == 1)
                L.frontHandPosition = Vector2::MoveTowards(L.frontHandPosition, rungPos(i), s);
            else
                L.backHandPosition = Vector2::MoveTowards(L.backHandPosition, rungPos(i), s);
        }
    }

    // 4. Each rung's body anchor.
    const float side = L.RightPc ? -0.35f : 0.35f;
    // Placed anew each frame from the rungs' current positions, 0.35 to the side and 1.2 below, so
    // the anchors follow a ladder that moves or a change of side.
    for (int i = 0; i < Count; ++i) {
        Transform* anchor = Ancers[static_cast<size_t>(i)].get();
        if (!anchor) continue;
        const Vector2 r = rungPos(i);
        anchor->setPosition(Vector3(r.x + side, r.y - 1.2f, 0));
    }
    auto anchorOf = [&](int i) {
        const Transform* a = Ancers[static_cast<size_t>(clampRung(i))].get();
        const Vector2 r = rungPos(i);
        return a ? flat(a->position()) : Vector2(r.x + side, r.y - 1.2f);
    };

    // 5. Body.
    const float dt = deltaTime;
    Vector2& body = L.thisPosition;
    // At the bottom the target is the stand point that bottomStandPoints chose in an earlier
    // frame.
    const Vector2 c = k != 0 ? anchorOf(k) : L.LastLadderPos;
    Vector2 aim = c;
    if (k != 0) {
        // Sways the body with the stride. With the feet 0.9 apart, o is 0.4 in size and the aim
        // shifts by 0.2: toward the rungs while climbing up, away from them otherwise. Feet closer
        // than 0.5 turn the shift round.
        const float legs = Vector2::Distance(L.frontIkPosition, L.bacekIkPosition);
        const bool down = !upIn;
        const float o = L.RightPc ? (down ? 0.5f - legs : legs - 0.5f) : (down ? legs - 0.5f : 0.5f - legs);
        aim = c + Vector2(o * 0.5f, 0);
    }
    float speed;
    if (L.climbStart) {
        // Just after mounting he is pulled in at 2 units per second (SpeedBoost 10) until he is
        // within 0.1 of the aim. After that he moves at 0.58 going up and 0.87 otherwise.
        speed = 0.2f * SpeedBoost * dt;
        if (Vector2::Distance(body, aim) < 0.1f) L.climbStart = false;
    } else {
        speed = (upIn ? SpeedBoost : SpeedBoost + 5) * 0.058f * dt;
    }
    // Both are measured before the body moves and are read by the next frame's step. They compare
    // with the anchor c, not with the swaying aim.
    L.SamePosition = std::fabs(body.y - c.y) < 0.5f;
    L.SameValue = Vector2::Distance(body, c) < 0.03f;
    body = Vector2::MoveTowards(body, aim, speed);

    // 6.
    bottomStandPoints(k, body);

    // 7. Lean.
    if (k != 0)
        L.face_right = body.x > rungPos(k).x ? -1 : 1;
    else
        L.face_right = BOY->Face_Right < 0 ? -1 : 1;
    // Picks the side from the direction top rung to rung 0. If the top leans right, that direction
    // may be 260 degrees; 360 - 260 = 100 is above 90, so RightPc is set and the body hangs left
    // of the rungs from the next frame on.
    const Vector2 along = rungPos(0) - rungPos(Count - 1);
    float a = std::atan2(along.y, along.x) * Mathf::Rad2Deg;
    if (a < 0) a += 360;
    L.RightPc = 360 - a > 90;
}

// Handles the part below the first rung. Above it, only the leg weight rises and the state is
// preset, so that a descent enters at the top stand point, number 2.
void LadderWallClimb::bottomStandPoints(int k, Vector2& body) {
    LadderInfo& L = InfoLadder;
    if (k != 0) {
        // Counts per frame, not per second: from 0 the legs reach full weight after 25 frames, and
        // the branch below takes them back at the same pace.
        if (L.Colculet < 100) L.Colculet += 4;
        setLegWeights(L.Colculet / 100);
        L.FainelPos = true;
        L.StapsLast = 2;
        return;
    }
    const Transform* a0 = Ancers.empty() ? nullptr : Ancers[0].get();
    const Vector2 r0 = rungPos(0);
    const float side = L.RightPc ? 1.0f : -1.0f;
    const Vector2 A = a0 ? flat(a0->position()) : Vector2(r0.x - side * 0.35f, r0.y - 1.2f);
    // Lowest first: StapsLast 0, 1 and 2 index these. The sideways offsets lead from the anchor
    // back toward the rung.
    const Vector2 P[3] = {Vector2(A.x + side * 0.4f, A.y - 1.25f), Vector2(A.x + side * 0.31f, A.y - 0.75f),
                          Vector2(A.x + side * 0.24f, A.y - 0.09f)};
    const int h = Mathf::Clamp(static_cast<int>(std::floor(std::fabs(L.StapsLast))), 0, 2);
    // The step changes only once the body is exactly at the current point's height, so holding a
    // direction walks through the points one by one instead of skipping to the last.
    if (body.y == P[h].y) {
        if (upInput() && L.StapsLast < 2) L.StapsLast += 1;
        if (downInput() && L.StapsLast > 0) L.StapsLast -= 1;
    }
    // Only the highest point lets Dis move on to the rungs.
    L.FainelPos = body.y == P[2].y;
    L.LastLadderPos = P[Mathf::Clamp(static_cast<int>(std::floor(std::fabs(L.StapsLast))), 0, 2)];
    const float s = SpeedBoost * 0.11f * deltaTime;
    L.frontHandPosition = Vector2::MoveTowards(L.frontHandPosition, r0, s);
    L.backHandPosition = Vector2::MoveTowards(L.backHandPosition, r0, s);
    L.frontIkPosition = Vector2::MoveTowards(L.frontIkPosition, at(FromtLagFollow.get(), L.frontIkPosition), s);
    L.bacekIkPosition = Vector2::MoveTowards(L.bacekIkPosition, at(BackLagFollow.get(), L.bacekIkPosition), s);
    if (L.Colculet > 2) L.Colculet -= 4;
    setLegWeights(L.Colculet / 100);
    if (Animator* anim = animator_.get()) anim->setFloat("Ladder", Vector2::Distance(body, rungPos(1)));
    // Pushing down on the lowest point, once he is in line with it, asks leaving to let him off in
    // this same frame.
    if (downInput() && L.StapsLast == 0) L.LastClimb = body.x == P[0].x;
}

// Drops the ladder's references only. The rest of the cleanup follows in leaving, which finds its
// latch still set.
void LadderWallClimb::leaveLadder() {
    OnLadder = false;
    InfoLadder.Parant_Transform = nullptr;
    MountPoints.clear();
    Ancers.clear();
    Count = 0;
}

void LadderWallClimb::leaving(bool grounded) {
    Play_Boy& boy = *BOY;
    LadderInfo& L = InfoLadder;
    if (OnLadder) {
        // Each way off is checked on its own: a hand-over to the ledge also starts the wait.
        if (grounded && (downInput() || movements < 0)) OnLadder = false;
        // Jumping off takes up and sideways together, on either the move or the touch input. The
        // flag set here hands the jump itself to another script.
        if (!boy.info_player.ok_jump &&
            ((boy.Move.y > 0 && boy.Move.x != 0) || (boy.OutputRightTouch.y > 0 && boy.TouchMove.x != 0))) {
            OnLadder = false;
            boy.info_player.jump_Acsess_other_script = true;
        }
        if (climb_ && climb_->Climbing_Ray_Hits && upInput()) {
            OnLadder = false;
            climb_->LadderToClimb = true;
        }
        // Handing over to the ledge, or stepping off the bottom, blocks a new mount for one
        // second.
        if ((climb_ && climb_->itsClimb) || L.LastClimb) {
            OnLadder = false;
            L.EndWaiting = true;
            // self is passed as a parameter because a coroutine keeps its parameters in its frame.
            // A captured this would belong to the temporary lambda, which is gone before the wait
            // ends.
            startSequence([](LadderWallClimb* self) -> kestrune::engine::Sequence {
                co_await kestrune::engine::WaitForSeconds{1.0};
                self->InfoLadder.EndWaiting = false;
            }(this));
        }
    }
    // Must come before the cleanup, which reads the Waiting that this call may change.
    sameLadder(grounded);
    // Runs once per ride, whichever way he came off. Legs and latches are reset at once, while a
    // set Waiting is lifted after half a second.
    if (!OnLadder && L.oneFrameFalseDataClear) {
        L.oneFrameFalseDataClear = false;
        if (L.Waiting)
            startSequence([](LadderWallClimb* self) -> kestrune::engine::Sequence {
                co_await kestrune::engine::WaitForSeconds{0.5};
                self->InfoLadder.Waiting = false;
            }(this));
        legTargetsActive(false);
        L.LastClimb = L.climbStart = false;
        L.Reset();
    }
}

// Keeps him from catching the ladder he has just left. A change of ladder clears Waiting; in the
// air the remembered ladder sets it again.
void LadderWallClimb::sameLadder(bool grounded) {
    LadderInfo& L = InfoLadder;
    if (L.Parant_Transform != L.OldTransform) {
        L.OldTransform = L.Parant_Transform;
        L.Waiting = false;
        return;
    }
    if (!L.Parant_Transform) return;
    const bool vertical = InfoLadder._Input.y != 0;
    if (!grounded) {
        L.Waiting = true;
    } else if (!vertical) {
        // Standing on the ground without vertical input forgets the ladder, so it can be mounted
        // again at once.
        L.Parant_Transform = nullptr;
        L.Waiting = false;
    }
}

// Blends AnimClimb by 10 per frame, so going from rest to the full climb value of 100 takes 10
// frames. The OnLadder flag is sent only on the first frame on the ladder and the first one off
// it, with ladderFrame as the latch.
void LadderWallClimb::animation() {
    Animator* a = animator_.get();
    LadderInfo& L = InfoLadder;
    if (OnLadder) {
        if (upInput())
            L.AnimClimb = Mathf::Min(L.AnimClimb + 10, 100.0f);
        else if (downInput())
            L.AnimClimb = Mathf::Max(L.AnimClimb - 10, -100.0f);
        else
            L.AnimClimb = Mathf::MoveTowards(L.AnimClimb, 0, 10);
        if (a) {
            a->setFloat("OnLadderClimb", L.AnimClimb);
            a->setInteger("LadderExit", Anim);
            a->setBool("LastLadder", static_cast<int>(std::floor(Dis)) == 0);
            if (!ladderFrame) a->setBool("OnLadder", true);
        }
        ladderFrame = true;
    } else if (ladderFrame) {
        ladderFrame = false;
        if (a) a->setBool("OnLadder", false);
    }
}

// Clears the touch, the counters and the sound latches, but not InfoLadder or the rung lists;
// LadderReset deals with those.
void LadderWallClimb::ResetValue() {
    triggerInputObject = nullptr;
    ladderTrigger = Jump = JumpBoolian = OnLadder = soundFrame1 = soundFrame2 = false;
    movements = Count = Index = Anim = 0;
    Dis = deltaTime = 0;
    _mountPointsZero = Vector2(0, 0);
}

// Takes him off at once, without the waits that leaving starts. ladderFrame is not touched, so the
// next animation call off the ladder still tells the animator.
void LadderWallClimb::LadderReset() {
    accessScripOnClimbFrame = false;
    linkLadderFrame(false);
    // Goes together with the call above: aiming and latch both say off, so the next mount is seen
    // as a change.
    wasOnLadder_ = false;
    legTargetsActive(false);
    InfoLadder.oneFrameFalseDataClear = InfoLadder.LastClimb = InfoLadder.climbStart = false;
    InfoLadder.Waiting = InfoLadder.EndWaiting = false;
    OnLadder = ladderTrigger = false;
    if (Play_Boy* boy = BOY.get()) boy->info_player.dontJump_call_from_odherScript = false;
    InfoLadder.Parant_Transform = nullptr;
    InfoLadder.Reset();
    InfoLadder.ResetAfterDead();
    MountPoints.clear();
    Ancers.clear();
}

// The aiming's ladder mode follows the ladder. (MovingPlatformStick.ladderPlayer and
// SlidDownPlayer.OnLadderFrame are still to follow it here.)
void LadderWallClimb::linkLadderFrame(bool on) {
    if (auto* aiming = gameObject().getComponent<IkMenagemant>()) aiming->onLadderFrame = on;
}

KESTRUNE_COMPONENT(LadderWallClimb, t) {
    KESTRUNE_FIELD(t, ladderTrigger);
    KESTRUNE_FIELD(t, triggerInputObject);
    KESTRUNE_FIELD(t, OnLadder);
    KESTRUNE_FIELD(t, SpeedBoost);
    KESTRUNE_FIELD(t, Count);
    KESTRUNE_FIELD(t, Index);
    KESTRUNE_FIELD(t, Dis);
    KESTRUNE_FIELD(t, movements);
    KESTRUNE_FIELD(t, soundFrame1);
    KESTRUNE_FIELD(t, soundFrame2);
    KESTRUNE_FIELD(t, Anim);
    KESTRUNE_FIELD(t, Jump);
    // LadderInfo::reflect leaves out Mod and the two Transform references. MountPoints and Ancers
    // are not listed here either; mount fills them from the ladder's children.
    KESTRUNE_FIELD(t, InfoLadder);
    t.method("ResetValue", &LadderWallClimb::ResetValue);
    t.method("LadderReset", &LadderWallClimb::LadderReset);
    t.method("ResetAfterDead", &LadderWallClimb::ResetAfterDead);
}

} // namespace Kestrune_456
