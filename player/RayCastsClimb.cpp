/*
 * Runs the boy's corner climb one step at a time: IN_Climbing takes the inputs, frameStep reads
 * the position into thisPosition, works on it and writes it back at the end, and sendAnimation
 * passes the result to the animator. Within a step, detection decides whether the corner in
 * hitTransform can be taken and sets NumOfClimb, climbSystem turns that into moveUp or moveDown,
 * and climbMotion moves the boy past the edge until endUp or endDown ends the climb. A scripted
 * crawl along fixed points shares the same step. Info_CLIMB carries state between steps, so the
 * order inside frameStep matters.
 */
#include "player/RayCastsClimb.h"

#include "mechanisms/ClimbWallSwitch.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/Camera_Zoom.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "hazards/RIP.h"
#include "player/IkMenagemant.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

using kestrune::engine::Animator;
using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::Object;
using kestrune::engine::Physics2D;
using kestrune::engine::Quaternion;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {
// Drops z, since the climb is worked out in the plane; frameStep writes z back as 0.
Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
} // namespace

// World positions of the crawl, running from x 2945.08 down to 2941.2, so the boy moves toward
// smaller x. The array is built on the first call and shared after that; handBrokenStep takes its
// own copy. PositionChanger indexes it and must stay within 0 to 14.
const std::array<Vector2, 15>& RayCastsClimb::HandBrockPath() {
    static const std::array<Vector2, 15> path = {
        Vector2(2945.08f, -84.336f),  Vector2(2944.69f, -84.352f),    Vector2(2944.11f, -84.478f),
        Vector2(2943.68f, -84.684f),  Vector2(2942.89f, -85.35f),     Vector2(2942.469f, -85.77656f),
        Vector2(2942.34f, -85.84f),   Vector2(2942.097f, -85.765f),   Vector2(2941.91f, -85.69f),
        Vector2(2941.702f, -85.80211f), Vector2(2941.63f, -85.833f),  Vector2(2941.485f, -85.833f),
        Vector2(2941.38f, -85.833f),  Vector2(2941.218f, -85.833f),   Vector2(2941.2f, -85.833f)};
    return path;
}

// The parameter names are hashed once so that sendAnimation does no string work per step. The
// spelling, spaces included, is the key and has to match the animator's parameters.
void RayCastsClimb::onCreate() {
    hashFalse_ = Animator::StringToHash("Its CLIMB False");
    hashClimb_ = Animator::StringToHash("Its CLIMB");
    hashHitWall_ = Animator::StringToHash("Climb_Hit_Wall");
    hashChange_ = Animator::StringToHash("Its CLIMB CHEANGE");
    hashHeight_ = Animator::StringToHash("Its CLIMB HIGHT");
    hashFloat_ = Animator::StringToHash("Its CLIMB Float");
    hashDance_ = Animator::StringToHash("Its CLIMB Dance");
    hashSwitch_ = Animator::StringToHash("Its CLIMB Switch");
    hashSwitchIn_ = Animator::StringToHash("Its CLIMB Switch in");
    hashHandBrock_ = Animator::StringToHash("Its Hand Brockend Animation");
}

void RayCastsClimb::onStart() { lookUp(); }

// Called from onStart and again from IN_Climbing, so the links exist even if another component
// drives the climb before this one has started. looked_ makes it run once: a Play_Boy added later
// is not found, and the warning appears a single time.
void RayCastsClimb::lookUp() {
    if (looked_) return;
    looked_ = true;
    minitsTime = 5;
    Object& o = gameObject();
    if (!BOY) BOY = o.getComponent<Play_Boy>();
    if (!animator_) animator_ = o.getComponent<Animator>();
    if (!rip_) rip_ = o.getComponent<RIP>();
    if (!sound_) sound_ = world().findFirst<Camera_Zoom>();
    if (!BOY)
        Log::warning("RayCastsClimb on '" + o.name() + "': no Play_Boy on the same object; the boy cannot climb");
}

// The cast cuts off the fraction: a scale of 1 or -1 gives the facing, while 0.9 would give 0,
// which is no side.
int RayCastsClimb::ownFacing() const { return static_cast<int>(transform().localScale().x); }
bool RayCastsClimb::grounded() const { return BOY && BOY->Its_Grund; }
void RayCastsClimb::playSound(int n) {
    if (Camera_Zoom* hub = sound_.get()) hub->Play(n);
}

// ---------------------------------------------------------------------------------------------

void RayCastsClimb::IN_Climbing(bool OnSuperMan, float inputUpDown, float inputLeftRight, bool ladder) {
    // The order counts. A pending crawl reset must run before frameStep looks at
    // handBrockAnimation, and the animator is fed last so that it gets the values of this step.
    // Without a Play_Boy nothing below runs, which is what lets frameStep and endDown dereference
    // BOY directly.
    lookUp();
    if (!BOY) return;
    onLadder = ladder;
    if (resetHandBrock) {
        resetHandBrock = false;
        ResetHandBrock();
    }
    Info_CLIMB.inputUpDown = inputUpDown;
    Info_CLIMB.inputLeftRight = inputLeftRight;
    frameStep(OnSuperMan);
    sendAnimation();
}

// wasSet tells a reference that was filled and then lost its object from one that was never
// filled. Testing it on up_ alone is enough, because createMarkers fills all three together.
bool RayCastsClimb::markersLost() const {
    // A marker or a marker object that went with its level piece leaves nothing to climb along.
    if (hitTransform.wasSet() && !hitTransform) return true;
    if (up_.wasSet() && (!up_ || !edge_ || !down_)) return true;
    return false;
}

