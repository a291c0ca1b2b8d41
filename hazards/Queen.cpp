/*
 * Runs the Queen's scripted scene as a state machine on Level, advanced in the physics step while
 * Action is set. Each stage requests an animation through Changer, and animation events answer
 * through getChanger, giftFlash and the other event methods, which lets the stage go on. The
 * stages drive the other scene components mostly by setting their flags. Once the boy's
 * TakeControleEnimey is set, steer moves her by his input instead. ResetValue rewinds the scene,
 * either to its beginning or to stage 6 if that was reached.
 */
#include "hazards/Queen.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/IKSolver2D.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/PeerLink.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/MyGameTargetFPS.h"
#include "frame/PendingPeers.h"
#include "hazards/CameraLook.h"
#include "hazards/EnemyGoingToSleep.h"
#include "hazards/FinalBattle.h"
#include "hazards/GiveHandParticle.h"
#include "hazards/ImageParticle.h"
#include "hazards/PlayerAttackAnimation.h"
#include "hazards/QueenGiveHand.h"
#include "hazards/QueenShild.h"
#include "hazards/RIP.h"
#include "hazards/ResetOrder.h"
#include "hazards/SoleTransfar.h"
#include "mechanisms/TriggerForDropDole.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::PeerLink;
using kestrune::engine::Transform;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {
const int kChangeAction = kestrune::engine::Animator::StringToHash("Change Action");
const int kSpeed = kestrune::engine::Animator::StringToHash("Speed");
const int kResetAnimation = kestrune::engine::Animator::StringToHash("Reset Animation");
constexpr Vector2 kStickStand{3015.05f, -58.53f};
constexpr Vector2 kStrikeStand{3016.57f, -58.53f};
constexpr float kStickTurn = 215.22f;
} // namespace

void Queen::onStart() { firstEnable(); }

// Returns its first argument, so callers can warn and branch in one condition. The warning key is
// built from the field and object names, not from the message, so the two uses for stickOnHand_
// share one key.
bool Queen::warnMissing(bool present, const char* field, const char* what) {
    if (present) return true;
    Log::warningOnce(std::string("Queen ") + field + " " + gameObject().name(),
                     "Queen on '" + gameObject().name() + "': field '" + field + "' is not set; " + what);
    return false;
}

// Called from onStart, the physics step and ResetValue, so whichever comes first does the setup. A
// later call must not repeat it, since it would record her current place as the start.
void Queen::firstEnable() {
    if (ready_) return;
    ready_ = true;
    transform().setLocalScale({1, 1, 1});
    Animation2D = gameObject().getComponent<kestrune::engine::Animator>();
    enemyGoingToSleep_ = gameObject().getComponent<EnemyGoingToSleep>();
    if (AccessGetScript* root = AccessGetScript::Require(*this, "Queen")) {
        Camera_ = root->Camera_;
        myGameTarget_ = root->MyGameTargetFps_;
        Boy = root->BOY;
        RIP_ = root->RIP_;
    }
    if (Play_Boy* boy = Boy.get()) {
        torchFlipHand = &boy->gameObject();
        ikPoint = boy->transform().findDeep("LightWave1");
    }
    // Her placed position has to be read before the last line moves her. From x 10 the two walk
    // targets are 9.11 and 8.41.
    const Vector3 p0 = transform().position();
    oldStartPosition = {p0.x, p0.y};
    LittleWalkPosition = {p0.x - 0.89f, p0.y};
    LittleWalkSheeldPosition = {p0.x - 1.59f, p0.y};
    frameLavel_6 = false;
    if (Level == 0) transform().setPosition({kStartX, kGroundY, 0});
}

// ---- Animation events ----

void Queen::GetAnimation(int velue) { getChanger = velue; }
// A flag, not a counter: stage 2 clears it when it counts a gift, so two events before the next
// step count as one.
void Queen::GetFlashMagic() { giftFlash = true; }