// One full step. _sameHit_object is true when the corner may be taken: there is no last corner, it
// is a different one, or the boy stands on the ground. It is worked out before oldTransform is
// cleared and before any cancel, since EndOfClimb sets it to false and so keeps a climb that was
// just ended from starting again in the same step.
void RayCastsClimb::frameStep(bool onSuperMan) {
    Play_Boy& boy = *BOY;
    // 1.
    thisPosition = flat(transform().position());
    // 2.
    if (handBrockAnimation) handBrokenStep(onSuperMan);
    // 3.
    Info_CLIMB._sameHit_object = !oldTransform || oldTransform != hitTransform || boy.Its_Grund;
    // Standing on the ground frees the last corner for good: else a corner out of reach from the
    // ground (a wall top taken by a jump) could never be taken again once let go.
    if (boy.Its_Grund) oldTransform = nullptr;
    // Tested ahead of this step's probes, so it reacts to a value left from before.
    // Cant_Climb_False switches this cancel off here and in climbSystem.
    if (!Cant_Climb_False && But_Cant_Climb_Block) {
        soundFrame = 0;
        TrueOrFalse = 3;
        EndOfClimb();
    }
    // Ends the climb before a later step needs the lost object. With hitTransform gone, EndOfClimb
    // leaves oldTransform as it was.
    if (itsClimb && markersLost()) {
        TrueOrFalse = 3;
        EndOfClimb();
    }
    // Lets the same corner be taken again on a ladder. _sameHit_object is already worked out
    // above, so this takes effect in the next step.
    if (onLadder && Info_CLIMB.inputUpDown > 0) oldTransform = nullptr;
    // 4.
    bodyRotation();
    // 5.
    Climbing_Ray_Hits = false;
    ClearProbeFlags();
    // 6.
    if (ResetClimb) {
        // A one-shot request. itsClimb is lowered before EndOfClimb is called, so that call skips
        // its climb-only part: the corner is not remembered in oldTransform and the last auto-walk
        // is not started.
        ResetClimb = false;
        itsClimb = false;
        hitTransform = nullptr;
        climbingOnBox = false;
        TrueOrFalse = 5;
        Info_CLIMB.ResetAfterDead();
        Info_CLIMB.moveUp = Info_CLIMB.moveDown = Info_CLIMB.endOfEdge = Info_CLIMB.firstPositionClimb = false;
        Info_CLIMB.edgeChanger = 1;
        Info_CLIMB.facingGear = 0;
        Info_CLIMB.AnimationFloatDancing = Info_CLIMB.direction = 0;
        Info_CLIMB.DansingAnimation_false = false;
        EndOfClimb();
    }
    // 7.
    if (AtouClimb) Info_CLIMB.inputUpDown = 1;
    // 8.
    if (itsTrigger && !itsClimb) detection();
    // 9.
    if (NumOfClimb >= 3) Climbing_Ray_Hits = false;
    // 10.
    if (itsClimb) {
        // Read again in each step of the climb, so the boy follows a marker that moves with its
        // platform.
        if (Transform* marker = hitTransform.get()) HitPosition = flat(marker->position());
    }
    // Acts only when itsClimb has changed. climbSystem runs after this point, so a climb that
    // starts or ends there reaches the boy and the aiming in the next step.
    if (itsClimb != onPlayerClimbFrame) {
        onPlayerClimbFrame = itsClimb;
        boy.onClimb = itsClimb;
        linkClimbFrame(itsClimb);
        if (itsClimb) {
            climbLissind = true;
        } else {
            getDistance = 0;
            // climbLissind stays raised for half a second after the climb. The object is passed as
            // a parameter and not captured, because the lambda is a temporary that is gone when
            // the sequence resumes, while parameters are kept in the coroutine's own frame.
            startSequence([](RayCastsClimb* self) -> kestrune::engine::Sequence {
                co_await kestrune::engine::WaitForSeconds{0.5};
                self->climbLissind = false;
            }(this));
        }
    }
    // 11.
    climbSystem();
    // 12.
    transform().setPosition(Vector3(thisPosition.x, thisPosition.y, 0));
}

// Runs only while a trigger is held and no climb is on. It probes the corner, decides whether it
// is usable, and matches triggerNumber with the boy's state and inputs to choose NumOfClimb, which
// climbSystem reads later in the same step. Without a marker it returns early and leaves the flags
// at its end untouched.
void RayCastsClimb::detection() {
    Play_Boy& boy = *BOY;
    Climb_Infos& c = Info_CLIMB;
    ResetAKClimb = false;
    Transform* marker = hitTransform.get();
    if (!marker) return;
    // 1. A marker on a turnable gear forces the side. Whether the marker is on a gear is decided
    // anew for each marker: kept from an earlier gear, it would let covered corners be taken.
    gearClimb = false;
    // All three levels must be there: the marker, its parent named "gear", and a grandparent whose
    // x scale gives the side. If one is missing, gearClimb stays false.
    if (Transform* parent = marker->parent())
        if (parent->gameObject().name() == "gear")
            if (Transform* grand = parent->parent()) {
                c.facingGear = static_cast<int>(grand->localScale().x);
                gearClimb = true;
            }
    // 2.
    HitPosition = flat(marker->position());
    RayPoints(HitPosition, c.facingGear, ownFacing(), collisionMask);
    c._angleFalse = WallAngleChack(HitPosition, collisionMask);
    // 3.
    if (boy.Its_Grund || c.inputUpDown >= 0) downClimbfalseDontUpClimb = false;
    // 4.
    bool usable = !But_Cant_Climb_Block && !topRight_topLeft_HIT && (!But_Cant_Climb || gearClimb);
    // For the lever this rule replaces the one above: the boy must be off the ground, and
    // But_Cant_Climb no longer counts.
    if (ClimbSwitchEnable) usable = !boy.Its_Grund && !But_Cant_Climb_Block && !topRight_topLeft_HIT;
    // 5.
    if (usable) {
        c.climbDance = false;
        c.DansingAnimation = 0;
        // On a ladder this lets climbSystem start upward at once, even without up input or with
        // But_Cant_Climb set.
        c._acsessClimb = onLadder;
        if (!c._angleFalse && c._sameHit_object) {
            createMarkers();
            const int F = boy.Face_Right;
            const int f = facingClimb;
            const float LR = c.inputLeftRight;
            const bool ground = boy.Its_Grund;
            const bool up = boy.AutoMove || c.inputUpDown > 0;
            const bool free = !linkCrouched();
            const bool facing = (f > 0 && F > 0) || (f < 0 && F < 0);
            // Starts from climbingOnBox, which alone is enough. With f and F both 1, an input of 0
            // or 0.5 counts as toward the wall, while -0.5 counts only with LadderToClimb or
            // climbingOnBox.
            bool toward = climbingOnBox;
            if (f > 0 && F > 0) toward = LR >= 0 || LadderToClimb || climbingOnBox;
            if (f < 0 && F < 0) toward = LR <= 0 || LadderToClimb || climbingOnBox;
            // In the air no up input is needed: facing the wall with no sideways input gives true.
            // On the ground the same boy also needs up input or AutoMove.
            const bool hand = facing && toward && (!ground || up) && free && !Cant_Climb && !downClimbfalseDontUpClimb;
            // In the air this is true at once, with no test of facing. On the ground it takes up
            // input, AutoMove or a push toward the matching bottom side, and neither crouching nor
            // climbingOnBox.
            const bool body = !ground || (((BottumLeft && LR < 0 && F < 0) || (BottumRight && LR > 0 && F > 0) || up) &&
                                          free && !climbingOnBox);
            const bool foot = ground && c.inputUpDown < 0 && !c._waitForDownClimb;
            // With no match NumOfClimb keeps its value. The preparation below runs either way, so
            // the markers may exist for several steps before a climb starts.
            if (triggerNumber == 1 && hand) NumOfClimb = 1;
            else if (triggerNumber == 2 && hand) NumOfClimb = 2;
            else if (triggerNumber == 3 && body) NumOfClimb = 3;
            else if (triggerNumber == 4 && foot) NumOfClimb = 4;
            // A request that Player_Info::Reset lowers, so it is raised again in each step in
            // which the corner is offered. Trigger 4 is left out.
            if (triggerNumber != 4) boy.info_player.dontJump_call_from_odherScript = true;
            minitsFrame = true;
            c._oneFrame_bool = false;
            minitsTime = 3;
            // TrueOrFalse is set to 0, 1, 3, 4 or 5 in this code, so 100 differs from each of them
            // and makes sendAnimation send the next value even if it equals the last one sent.
            animFrame = 100;
            // Saved as a pair and not touched by detection once the climb is on. climbMotion uses
            // the marker's shift since this moment to move the starting point along.
            c.BoyPosition = thisPosition;
            c.PointPosition = HitPosition;
            c.wallHitDistance = HitWallUpClimb(HitPosition, ownFacing(), collisionMask);
            LadderToClimb = false;
        }
        // Raised for a usable corner even when the wall angle or the last-corner test refused it;
        // frameStep lowers it again for NumOfClimb 3 and above.
        Climbing_Ray_Hits = true;
    }
    // 6.
    topRight_topLeft_HIT = false;
    // Both flags are lowered once used, or climbSystem would read them as a cancel of the climb
    // that was just allowed.
    But_Cant_Climb_Block = false;
}