void Queen::FootsStepsSound() {
    // One of five step sounds is picked; ResetValue stops this whole range.
    if (Camera_Zoom* hub = Camera_.get()) hub->Play(world().random().RangeInclusive(138, 142));
}

void Queen::QueenBodyDropSound() {
    if (Camera_Zoom* hub = Camera_.get()) hub->Play(166);
}

void Queen::Stick_Flash() {
    kestrune::engine::Object* flash = InStickFlashEffect_.get();
    // A flash object without the StartEffect field counts as missing, the same as no object at
    // all.
    const bool charges = flash && PeerLink::find(flash, PendingPeers::StartEffect_of_InStickFlashEffect);
    // Without the charge flash nothing would ever report the blow: it comes at once instead.
    if (warnMissing(charges, "InStickFlashEffect_", "no charge flash on it; the blow follows at once")) {
        PeerLink::setField(flash, PendingPeers::StartEffect_of_InStickFlashEffect, true);
    } else {
        StickFlashForce = true;
    }
    if (Camera_Zoom* hub = Camera_.get()) {
        hub->Play(151);
        hub->EvilSpalle = true;
        hub->Acho = true;
    }
    // Tells the physics step to keep updating the flash until it reports that it is done.
    stickFlash = true;
}

void Queen::GetStickAnd(int Value) {
    Play_Boy* boy = Boy.get();
    if (!boy) return;
    // Two event values have an effect and others are ignored: 30 fires the flash effects, while 3
    // moves the boy's hand-over on, which stageStick reads as the moment to take the stick.
    if (Value == 30) {
        if (kestrune::engine::Animator* a = boy->Anim_.get()) a->setSpeed(1.0f);
        if (FinalBattle* laser = finalBattle_.get()) laser->Flash = true;
        if (MyGameTargetFPS* light = myGameTarget_.get()) light->sunPowerFlash = 1.0f;
        if (kestrune::engine::Object* stick = stickOnHand_.get()) {
            // The brightness is set first, then the smooth reset is switched on, so the glow
            // starts high.
            PeerLink::setField(stick, PendingPeers::OuterBritnuss_of_StickOnHand, 40.0);
            PeerLink::setField(stick, PendingPeers::SmoothResetOuterBritnuss_of_StickOnHand, true);
        }
        boy->BlinkPlayer = true;
        if (Camera_Zoom* hub = Camera_.get()) hub->Laser = hub->Drums = true;
    } else if (Value == 3) {
        boy->MoveForGiveStick = 3;
    }
}

void Queen::WaikUpAndGetControle() {
    if (warnMissing(static_cast<bool>(stickOnHand_), "stickOnHand_", "the stick's waking is skipped"))
        PeerLink::call(stickOnHand_.get(), PendingPeers::InvisibaleTime_of_StickOnHand);
}

// The event is only logged; no state changes.
void Queen::TakeBackStick(int value) { Log::message("Queen TakeBackStick " + std::to_string(value)); }

// ---- The step ----

void Queen::onPhysicsStep() {
    firstEnable();
    const float dt = time().fixedDeltaTime();
    if (Action) {
        // The position is read once. runStage returns where the stage wants her, but steer works
        // from the same starting point and writes the position itself, so the stage's answer is
        // dropped while the boy has control.
        const Vector3 p3 = transform().position();
        const Vector2 p{p3.x, p3.y};
        const Vector2 q = runStage(p, dt);
        Play_Boy* boy = Boy.get();
        if (boy && boy->TakeControleEnimey) {
            steer(p, dt);
        } else {
            transform().setPosition({q.x, q.y, 0});
        }
    }
    // resetSequence_ keeps it to one running timer, although animationResetAll stays set for many
    // steps.
    if (animationResetAll && !resetSequence_) {
        resetSequence_ = true;
        startSequence(animationResetLater());
    }
    if (animationResetAll && Animation2D) Animation2D->setBool(kResetAnimation, true);
    // Sent after the stage has run, so the animator receives the request made in this step.
    if (Animation2D) Animation2D->setInteger(kChangeAction, Changer);
    viewPoint(dt);
    if (stickFlash) {
        kestrune::engine::Object* flash = InStickFlashEffect_.get();
        // The charge flash reports whether it still runs through its own running flag.
        stickFlash = flash && PeerLink::call(flash, PendingPeers::UpdateMe_of_InStickFlashEffect) &&
                     PeerLink::getBool(flash, PendingPeers::StartEffect_of_InStickFlashEffect, false);
    }
}

kestrune::engine::Sequence Queen::animationResetLater() {
    co_await kestrune::engine::WaitForSeconds{2.0};
    animationResetAll = false;
    resetSequence_ = false;
    // The step only ever sets this animator flag to true, so it has to be lowered here.
    if (Animation2D) Animation2D->setBool(kResetAnimation, false);
}

// Returns the position wanted for this step. Levels without a case, such as 0 and 8, return p
// unchanged, so she stands still. Most stages share DilayTimes, which is why they set it to 0 when
// they hand over.
Vector2 Queen::runStage(Vector2 p, float dt) {
    Vector2 q = p;
    Play_Boy* boy = Boy.get();
    switch (Level) {
    case 1:
        DilayTimes += dt;
        if (DilayTimes > 1.0f) {
            Changer = 1;
            // The walk waits for the animation's answer, so she does not slide before the walking
            // clip has begun.
            if (getChanger == 1) {
                // At the speed of 0.45 set by ResetValue, a 0.02 s step moves her 0.009.
                q = Vector2::MoveTowards(p, LittleWalkPosition, speed * dt);
                if (Vector2::Distance(q, LittleWalkPosition) <= 0.05f) {
                    DilayTimes = 0;
                    Changer = getChanger = 0;
                    Level = 2;
                }
            }
        }
        break;
    case 2:
        DilayTimes += dt;
        if (DilayTimes > 1.0f) {
            Changer = 2;
            if (getChanger == 2) {
                if (QueenGiveHand* zone = queenGiveHand_.get()) zone->Startet = true;
            } else if (getChanger == 3 && giftFlash) {
                // Gifts are counted by flash events: the first five each request a particle, the
                // sixth stops the zone, and the seventh restores the boy's hand state and opens
                // stage 3.
                giftFlash = false;
                ++gift;
                if (gift <= 5) {
                    if (GiveHandParticle* e = giveHandParticle_.get()) e->Create = true;
                } else if (gift == 6) {
                    if (QueenGiveHand* zone = queenGiveHand_.get()) zone->Startet = false;
                } else if (gift <= 8) {
                    if (boy) boy->HandBrock = false;
                    DilayTimes = 0;
                    Changer = 4;
                    getChanger = 0;
                    Level = 3;
                }
            }
        }
        break;
    case 3:
        DilayTimes += dt;
        // Animation 4, requested at the end of stage 2, holds for these 3 s before the walk is
        // requested.
        if (DilayTimes > 3.0f) {
            Changer = 1;
            if (getChanger == 1) {
                q = Vector2::MoveTowards(p, LittleWalkSheeldPosition, speed * dt);
                if (Vector2::Distance(q, LittleWalkSheeldPosition) <= 0.05f) {
                    DilayTimes = 0;
                    Changer = 3;
                    getChanger = 0;
                    Level = 4;
                }
            }
        }
        break;
    case 4:
        stageVision(dt);
        break;
    case 5:
        DilayTimes += dt;
        if (DilayTimes > 8.0f) {
            // Swaps the boy from his broken-hand set of actions to the new-hand set before the
            // stick scene begins.
            if (boy) {
                boy->HandAnimation = 0;
                boy->AnimationMove = 0;
                boy->NormaleAct = boy->HandBrockAct = false;
                boy->NewHandAct = boy->REFRASH_ACT = true;
            }
            Changer = getChanger = 0;
            DilayTimes = DilayImage = 0;
            // Starts viewPoint moving the camera point back toward the boy.
            pointChanger = 2;
            Level = 6;
        }
        break;
    case 6:
        q = stageStick(p, dt);
        break;
    case 7:
        stageStickLeaves();
        break;
    default:
        break;
    }
    return q;
}