// Starts a climb from NumOfClimb, moves it on, and handles the cancels after the motion, so a
// cancelled step still keeps the position it reached. During the hand-broken state it also sets
// SPEED at the end: 1.0 while getDistance is within 0.8 to 1.0, otherwise 1.7.
void RayCastsClimb::climbSystem() {
    Climb_Infos& c = Info_CLIMB;
    // 1. Start.
    if (!c.moveUp && !c.moveDown && c._sameHit_object) {
        if (NumOfClimb >= 1 && NumOfClimb <= 3) {
            // Example: NumOfClimb 1 with no up or down input goes to the hanging point first,
            // through moveDown and firstPositionClimb. NumOfClimb 3 with the same input goes
            // straight up, unless But_Cant_Climb is set. _acsessClimb overrules both and goes up.
            if (((NumOfClimb <= 2 && c.inputUpDown == 0) || But_Cant_Climb) && !c._acsessClimb) {
                c.moveDown = c.firstPositionClimb = c._waitForDownClimb = itsClimb = true;
            } else {
                c.moveUp = c._waitForDownClimb = itsClimb = true;
            }
        } else if (NumOfClimb == 4) {
            // Climbing down from the top leaves firstPositionClimb false, so the boy passes the
            // edge before he reaches the hanging point.
            c.moveDown = itsClimb = true;
        }
    }
    // 2.
    if (itsClimb) {
        // Probed again in each step because HitPosition may have moved.
        RayPoints(HitPosition, c.facingGear, ownFacing(), collisionMask);
        c.downPosition = DownClimbing_position(HitPosition, collisionMask);
        const Vector2 edgePoint = EdgeClimbing_position(HitPosition);
        const Vector2 upPoint = UpClimbing_position(HitPosition, collisionMask);
        // Set-up for the first step of a climb. detection and the turn upward in endDown lower the
        // flag, so each of them gets a fresh sound row and a fresh wait time.
        if (!c._oneFrame_bool) {
            soundFrame = 0;
            c._oneFrame_bool = true;
            TrueOrFalse = 0;
            if (c._waitForDownClimb) c._mTime = 0.5f;
            // A stale distance from before this climb would end its first phase at once.
            c.distance = 5;
        }
        climbMotion(upPoint, edgePoint, c.downPosition);
        if (Play_Boy* boy = BOY.get()) boy->info_player.InTuoch = true;
    } else {
        // 3.
        if (ClimbSwitchEnable) {
            ClimbSwitchEnable = false;
            c.switchAnimationIn = c.switchAnimationPlay = 0;
            // During the crawl the hold is left as it is; ResetHandBrock deals with it later.
            if (!handBrockAnimation) {
                linkIkHold(false);
                ikHolder = true;
            }
        }
        c.moveUp = c.moveDown = c.endOfEdge = c.firstPositionClimb = c.DansingAnimation_false = false;
        c.edgeChanger = 1;
        c.facingGear = 0;
        c.AnimationFloatDancing = c.direction = 0;
        // The half second set at the start of the climb runs down only after the climb has ended.
        // Until it is over, detection refuses a climb down from the ground.
        if (c._waitForDownClimb) {
            if (c._mTime > 0)
                c._mTime -= time().deltaTime();
            else
                c._waitForDownClimb = false;
        }
    }
    // 4. Cancels.
    if (topRight_topLeft_HIT) {
        TrueOrFalse = 3;
        EndOfClimb();
    }
    if (falseClimb) {
        falseClimb = false;
        TrueOrFalse = 3;
        EndOfClimb();
    }
    if (But_Cant_Climb_Block && !Cant_Climb_False) {
        TrueOrFalse = 3;
        EndOfClimb();
    }
    // 5.
    if (handBrock) SPEED = (getDistance >= 0.8f && getDistance <= 1.0f) ? 1.0f : 1.7f;
}

// Gives the point that lies direction units from a on the way to b. From (0, 0) to (0, 2), a
// direction of 0.5 gives (0, 0.5) and 2.3 gives b. The zero-length case returns early to avoid
// dividing by 0, and returning b itself lets the caller compare for arrival.
Vector2 RayCastsClimb::segment(Vector2 a, Vector2 b) const {
    const float len = Vector2::Distance(a, b);
    const float dir = Info_CLIMB.direction;
    if (len == 0 || dir >= len) return b;
    return a + (b - a) * (dir / len);
}