// Shows two images in turn on two clocks. DilayImage starts once DilayTimes has passed 2 s, so u
// runs about 2 s behind t. With S = 2 the first image opens at u = 2 and closes at 10.4, the
// second opens at 17, and the stage ends at 25.4.
void Queen::stageVision(float dt) {
    Play_Boy* boy = Boy.get();
    ImageParticle* portal = imageParticle_.get();
    const float S = ShowTheImage1;
    DilayTimes += dt;
    if (imageShowReset || DilayTimes <= 2.0f) return;
    DilayImage += dt;
    const float t = DilayTimes;
    const float u = DilayImage;
    if (!imageFrame) {
        Changer = 2;
        if (u <= S) return;
        if (!insidFrame) {
            insidFrame = true;
            if (portal) portal->PortalOpen = portal->Image1 = true;
        }
        if (boy && t > 11.0f) boy->HandAnimation = 4;
        const float target = (t > 9.0f && t < 11.0f) ? 1.0f : 0.0f;
        // Eases instead of jumping: a 0.02 s step covers 4 percent of what is left to the target.
        animationMove += (target - animationMove) * Mathf::Clamp01(2.0f * dt);
        if (boy) boy->AnimationMove = animationMove;
        if (u > S + 8.4f) {
            // Closing here leaves 6.6 s until the next opening, more than the 3 s or so the portal
            // needs to shrink. It must be fully closed by then, because it changes its image only
            // when opening from zero.
            if (portal) portal->PortalOpen = portal->Image1 = false;
            Changer = 0;
            imageFrame = true;
            if (boy) boy->HandAnimation = 0;
        }
        return;
    }
    if (u <= S) return;
    if (boy && u > S + 9.0f && u < S + 10.0f) boy->AnimationMove = 0;
    if (u > S + 12.0f) Changer = 2;
    if (u > S + 15.0f) {
        // The flag is still true from the first image, so here it means that the second one has
        // not been opened yet.
        if (insidFrame) {
            insidFrame = false;
            if (portal) {
                portal->PortalOpen = portal->image2 = true;
            }
        }
        // The stick image's hand window is fixed in time, whatever the first image's delay.
        if (boy) boy->HandAnimation = (u > 24.4f && u < 25.4f) ? 5 : 0;
    }
    if (u > S + 23.4f) {
        if (portal) portal->PortalOpen = portal->image2 = false;
        // Blocks this stage from running again until ResetValue clears it; the timer goes back to
        // 0 because stage 5 counts on it.
        imageShowReset = true;
        DilayTimes = 0;
        Level = 5;
    }
}