// Moves the boy in two phases, to the edge and then on to the target, or straight to the hanging
// point at the start of a hang. Exactly one of moveUp and moveDown must be set. getDistance is
// signed: positive below the edge, negative above it. That sign selects endUp or endDown near the
// end.
void RayCastsClimb::climbMotion(Vector2 upPoint, Vector2 edgePoint, Vector2 downPoint) {
    Climb_Infos& c = Info_CLIMB;
    if (c.moveUp == c.moveDown) return;
    const float dt = time().deltaTime();
    // 1.
    c.climbChanger = (c.moveUp || c.firstPositionClimb) ? -1 : 1;
    Transform* upT = up_.get();
    Transform* edgeT = edge_.get();
    Transform* downT = down_.get();
    if (!upT || !edgeT || !downT) return;
    upT->setPosition(Vector3(upPoint.x, upPoint.y, 0));
    edgeT->setPosition(Vector3(edgePoint.x, edgePoint.y, 0));
    downT->setPosition(Vector3(downPoint.x, downPoint.y, 0));
    const Vector2 up = flat(upT->position());
    const Vector2 edge = flat(edgeT->position());
    const Vector2 down = flat(downT->position());
    // 2.
    const Vector2 target = c.moveUp ? up : down;
    // Measured before this step's move. The later test n <= 2 holds for a distance below 0.15, and
    // n == 0 below 0.05.
    const int n = static_cast<int>(std::floor(20 * Vector2::Distance(thisPosition, target)));
    const bool lever = ClimbSwitchEnable;
    const bool upInput = c.inputUpDown > 0;
    if (c.endOfEdge) {
        // 4. Phase 2: from the edge to the target.
        thisPosition = segment(edge, target);
        // Moved far away so that the 0.1 test cannot pass at once when phase 1 begins again.
        c.distance = 5;
        getDistance = Vector2::Distance(thisPosition, edge) * static_cast<float>(c.climbChanger);
    } else {
        // 5. Phase 1: to the edge, or down to the hanging point.
        Vector2 start = c.BoyPosition + (HitPosition - c.PointPosition);
        // Example: saved boy at (1, 0), saved marker at (2, 2), marker now at (2.5, 2.3) gives a
        // start of (1.5, 0.3). On the way up only the y of that is used, and x continues from
        // where the boy is.
        if (c.moveUp) start.x = thisPosition.x;
        const Vector2 end = (c.firstPositionClimb && !lever) ? down : edge;
        if (lever && c.firstPositionClimb) {
            if (upInput) {
                // zeroTime restarts the travelled length once when the pull begins; the branch
                // without up or down input restarts it once for the way back.
                if (!zeroTime) {
                    c.direction = 0;
                    zeroTime = true;
                }
                const Vector2 pull = down + Vector2(0, 0.7f);
                thisPosition = segment(down, pull);
                // The timer runs only while the boy is at the full pull of 0.7. After 0.66 seconds
                // the lever is switched, and letting go of up sets the timer back to 0. ikHolder
                // makes a change of the hold go out once and not in every step.
                if (thisPosition == pull) {
                    c.switchAnimationPlay += dt;
                    if (ikHolder) {
                        ikHolder = false;
                        linkIkHold(true);
                    }
                    if (c.switchAnimationPlay > 0.66f) linkSwitchOn();
                }
            } else {
                c.switchAnimationPlay = 0;
                if (!ikHolder) {
                    ikHolder = true;
                    linkIkHold(false);
                }
            }
        }
        if (lever) {
            c.switchAnimationIn = 1;
            if (c.inputUpDown == 0) {
                if (zeroTime) {
                    zeroTime = false;
                    c.direction = 0;
                }
                thisPosition = segment(thisPosition, down);
            }
        } else {
            thisPosition = segment(start, end);
        }
        // Compares the distance stored by the step before, since it is updated below. The step
        // that finds it under 0.1 still belongs to phase 1; phase 2 begins with the next one, from
        // length 0.
        if (c.distance < 0.1f) {
            c.direction = 0;
            c.endOfEdge = true;
            c.edgeChanger = 2;
        }
        const float d = Vector2::Distance(thisPosition, edge);
        getDistance = -d * static_cast<float>(c.climbChanger);
        c.distance = d;
        climbSounds(d);
    }
    // 6.
    const float kind = lever ? 0.4f : (c.moveDown ? 1.5f : 1.0f);
    const float slow = (getDistance > 1 && getDistance < 1.5f) ? 0.5f : 0.8f;
    // Added after the move, so it shows in the next step. With a step of 0.02 s, SPEED 5 and
    // changePlatformSpeed 1, climbing up adds 0.02 * 1.0 * 0.8 * 5 = 0.08, moving down 0.12 and
    // the lever 0.032. Between getDistance 1 and 1.5 the factor 0.8 drops to 0.5.
    c.direction += dt * kind * slow * SPEED * changePlatformSpeed;
    // 7.
    IkPosition = n == 0 ? true : c.firstPositionClimb;
    // 8.
    if (n <= 2 || lever) {
        // EndOfClimb sets getDistance to 0, so a climb that ends in endUp skips the second test
        // and reaches the third, which clears the dance. The same happens when endDown ends it.
        if (getDistance < 0) endUp();
        if (getDistance > 0) {
            endDown();
            if (!c.climbDance) wallDance();
        }
        if (getDistance == 0 && c.climbDance) {
            c.climbDance = false;
            c.DansingAnimation = 0;
        }
    }
    if (c.inputLeftRight != 0) IkPosition = false;
}

// Does nothing unless the boy is on the way up, since a climb down from the top has a negative
// distance near the start too.
void RayCastsClimb::endUp() {
    if (!Info_CLIMB.moveUp) return;
    if (BoyCallStickAnimationOn) stickAnimationOn = true;
    TrueOrFalse = 1;
    EndOfClimb();
    soundFrame = 0;
    if (Play_Boy* boy = BOY.get()) boy->lastClimbFlip = true;
}

// Called near the end of a downward move or a hang. It decides among climbing up, jumping off,
// letting go and standing on the ground; with none of them the boy goes on hanging.
void RayCastsClimb::endDown() {
    Climb_Infos& c = Info_CLIMB;
    if (!c.moveDown) return;
    Play_Boy& boy = *BOY;
    const bool upInput = c.inputUpDown > 0;
    // 1.
    if (boy.DarectMoveX != static_cast<float>(-facingClimb)) {
        // Turns the hang into an upward climb without ending it. The position pair is saved anew
        // so that phase 1 starts from here, and the cleared _oneFrame_bool makes climbSystem run
        // its first-step set-up again.
        if (upInput && !But_Cant_Climb) {
            c.edgeChanger = 0;
            NumOfClimb = 1;
            c.endOfEdge = false;
            c._waitForDownClimb = true;
            c._oneFrame_bool = false;
            c.moveUp = true;
            c.moveDown = false;
            c.direction = 0;
            c.firstPositionClimb = false;
            c.BoyPosition = thisPosition;
            c.PointPosition = HitPosition;
            downClimbfalseDontUpClimb = false;
        }
    } else if (upInput) {
        // Pushing away from the wall with up input: jump off.
        boy.info_player.jump_Acsess_other_script = true;
        TrueOrFalse = 4;
        soundFrame = 0;
        EndOfClimb();
        downClimbfalseDontUpClimb = false;
        return;
    }
    // True after the turn upward above; without this return the tests below could end the climb
    // that has just begun.
    if (!c.moveDown) return;
    // 2.
    if (c.inputUpDown < 0 || c._angleFalse) {
        // Blocks a new hand climb until the boy stands on the ground or down is released;
        // otherwise holding down would let go of the corner and grab again.
        downClimbfalseDontUpClimb = true;
        c.JumpMoveValue = true;
        EndOfClimb();
        soundFrame = 0;
        TrueOrFalse = 3;
        return;
    }
    // 3.
    if (getDistance > 0 && boy.Its_Grund) {
        EndOfClimb();
        soundFrame = 0;
        TrueOrFalse = 5;
        return;
    }
    // 4.
    if (!c.DansingAnimation_false && std::fabs(c.DansingAnimation) >= std::fabs(c.AnimationFloatDancing))
        c.DansingAnimation_false = true;
}

// Common end for climbs and cancels; it may also run with no climb on. It does not touch
// TrueOrFalse, so callers may set that before or after: 1 after climbing up, 3 for letting go, 4
// for the jump, 5 for the ground or a reset.
void RayCastsClimb::EndOfClimb() {
    Climb_Infos& c = Info_CLIMB;
    NumOfClimb = 0;
    ResetAKClimb = true;
    triggerNumber = 0;
    c.DansingAnimation_false = false;
    itsTrigger = false;
    soundFrame = 0;
    // Leaves the climb facing the pushed side: 0.3 gives 1, -0.3 gives -1, and 0 keeps the old
    // facing.
    if (BOY && c.inputLeftRight != 0) BOY->Face_Right = c.inputLeftRight > 0 ? 1 : -1;
    destroyMarkers();
    if (itsClimb) {
        if (AtouClimb) {
            linkLastAutoMove();
            if (BOY) BOY->SmoothAtouMove = 0;
            AtouClimb = false;
        }
        // Remembering the corner keeps it from being taken again at once. Standing on the ground,
        // or up input on a ladder, frees it.
        if (hitTransform) oldTransform = hitTransform;
        itsClimb = false;
    }
    c._sameHit_object = c.moveUp = c.moveDown = false;
    c.wallHitDistance = 0;
    c.climbChanger = 0;
    getDistance = 0;
    c.AnimationFloatDancing = c.switchAnimationIn = c.switchAnimationPlay = 0;
}

// Checks for room in front of the boy's upper body. At (10, 5) facing 1 the line runs from (10, 6)
// to (10.6, 6.6). climbDance is raised so that the cast is not repeated in each step of the hang.
void RayCastsClimb::wallDance() {
    const float f = static_cast<float>(facingClimb);
    const auto hit = Physics2D::Linecast(world(), thisPosition + Vector2(0, 1), thisPosition + Vector2(0.6f * f, 1.6f),
                                         collisionMask);
    Info_CLIMB.DansingAnimation = hit ? -4.0f : 6.0f;
    Info_CLIMB.climbDance = true;
}

// Plays sounds 6 to 9 in order as the edge comes nearer, at most one per step. Starting at a
// distance of 0.4, they still come one after another over four steps. At soundFrame 4 it stays
// silent until the counter is set to 0.
void RayCastsClimb::climbSounds(float d) {
    if (!sound_) return;
    if (soundFrame == 0 && d < 2) {
        playSound(6);
        soundFrame = 1;
    } else if (soundFrame == 1 && d < 1.5f) {
        playSound(7);
        soundFrame = 2;
    } else if (soundFrame == 2 && d < 1) {
        playSound(8);
        soundFrame = 3;
    } else if (soundFrame == 3 && d < 0.5f) {
        playSound(9);
        soundFrame = 4;
    }
}

// detection switches this on through minitsFrame. While hanging the body leans along the wall;
// otherwise it turns back upright until minitsTime runs out, and from then on the rotation is left
// alone.
void RayCastsClimb::bodyRotation() {
    if (!minitsFrame) return;
    const float dt = time().deltaTime();
    Transform& t = transform();
    if (itsClimb && getDistance > 0) {
        // A hanging point straight below the centre gives -90 + 90 = 0, upright; one straight to
        // the right gives 90.
        const Vector2 v = Info_CLIMB.downPosition - Ray_Info.rotation_centar;
        // The rotation about z that turns the body's downward axis (0, -1) toward v.
        const float deg = std::atan2(v.y, v.x) * Mathf::Rad2Deg + 90.0f;
        t.setRotation(Quaternion::Slerp(t.rotation(), Quaternion::Euler(0, 0, deg), 8 * dt));
        minitsTime = 3;
    } else {
        if (minitsTime >= 0)
            minitsTime -= dt;
        else
            minitsFrame = false;
        t.setRotation(Quaternion::Slerp(t.rotation(), Quaternion::identity(), 8 * dt));
    }
}