Vector2 Queen::stageStick(Vector2 p, float dt) {
    Vector2 q = p;
    Play_Boy* boy = Boy.get();
    // One-time setup. The flag also serves as the checkpoint that ResetValue looks at and leaves
    // set, so a replay of this stage skips the setup.
    if (!frameLavel_6) {
        if (kestrune::engine::IKSolver2D* ik = IkForBackArme.get()) {
            // The solver's target is hung on a point of the boy's body, so her arm reaches for him
            // wherever he moves; without a separate target the solver's own transform is moved.
            Transform* t = ik->target ? ik->target.get() : &ik->transform();
            if (Transform* point = ikPoint.get()) {
                t->setParent(point, true);
                t->setLocalPosition({0, 0, 0});
            }
        }
        if (warnMissing(static_cast<bool>(forDropDoleFirst), "forDropDoleFirst", "the first drop is not released"))
            if (auto* slab = forDropDoleFirst->getComponent<TriggerForDropDole>()) slab->drop = true;
        frameLavel_6 = true;
        q = kStickStand;
    }
    // The boy's MoveForGiveStick paces the hand-over: 2 makes her reach out and 3 makes her take
    // the stick. Without a boy it counts as 0 and neither happens.
    const int m = boy ? boy->MoveForGiveStick : 0;
    kestrune::engine::IKSolver2D* ik = IkForBackArme.get();
    if (m == 2) {
        Changer = 5;
        // The arm's weight rises from 0 to 1 in about a second.
        if (ikSmooth < 1.0f) ikSmooth += dt;
        if (ik) ik->weight = ikSmooth;
    } else if (ikSmooth > 0.0f && m == 3) {
        ikSmooth -= dt;
        if (ik) ik->weight = ikSmooth;
        if (!getStickFrame) {
            getStickFrame = true;
            if (warnMissing(static_cast<bool>(stickOnHand_), "stickOnHand_", "the stick does not pass into her hand"))
                PeerLink::call(stickOnHand_.get(), PendingPeers::GetHandSomeObjects_of_StickOnHand, -37.0);
            // The turn starts from the hand's present angle so that the easing has no jump.
            if (Transform* h = getHandPoint.get()) stickRotat = h->eulerAngles().z;
            Camera_Zoom* cam = Camera_.get();
            FinalBattle* laser = finalBattle_.get();
            if (cam && laser) {
                cam->EnemyAnglePoint = laser->CameraFollower;
                cam->followEnemyAnglePoint = true;
            }
        } else {
            // A 0.02 s step covers a tenth of the remaining angle: from 115.22 it goes to 125.22.
            stickRotat += (kStickTurn - stickRotat) * Mathf::Clamp01(5.0f * dt);
            if (Transform* h = getHandPoint.get()) h->setLocalEulerAngles({0, 0, stickRotat});
        }
    } else if (ikSmooth <= 0.0f && StickFlashForce) {
        if (Changer <= 5 && !blowOnce_) {
            blowOnce_ = true;
            if (boy) {
                boy->MoveForGiveStick = 4;
                boy->GetStick = false;
            }
            Transform* body = nullptr;
            if (RIP* rip = RIP_.get())
                if (rip->BoySpriteRenderer.size() > 20) body = rip->BoySpriteRenderer[20].get();
            if (!body) warnMissing(false, "RIP_", "the boy's body point (entry 20 of BoySpriteRenderer) is missing; the blow aims nowhere");
            if (FinalBattle* laser = finalBattle_.get()) {
                laser->flashhitPoint = body;
                if (kestrune::engine::Object* flash = InStickFlashEffect_.get()) laser->stickBall = &flash->transform();
            }
            soleStart = 0;
            SoleTransfar* s1 = SoleTransform1.get();
            SoleTransfar* s2 = SoleTransform2.get();
            // The first soul ends at the boy's body and the second starts from it. Both must
            // exist, because they are used as a pair.
            if (warnMissing(s1 && s2, "SoleTransform1/2", "the souls do not pass")) {
                s1->Target = body;
                s2->OrginPoint = body;
                s1->distanceChanger = s2->distanceChanger = false;
            }
            if (Camera_Zoom* cam = Camera_.get()) cam->continueBigDust = true;
            if (torchFlipHand) PeerLink::setField(torchFlipHand.get(), PendingPeers::BlockAll_of_TorchFlipHandIK, true);
        }
        Changer = 6;
        // Clamping keeps a long step from overshooting. From the stick stand the gap is 1.52, so a
        // first 0.02 s step moves her 0.152.
        q = Vector2::Lerp(p, kStrikeStand, Mathf::Clamp01(5.0f * dt));
        SoleTransfar* s1 = SoleTransform1.get();
        SoleTransfar* s2 = SoleTransform2.get();
        if (soleStart <= 9.0f) {
            soleStart += dt;
            // After 9 s the souls' distanceChanger is raised, and a following step resets their
            // positions and sets Change. soleChanger keeps that second part from repeating.
            if (soleStart >= 9.0f && s1 && s2) s1->distanceChanger = s2->distanceChanger = true;
        } else if (!soleChanger) {
            soleChanger = true;
            if (s1 && s2) {
                s1->ResetPosition();
                s2->ResetPosition();
                s1->Change = s2->Change = true;
            }
        }
    }
    return q;
}

void Queen::stageStickLeaves() {
    // Runs on the first step only; the line after this block sets Changer to 7.
    if (Changer <= 6 && !stage7Once_) {
        stage7Once_ = true;
        if (stickOnHand_) PeerLink::call(stickOnHand_.get(), PendingPeers::ResetPerant_of_StickOnHand);
        if (FinalBattle* laser = finalBattle_.get()) laser->Flash = false;
        if (Camera_Zoom* hub = Camera_.get()) hub->Laser = hub->Drums = hub->EvilSpalle = false;
    }
    Changer = 7;
    // Without the watched drop the stage would wait for ever: it goes on at once instead.
    kestrune::engine::Object* watched = forDropDole.get();
    TriggerForDropDole* slab = watched ? watched->getComponent<TriggerForDropDole>() : nullptr;
    const bool haveDrop = warnMissing(slab != nullptr, "forDropDole", "no drop trigger on it; stage 7 does not wait for the stick's drop");
    // The stage repeats until the watched trigger reports its drop, then moves to level 8, which
    // has no case in runStage.
    if (!haveDrop || slab->drop) {
        if (FinalBattle* laser = finalBattle_.get()) laser->CameraChanger = 1;
        Level = 8;
        if (Camera_Zoom* cam = Camera_.get()) cam->continueBigDust = false;
        if (stickOnHand_) PeerLink::call(stickOnHand_.get(), PendingPeers::DesableScript_of_StickOnHand, 1.0);
    }
}

// Takes the boy as present without checking, so it may be called only after the test in the
// physics step. Climbing outranks walking, and ClimbStars is cleared only by ResetValue.
void Queen::steer(Vector2 p, float dt) {
    Play_Boy* boy = Boy.get();
    if (ClimbStars) {
        if (Changer <= 8 && !climbOnce_) {
            climbOnce_ = true;
            if (EnemyGoingToSleep* sleep = enemyGoingToSleep_.get()) sleep->StartAnimation = true;
            if (CameraLook* look = CameraLook_.get()) look->CameraPos = true;
            if (FinalBattle* laser = finalBattle_.get()) laser->CameraChanger = 0;
        }
        // Zeroing the input stops the walking speed sent to the animator at the end.
        DierctX = 0;
        Changer = 9;
    } else if (StartMove) {
        float a = boy->DarectMoveX;
        // Past 26.4 units from the tomb, movement to the left is refused but movement to the right
        // still works, so she can come back.
        if (a < 0.0f && Mathf::Abs(p.x - kTombX) >= 26.4f) a = 0.0f;
        // Her speed follows the input gradually: at 10 per second, going from 0 to 1 takes five
        // steps of 0.02 s.
        DierctX = Mathf::MoveTowards(DierctX, a, 10.0f * dt);
        // A fixed step length: the Queen's steering is not scaled by the step time.
        transform().setPosition({p.x + DierctX * 0.016f, p.y, 0});
        if (a > 0.0f && !FacingRight) {
            // She is drawn facing left at scale 1, so facing right mirrors x. The flag and the
            // scale must change together.
            transform().setLocalScale({-1, 1, 1});
            FacingRight = true;
        } else if (a < 0.0f && FacingRight) {
            transform().setLocalScale({1, 1, 1});
            FacingRight = false;
        }
        // Takes effect on the next step, when the climbing branch runs first.
        if (Mathf::Abs(p.x - kTombX) <= 4.41f) ClimbStars = true;
    }
    // The sign is kept, so the animator gets a negative speed when she moves left.
    if (Animation2D) Animation2D->setFloat(kSpeed, DierctX);
}