// Drives the crawl. The caller's onSuperMan being false marks the first step, which ends any climb
// and marks the boy. He then waits in place until getAnimationSignle raises animationMove, and
// follows the points until the crawl is finished.
void RayCastsClimb::handBrokenStep(bool onSuperMan) {
    Play_Boy& boy = *BOY;
    if (!onSuperMan) {
        // The first frame: the crawl owns the boy.
        EndOfClimb();
        TrueOrFalse = 0;
        boy.OnSuperMan = boy.HandBrock = true;
        AnimationForSwitchMove = 1;
        handBrock = true;
        SPEED = 2.5f;
    }
    if (!animationMove) return;
    if (!animationFrame) {
        animationPosition = HandBrockPath();
        PositionChanger = 0;
        animationFrame = true;
    }
    int& i = PositionChanger;
    const float d = Vector2::Distance(thisPosition, animationPosition[static_cast<size_t>(i)]);
    bool finished = false;
    if (i <= 13) {
        if (d <= 0.05f) {
            if (i == 13) {
                // Arriving at point 13 ends the crawl, one point short of the last.
                i = 14;
                speedArray = 0.4f;
                finished = true;
            } else {
                ++i;
            }
        }
    } else if (d <= 0.05f) {
        finished = true;
    }
    if (!finished) {
        // Units per second by point: 6 up to point 6, 3 for points 7 to 10, 2 for point 11, and 1
        // from point 12 on.
        speedArray = i >= 12 ? 1.0f : (i == 11 ? 2.0f : (i >= 7 ? 3.0f : 6.0f));
        thisPosition = Vector2::MoveTowards(thisPosition, animationPosition[static_cast<size_t>(i)],
                                            speedArray * time().deltaTime());
        return;
    }
    // Key control stays blocked after the crawl; ResetHandBrock or getAnimationClose gives it back
    // unless PlatformeBlockInput is set.
    handBrockAnimation = false;
    boy.OnSuperMan = false;
    boy.blockKeyControl = true;
}

void RayCastsClimb::sendAnimation() {
    Animator* a = animator_.get();
    if (!a) return;
    Climb_Infos& c = Info_CLIMB;
    // Sent only on a change. While animationMove is on the value is held back, and because
    // animFrame is not updated either, it goes out once animationMove falls.
    if (!animationMove && TrueOrFalse != animFrame) {
        animFrame = TrueOrFalse;
        a->setInteger(hashFalse_, TrueOrFalse);
    }
    if (itsClimb != climbSent_) {
        climbSent_ = itsClimb;
        a->setBool(hashClimb_, itsClimb);
    }
    if (itsClimb) {
        // Eases toward the value chosen by wallDance. With a step of 0.02 s a tenth of the gap is
        // closed: from 0 toward 6 it gives 0.6, then 1.14.
        c.AnimationFloatDancing += (c.DansingAnimation - c.AnimationFloatDancing) * 5 * time().deltaTime();
        a->setFloat(hashHitWall_, c.wallHitDistance);
        a->setFloat(hashChange_, static_cast<float>(c.climbChanger));
        a->setFloat(hashHeight_, static_cast<float>(NumOfClimb));
        a->setFloat(hashFloat_, getDistance);
        a->setFloat(hashDance_, c.AnimationFloatDancing);
        a->setFloat(hashSwitch_, c.switchAnimationIn);
        a->setFloat(hashSwitchIn_, c.switchAnimationPlay);
    }
    const int hand = static_cast<int>(AnimationForSwitchMove);
    if (hand != animationChanger) {
        animationChanger = hand;
        a->setInteger(hashHandBrock_, hand);
    }
}

void RayCastsClimb::createMarkers() {
    // Live markers are kept, since detection may call this in several steps for one corner. If one
    // is lost, all three are rebuilt under the current platform, or without a parent when there is
    // none. Names and slots are paired by index, so both arrays must keep the same order.
    if (!up_ || !edge_ || !down_) {
        destroyMarkers();
        Transform* platform = hitPlatform.get();
        const char* names[3] = {"up", "down", "edge"};
        Ref<Transform>* slots[3] = {&up_, &down_, &edge_};
        for (int k = 0; k < 3; ++k) {
            Object& o = world().createObject(names[k], platform);
            if (platform) o.transform().setLocalPosition(Vector3(0, 0, 0));
            *slots[k] = &o.transform();
        }
    }
    createClimbPosition = true;
    onClimbFrame = false;
}

void RayCastsClimb::destroyMarkers() {
    // An object already gone is skipped, but its slot is still emptied.
    for (Ref<Transform>* slot : {&up_, &edge_, &down_}) {
        if (Transform* t = slot->get()) world().destroy(&t->gameObject());
        *slot = nullptr;
    }
    createClimbPosition = false;
}

// ---------------------------------------------------------------------------------------------

void RayCastsClimb::ResetHandBrock() {
    handBrockAnimation = animationMove = animationFrame = handBrock = false;
    if (Play_Boy* boy = BOY.get()) {
        boy->OnSuperMan = false;
        boy->HandBrock = false;
        if (!boy->PlatformeBlockInput) boy->blockKeyControl = false;
    }
    AnimationForSwitchMove = 0;
    SPEED = 5;
    // Sets SPEED back from the crawl's values just above; the hold is released only if
    // IKBlockPlayeMove does not ask for it.
    if (!IKBlockPlayeMove) linkIkHold(false);
}

// Clears the climb without going through EndOfClimb, so the last corner in oldTransform is kept
// and no auto-walk starts. onPlayerClimbFrame is not touched either, so the next frameStep still
// notices the end of a climb and tells the boy.
void RayCastsClimb::ResetFlipRays() {
    facingClimb = 0;
    NumOfClimb = 0;
    AnimationForSwitchMove = 0;
    Climbing_Ray_Hits = ResetClimb = stickAnimationOn = BoyCallStickAnimationOn = minitsFrame = false;
    ClimbSwitchEnable = falseClimb = false;
    ClearProbeFlags();
    itsClimb = itsTrigger = climbingOnBox = AtouClimb = false;
    triggerNumber = 0;
    ikHolder = zeroTime = gearClimb = false;
    hitPlatform = nullptr;
    hitTransform = nullptr;
    wallSwitch_ = nullptr;
    minitsTime = 5;
    destroyMarkers();
}