void Queen::viewPoint(float dt) {
    Transform* point = cameraViwePoint.get();
    Camera_Zoom* cam = Camera_.get();
    if (pointChanger == 1) {
        // frame limits the camera change to the first step; later steps only slide the point. With
        // pointChanger at 0 nothing is touched.
        if (!frame) {
            frame = true;
            if (cam) {
                cam->EnemyAnglePoint = point;
                cam->followEnemyAnglePoint = true;
            }
        }
        if (point) point->setLocalPosition(Vector3::MoveTowards(point->localPosition(), {-2.8f, 2.69f, 0}, 2.0f * dt));
    } else if (pointChanger == 2) {
        // The camera is handed back only if it had been taken under pointChanger 1.
        if (frame) {
            frame = false;
            if (cam) cam->followPlayer = true;
        }
        if (point && Boy)
            point->setLocalPosition(Vector3::MoveTowards(point->localPosition(), Boy->transform().position(), 2.0f * dt));
    }
}

void Queen::ResetValue() {
    firstEnable();
    if (GiveHandParticle* e = giveHandParticle_.get()) e->ResetScript();
    StickFlashForce = ClimbStars = StartMove = false;
    // Before stage 6 the scene goes back to idle at her recorded start; from stage 6 on, it
    // resumes there with Action already set.
    if (frameLavel_6) {
        Level = 6;
        Action = true;
    } else {
        Level = 0;
        Action = false;
        transform().setPosition({oldStartPosition.x, oldStartPosition.y, 0});
    }
    speed = 0.45f;
    // The portal and the zone get a request flag, which the portal acts on in its own next frame.
    if (ImageParticle* portal = imageParticle_.get()) portal->Reset = true;
    if (QueenGiveHand* zone = queenGiveHand_.get()) zone->Reset = true;
    if (EnemyGoingToSleep* sleep = enemyGoingToSleep_.get()) sleep->ScriptReset();
    Camera_Zoom* cam = Camera_.get();
    if (cam) cam->DustReset();
    if (Transform* point = cameraViwePoint.get()) point->setLocalPosition({-9.67f, 0.77f, 0});
    if (Transform* h = getHandPoint.get()) h->setLocalEulerAngles({0, 0, -231.81f});
    pointChanger = 0;
    frame = false;
    // The solver's weight and ikSmooth, cleared further down, must both be 0, or the next ramp
    // would begin with a jump.
    if (kestrune::engine::IKSolver2D* ik = IkForBackArme.get()) ik->weight = 0;
    DilayTimes = DilayImage = 0;
    imageShowReset = false;
    animationMove = 0;
    Changer = getChanger = gift = 0;
    giftFlash = imageFrame = insidFrame = getStickFrame = false;
    ikSmooth = stickRotat = soleStart = 0;
    soleChanger = FacingRight = false;
    // These guards have to be cleared with the counters, or the blow, the stick's leaving and the
    // climb would skip their one-time work on a replay.
    blowOnce_ = stage7Once_ = climbOnce_ = false;
    if (QueenShild* shield = queenShild_.get()) shield->Reeet = true;
    if (PlayerAttackAnimation* walk = attackAnimationPosition.get()) walk->ResetValues();
    if (cam) cam->followPlayer = true;
    if (Play_Boy* boy = Boy.get()) {
        boy->AnimationMove = 0;
        boy->HandAnimation = 0;
    }
    // The next physics step picks this up and holds the animator's reset flag for 2 s.
    animationResetAll = true;
    for (SoleTransfar* s : {SoleTransform1.get(), SoleTransform2.get()})
        if (s) s->ResetScript();
    if (cam) {
        cam->Stop(151);
        cam->EvilSpalle = cam->Acho = false;
        // Covers the five step sounds and also 143.
        for (int i = 138; i <= 143; ++i) cam->Stop(i);
        cam->Stop(166);
        cam->Laser = cam->Drums = false;
    }
    if (InStickFlashEffect_) PeerLink::call(InStickFlashEffect_.get(), PendingPeers::ScripReset_of_InStickFlashEffect);
    if (FinalBattle* laser = finalBattle_.get()) laser->ResetValue();
    ResetQueenAfterGetStick = false;
    // Matches FacingRight, set to false above.
    transform().setLocalScale({1, 1, 1});
}

// Fields are bound under their own names, and the methods below under strings that have to stay
// the same if a method is renamed, because callers that look one up by name use the string.
KESTRUNE_COMPONENT(Queen, t) {
    KESTRUNE_RESET_ORDER(Queen);
    KESTRUNE_FIELD(t, queenShild_);
    KESTRUNE_FIELD(t, CameraLook_);
    KESTRUNE_FIELD(t, imageParticle_);
    KESTRUNE_FIELD(t, finalBattle_);
    KESTRUNE_FIELD(t, stickOnHand_);
    KESTRUNE_FIELD(t, InStickFlashEffect_);
    KESTRUNE_FIELD(t, giveHandParticle_);
    KESTRUNE_FIELD(t, queenGiveHand_);
    KESTRUNE_FIELD(t, attackAnimationPosition);
    KESTRUNE_FIELD(t, SoleTransform1);
    KESTRUNE_FIELD(t, SoleTransform2);
    KESTRUNE_FIELD(t, forDropDoleFirst);
    KESTRUNE_FIELD(t, forDropDole);
    KESTRUNE_FIELD(t, getHandPoint);
    KESTRUNE_FIELD(t, cameraViwePoint);
    KESTRUNE_FIELD(t, IkForBackArme);
    KESTRUNE_FIELD(t, ShowTheImage1);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, Level);
    KESTRUNE_FIELD(t, Action);
    KESTRUNE_FIELD(t, DilayTimes);
    KESTRUNE_FIELD(t, DilayImage);
    KESTRUNE_FIELD(t, Changer);
    KESTRUNE_FIELD(t, getChanger);
    KESTRUNE_FIELD(t, gift);
    KESTRUNE_FIELD(t, giftFlash);
    KESTRUNE_FIELD(t, imageFrame);
    KESTRUNE_FIELD(t, insidFrame);
    KESTRUNE_FIELD(t, imageShowReset);
    KESTRUNE_FIELD(t, animationMove);
    KESTRUNE_FIELD(t, frameLavel_6);
    KESTRUNE_FIELD(t, ikSmooth);
    KESTRUNE_FIELD(t, getStickFrame);
    KESTRUNE_FIELD(t, stickRotat);
    KESTRUNE_FIELD(t, soleStart);
    KESTRUNE_FIELD(t, soleChanger);
    KESTRUNE_FIELD(t, FacingRight);
    KESTRUNE_FIELD(t, DierctX);
    KESTRUNE_FIELD(t, pointChanger);
    KESTRUNE_FIELD(t, frame);
    KESTRUNE_FIELD(t, stickFlash);
    KESTRUNE_FIELD(t, animationResetAll);
    KESTRUNE_FIELD(t, StickFlashForce);
    KESTRUNE_FIELD(t, StartMove);
    KESTRUNE_FIELD(t, ClimbStars);
    KESTRUNE_FIELD(t, ResetQueenAfterGetStick);
    t.method("ResetValue", &Queen::ResetValue);
    t.method("GetAnimation", &Queen::GetAnimation);
    t.method("GetFlashMagic", &Queen::GetFlashMagic);
    t.method("FootsStepsSound", &Queen::FootsStepsSound);
    t.method("QueenBodyDropSound", &Queen::QueenBodyDropSound);
    t.method("Stick_Flash", &Queen::Stick_Flash);
    t.method("GetStickAnd", &Queen::GetStickAnd);
    t.method("WaikUpAndGetControle", &Queen::WaikUpAndGetControle);
    t.method("TakeBackStick", &Queen::TakeBackStick);
}

} // namespace Kestrune_456