void RayCastsClimb::ResetValue() {
    Climbing_Ray_Hits = false;
    ClearProbeFlags();
}

// Releases the waiting crawl: handBrokenStep does not move the boy before this.
void RayCastsClimb::getAnimationSignle() {
    animationMove = true;
    if (RIP* r = rip_.get()) r->SprayHandCut = true;
}

// Lowering animationFrame makes a later crawl copy the path and begin at point 0 again. Unlike
// ResetHandBrock, this leaves handBrock and SPEED as they are.
void RayCastsClimb::getAnimationClose() {
    animationMove = false;
    AnimationForSwitchMove = 0;
    animationFrame = false;
    if (Play_Boy* boy = BOY.get()) {
        boy->OnSuperMan = false;
        if (!boy->PlatformeBlockInput) boy->blockKeyControl = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Links to the boy's parts built with other work. Each one does nothing while its partner is
// absent; when the partner's class arrives, its write goes here.

// SlidDownPlayer: Sliding_->SizeBoxCollider != 0 (crouched under a low ceiling).
bool RayCastsClimb::linkCrouched() const { return false; }

// The aiming's climb mode follows the climb. (MovingPlatformStick.climbPlayer and
// SlidDownPlayer.climbFrame are still to follow it here.)
void RayCastsClimb::linkClimbFrame(bool on) {
    if (auto* aiming = gameObject().getComponent<IkMenagemant>()) aiming->onClimbFrame = on;
}

void RayCastsClimb::linkIkHold(bool hold) {
    if (auto* aiming = gameObject().getComponent<IkMenagemant>()) aiming->Hold = hold;
}

// The last auto-walk: the boy's scripted move toward the end.
void RayCastsClimb::linkLastAutoMove() {
    if (Play_Boy* boy = BOY.get()) boy->WaitForLastAtuoMove(1.5f, -0.75f, 0.95f);
}

// The climb lever is pulled.
void RayCastsClimb::linkSwitchOn() {
    if (ClimbWallSwitch* lever = wallSwitch_.get()) lever->Switch_On = true;
}

// The base's list comes first, then the fields of this class. Working members such as the three
// markers, the hashes and climbSent_ are not listed here. The methods at the end are registered by
// name, so renaming one means changing its string as well.
KESTRUNE_COMPONENT(RayCastsClimb, t) {
    t.base<FlipRaysClimbing>();
    KESTRUNE_FIELD(t, collisionMask);
    KESTRUNE_FIELD(t, SPEED);
    KESTRUNE_FIELD(t, changePlatformSpeed);
    KESTRUNE_FIELD(t, itsTrigger);
    KESTRUNE_FIELD(t, hitTransform);
    KESTRUNE_FIELD(t, triggerNumber);
    KESTRUNE_FIELD(t, climbingOnBox);
    KESTRUNE_FIELD(t, HitPosition);
    KESTRUNE_FIELD(t, thisPosition);
    KESTRUNE_FIELD(t, itsClimb);
    KESTRUNE_FIELD(t, NumOfClimb);
    KESTRUNE_FIELD(t, TrueOrFalse);
    KESTRUNE_FIELD(t, Climbing_Ray_Hits);
    KESTRUNE_FIELD(t, ResetClimb);
    KESTRUNE_FIELD(t, AtouClimb);
    KESTRUNE_FIELD(t, LadderToClimb);
    KESTRUNE_FIELD(t, onLadder);
    KESTRUNE_FIELD(t, oldTransform);
    KESTRUNE_FIELD(t, createClimbPosition);
    KESTRUNE_FIELD(t, gearClimb);
    KESTRUNE_FIELD(t, handBrockAnimation);
    KESTRUNE_FIELD(t, resetHandBrock);
    KESTRUNE_FIELD(t, handBrock);
    KESTRUNE_FIELD(t, animationMove);
    KESTRUNE_FIELD(t, animationFrame);
    KESTRUNE_FIELD(t, PositionChanger);
    KESTRUNE_FIELD(t, speedArray);
    KESTRUNE_FIELD(t, AnimationForSwitchMove);
    KESTRUNE_FIELD(t, Cant_Climb_False);
    KESTRUNE_FIELD(t, IkPosition);
    KESTRUNE_FIELD(t, IKBlockPlayeMove);
    KESTRUNE_FIELD(t, getDistance);
    KESTRUNE_FIELD(t, stickAnimationOn);
    KESTRUNE_FIELD(t, BoyCallStickAnimationOn);
    KESTRUNE_FIELD(t, climbLissind);
    KESTRUNE_FIELD(t, minitsFrame);
    KESTRUNE_STATE(t, minitsTime);
    KESTRUNE_FIELD(t, soundFrame);
    KESTRUNE_FIELD(t, downClimbfalseDontUpClimb);
    KESTRUNE_FIELD(t, Info_CLIMB);
    t.method("ResetFlipRays", &RayCastsClimb::ResetFlipRays);
    t.method("ResetValue", &RayCastsClimb::ResetValue);
    t.method("ResetAfterDead", &RayCastsClimb::ResetAfterDead);
    t.method("getAnimationSignle", &RayCastsClimb::getAnimationSignle);
    t.method("getAnimationClose", &RayCastsClimb::getAnimationClose);
}

} // namespace Kestrune_456
