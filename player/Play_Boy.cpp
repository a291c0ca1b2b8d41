/*
 * Moves the boy step by step: probes the ground, lets the ladder, climb, object and lever
 * components act, moves his box with ray casts, then works out the velocity and reads the input.
 * Moves applies the velocity left by the step before, so the order inside FixedUpdateL matters.
 * MoveInput ramps keys or drag pads into Move or TouchMove, which become info_player.Input_ and
 * from there velocity. Info_collisions carries what the rays met to the gravity, jump, facing and
 * input code. The Link functions reach the other components and tolerate a missing one.
 */
#include "player/Play_Boy.h"

#include "hazards/PlayerAttackAnimation.h"
#include "hazards/RIP.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PeerLink.h"
#include "frame/Camera_Zoom.h"
#include "frame/PendingPeers.h"
#include "frame/AudioMenager.h"
#include "player/LadderWallClimb.h"
#include "player/MovingPlatformStick.h"
#include "player/ObjectController.h"
#include "player/RayCastsClimb.h"
#include "player/SlidDownPlayer.h"
#include "player/SwitchMove.h"
#include "player/VariableJoystick.h"

namespace Kestrune_456 {

using kestrune::engine::Animator;
using kestrune::engine::Application;
using kestrune::engine::Input;
using kestrune::engine::Key;
using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::PeerLink;
using kestrune::engine::PlatformKind;
using kestrune::engine::Quaternion;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {
// Zero stays 0, so DarectMoveX and DarectMoveY can be tested against 0 for a pad at rest.
float sign0(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }
} // namespace

Play_Boy::Play_Boy() {
    GraundValue = 0.08f;
    maxSlopeAngle = 40;
    MoveSpeed = 10;
    StopSpeed = 20;
    height = 1;
}

// ---------------------------------------------------------------------------------------------
// Creation and frame update

void Play_Boy::onCreate() {
    // The boy starts switched off. While PlatformeRunning is set, onFrame does not step him, and
    // while PlatformeBlockInput is set, the code that ends a scripted scene leaves blockKeyControl
    // on.
    PlatformeRunning = true;
    PlatformeBlockInput = true;
    blockKeyControl = true;
    Raycast_BoxCollider::onCreate();
    GraundValue = 0.08f;

    // Linux, Windows and macOS desktop builds all take the desktop path: with neither flag set the
    // boy would take no input at all.
    PlatformKind platform = Application::buildPlatformKind();
    // The running application's answer wins over the build's, and enableTouch further down wins
    // over both.
    if (const Application* app = world().service<Application>()) platform = app->platformKind();
    Mobile__ = platform == PlatformKind::Mobile;
    Desktop__ = platform == PlatformKind::Desktop;

    // The neighbours must be looked up before LinkClimbSpeedFactor is called below, because that
    // link does nothing while climbs_ is empty.
    LookUpLinks();
    info_player.smooth_slope = 90;
    Angal = 0;
    Grund_Angle = 90;
    // Gravity and jump speed belong together: 5.925926 / 14.8148155 is 0.4 seconds to the top, at
    // a height of about 1.19 units. Changing either one alone changes both the time and the height
    // of the jump.
    gravity = -14.8148155f;
    maxJumpVelocity = 5.925926f;
    Face_Right = 1;
    bodySlinWith = 0.27f;
    info_player.jump_finish_run_or_stand_int = 0;
    info_player.jump_finish_idle_or_slope = -1;
    Info_collisions.resetNewPos = true;
    maxSlopeAngle = 40;
    AnimationInt();

    if (enableTouch) {
        Mobile__ = true;
        Desktop__ = false;
    }
    if (Mobile__) {
        MoveSpeed = 20;
        StopSpeed = 15;
        LinkClimbSpeedFactor(1.2f);
    } else if (Desktop__) {
        MoveSpeed = 20;
        StopSpeed = 16;
        LinkClimbSpeedFactor(1.2f);
    }
    animationHandBrock = 0;
    inTimeJumb = 0.1f;
}

void Play_Boy::onFrame() {
    if (!PlatformeRunning) FixedUpdateL();
    // One write to the mixer per change of AudioPlay seen at a frame boundary.
    if (AudioPlay != soundFrame_) {
        soundFrame_ = AudioPlay;
        LinkMasterAudio(AudioPlay);
    }
}

const Input* Play_Boy::input() const { return world().service<Input>(); }

// Reads the raw value, not the ramped one, so it drops to zero as soon as the key or pad is read
// as released, while Move or TouchMove may still be running out.
bool Play_Boy::horizontalInput() const {
    return (Mobile__ ? Info_Move.getScriptTouchLeft.x : Info_Move.getAxisRawKeys.x) != 0;
}

float Play_Boy::DarectMove(float value) { return sign0(value); }

// ---------------------------------------------------------------------------------------------
// The boy step

void Play_Boy::FixedUpdateL() {
    // Without its box the body has no ray origins (the creation step said so); nothing moves.
    if (!colliders) return;
    const float dt = time().deltaTime();

    // 1.
    info_player.ResetFirstUpdate();
    // The ray origins are taken from the present box first, since the ground probes, the component
    // steps and Moves below start from them.
    UpdateRaycastOrigins(true);

    // 2. Partial reset requested by the last walk.
    if (ResetStable) {
        AutoMove = StickGive = false;
        if (RayCastsClimb* c = climbs_.get()) c->AtouClimb = false;
        MoveForGiveStick = 0;
        FaceToQueenFirstStep = FirstHitHandAnimation = false;
        changer = 0;
        SmoothAtouMove = MoveGuvingStick = 0;
        AnimationStart = false;
        playerAttack_ = Ref<PlayerAttackAnimation>();
        HandAnimation = 0;
        HandBrock = HandBrockNewHand = MagicArme = GetStick = StickAnimationFalse = OnSuperMan = false;
        if (!PlatformeBlockInput) blockKeyControl = false;
        IK_Block = GetStick_AinmationOn = AnimationChanger = GetLihgtControle = GetStickAnimation = false;
        FlashEffects = BlinkPlayer = false;
        AnimationMove = 0;
        littleMoveBack = false;
        ResetFroDefoalt = true;
        ResetStable = false;
    }

    // 3. Pending hand-state change.
    if (REFRASH_ACT) {
        ActRefrash();
        REFRASH_ACT = false;
    }

    // 4. Ground probes, then the ground test under the feet.
    Slope_Angle();
    // Its_Grund comes from this overlap and not from the motion rays, so it can differ from
    // Info_collisions.below, which Moves sets. The jump test relies on the first, the landing code
    // on the second.
    Its_Grund = OverlapBox(raycastOrigins.center, Vector2(0.3f, GraundValue), 0, collisionMask);
    if (!Its_Grund) BrokeGroundHit = true;

    // 5.
    if (!Strack_In_The_Wall_Player && !GetStickAnimation) {
        Input_Keys();
        LinkAiming();
        if (!OnSuperMan) {
            Stairs();
            if (!OnSuperMan) {
                if (wallHitTrigger && Sliding_smooth) {
                    // wallHitFloat walks between 0 and 20, one per step, and the animator gets a
                    // tenth of it, so the pose blends from 0 to 2 over 20 steps instead of
                    // snapping.
                    if (wallHitFloat > 0) {
                        wallHitFloat -= 1;
                        SetAnimFloat(wallHitFloatHash_, wallHitFloat * 0.1f);
                    }
                } else if (wallHitFloat < 20) {
                    wallHitFloat += 1;
                    SetAnimFloat(wallHitFloatHash_, wallHitFloat * 0.1f);
                }
            }
        }
        Sliding_PlayerSpeed = LinkHeadRoom();
        LinkClimbing();
        LinkObjects();
        if (!OnSuperMan) onLadder = LinkLadder();
        if (!BoxHit && !PauseGame) onGear = LinkLevers();

        if (!OnSuperMan) {
            // Moves applies the velocity left by the previous step, Control_Gravity reads the
            // contacts just found, and CalculateVelocity prepares the next step. In another order
            // a landing would be graded and damped from contacts that are one step old.
            Moves(velocity * dt, info_player.Input_, false);
            if (OnSuperMan) {
                velocity = TouchMove = Move = info_player.Input_ = Vector2(0, 0);
            } else {
                Control_Gravity();
                CalculateVelocity();
            }
        } else {
            // Speed and ramps are dropped while he is held, so he does not shoot off with old
            // input when control comes back.
            velocity = TouchMove = Move = info_player.Input_ = Vector2(0, 0);
        }

        if (Its_Grund) {
            SlidingStones();
            if (withMovengPlatfomJumpDesable) {
                withMovengPlatfomJumpDesable = false;
                LinkPlatformJumpBlock(false);
            }
            HandTarget();
            // The riding component hears about the ground only when the state changes;
            // graundFrame_ remembers what it was told last.
            if (!graundFrame_) {
                graundFrame_ = true;
                LinkPlatformGrounded(true);
            }
            if (JumpForce) {
                if (jumpForceTime > 1)
                    jumpForceTime -= dt;
                else
                    JumpForce = false;
            }
        } else if (graundFrame_) {
            graundFrame_ = false;
            LinkPlatformGrounded(false);
        }
    }

    // 6.-8. Stick and light sequence hooks.
    StickHooks();

    // 9.
    Animation_Value();

    // 10.
    if (!Strack_In_The_Wall_Player && !blockKeyControl) MoveInput();

    // 11.
    Reset_End_of_Script();
    info_player.Reset();
}

void Play_Boy::Input_Keys() {
    // Sums up whether anything is pressed at all, which the landing code uses to break off the
    // landing pose. The right pad counts sideways in both directions but vertically only upward.
    info_player.All_Kyes_True =
        DarectMoveX != 0 || OutputRightTouch.x != 0 || OutputRightTouch.y > 0 || ContolKye;
    if (onLadder && info_player.ok_jump && OutputRightTouch.y + Move.y == 0) info_player.ok_jump = false;
}

// Repeats the ground test of the step for a caller that needs a fresh Its_Grund. It uses the ray
// origins as they are, so after a move these must be updated first.
void Play_Boy::Grund_Check_Input() {
    Its_Grund = OverlapBox(raycastOrigins.center, Vector2(0.3f, GraundValue), 0, collisionMask);
}

// Walking for more than a second on ground at least as steep as maxSlopeAngle creates stones.
// slidStoneFrame counts 0, 1, 2, so at most two come before a flatter slope resets both counters.
// Standing still restarts the second. With an empty slideObject name nothing is created, but the
// count is still used up.
void Play_Boy::SlidingStones() {
    if (SlideBlockFrame) return;
    if (AngleForSlidingStones >= maxSlopeAngle) {
        if (Move.x + TouchMove.x != 0) {
            if (slidTime <= 1) slidTime += time().deltaTime();
            if (slidTime > 1 && slidStoneFrame <= 1) {
                if (!slideObject.name.empty()) {
                    if (auto* stone = world().instantiate(slideObject.name, transform().position(), Quaternion()))
                        getObject.emplace_back(&stone->transform());
                }
                slidStoneFrame += 1;
            }
        } else {
            slidTime = 0;
        }
    } else if (slidStoneFrame != 0) {
        slidStoneFrame = 0;
        slidTime = 0;
    }
}

void Play_Boy::HandTarget() {
    const int moving = velocity.x != 0 ? 1 : 0;
    // The hand target is written only when walking starts or stops; handObFrame_ holds the state
    // of the last change.
    if (moving == handObFrame_) return;
    handObFrame_ = moving;
    auto* hand = hand_OB_IK.get();
    if (!hand) return;
    if (moving)
        hand->setLocalPosition(GetStick ? Vector3(0.15f, -0.43f, 0) : Vector3(0.44f, -0.43f, 0));
    else
        hand->setLocalPosition(GetStick ? Vector3(0.1f, -0.43f, 0) : Vector3(0.22f, -0.44f, 0));
}

// The order inside the first test matters: LinkStickAnimationStarted also asks the climbing
// component for the clip, so it may run only while GetStick_AinmationOn is set. Once the clip
// runs, GetStickAnimation shuts off the main part of the step, and the translation in Moves, until
// AnimationChanger or StickAnimationFalse ends it.
void Play_Boy::StickHooks() {
    // Stick pick-up: the climbing component runs the clip; once it has started, the boy is held.
    if (GetStick_AinmationOn && LinkStickAnimationStarted()) {
        GetStickAnimation = OnSuperMan = blockKeyControl = true;
        GetStick_AinmationOn = false;
        LinkRidingPaused(true);
        changer = 1;
    }
    // Get-light: stop on the ground, then walk to the light.
    if (GetLight && Its_Grund && !StartGetLightPlay) {
        OnSuperMan = blockKeyControl = StartGetLightPlay = true;
    }
    if (MoveGetLight) {
        OnSuperMan = false;
        if (!PlatformeBlockInput) blockKeyControl = false;
        // The walk lasts while the boy's x is at most 27. Beyond that GetLightMove becomes 0, and
        // MoveInput, which feeds this value in as scripted input, lets him come to rest.
        if (transform().position().x <= 27.0f) {
            LinkWalkToLight();
        } else if (!getLightFrame) {
            GetLightMove = 0;
            getLightAnimation = 1;
        }
    }
    // Stick end hooks.
    if (GetStick && AnimationChanger) {
        GetStick_AinmationOn = false;
        changer = 3;
        if (!PlatformeBlockInput) blockKeyControl = false;
        LinkRidingPaused(false);
        OnSuperMan = AnimationChanger = GetStickAnimation = false;
        LinkStickAnimationEnded(false);
    }
    // This ending also takes back the request to the climbing component, which the ending above
    // leaves set, and it does not touch the hub's continueBigDust.
    if (StickAnimationFalse) {
        GetStickAnimation = false;
        if (!PlatformeBlockInput) blockKeyControl = false;
        OnSuperMan = false;
        LinkRidingPaused(false);
        LinkStickAnimationEnded(true);
        AnimationChanger = false;
        changer = 3;
        StickAnimationFalse = false;
    }
}

void Play_Boy::SetAnimFloat(int hash, float value) {
    if (auto* a = Anim_.get()) a->setFloat(hash, value);
}

// ---------------------------------------------------------------------------------------------
// Collision motor

void Play_Boy::Moves(Vector2 moveAmount, Vector2 /*input*/, bool standingOnPlatform) {
    info_player.FreezMovement = false;
    Info_collisions.Reset();
    // Until a first vertical hit clears resetNewPos, a freshly placed boy counts as touching above
    // and below, so Finish_Jump_For_Animation does not take him for airborne.
    if (Info_collisions.resetNewPos) {
        Info_collisions.above = true;
        Info_collisions.below = true;
    }
    if (moveAmount.y < 0) DescendSlope(moveAmount);
    if (moveAmount.x != 0) HorizontalCollisions(moveAmount);
    if (moveAmount.y != 0) VerticalCollisions(moveAmount);
    if (!GetStickAnimation) Translate(Vector3(moveAmount.x, moveAmount.y, 0));
    if (standingOnPlatform) Info_collisions.below = true;
    if (Info_collisions.slidingDownMaxSlope != slopeSoundFrame_) {
        slopeSoundFrame_ = Info_collisions.slidingDownMaxSlope;
        LinkSlideLoop(slopeSoundFrame_);
    }
}

void Play_Boy::HorizontalCollisions(Vector2& moveAmount) {
    const float d = moveAmount.x >= 0 ? 1.0f : -1.0f;
    float rayLength = std::fabs(moveAmount.x) + skinWidth;
    // A step shorter than the skin would give a ray that hardly leaves the box; twice the skin
    // still finds a wall he stands against.
    if (std::fabs(moveAmount.x) < skinWidth) rayLength = 2 * skinWidth;

    for (int i = 0; i < horizontalRayCount; ++i) {
        Vector2 origin = d < 0 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        origin += Vector2::up() * (horizontalRaySpacing * static_cast<float>(i));
        const auto hit = Raycast(origin, Vector2(d, 0), rayLength, collisionMask);
        // Distance 0 means that the ray started inside a collider. Skipping it lets him move out
        // again instead of pinning him there.
        if (!hit || hit.distance == 0) continue;

        const float a = Vector2::Angle(hit.normal, Vector2::up());
        // Only the lowest ray may start a climb. On a new slope the gap to it is taken out before
        // ClimbSlope bends the motion and put back afterwards: with x 0.1 and a gap of 0.04, 0.06
        // is turned along the slope and 0.04 stays level.
        if (i == 0 && a <= maxSlopeAngle) {
            float s = 0;
            if (a != Info_collisions.slopeAngleOld) {
                s = hit.distance - skinWidth;
                moveAmount.x -= d * s;
            }
            ClimbSlope(moveAmount, a, hit.normal);
            moveAmount.x += d * s;
        }
        if (!Info_collisions.climbingSlope || a > maxSlopeAngle) {
            moveAmount.x = d * (hit.distance - skinWidth);
            // Cutting the ray to this hit keeps a higher ray from lengthening the step again:
            // after a hit at 0.05, a wall at 0.08 is no longer found.
            rayLength = hit.distance;
            // When a steep face stops him in the middle of a climb, the rise has to shrink
            // together with x, or he would lift off the slope.
            if (Info_collisions.climbingSlope)
                moveAmount.y = std::tan(Info_collisions.slopeAngle * Mathf::Deg2Rad) * std::fabs(moveAmount.x);
            if (a > maxSlopeAngle) {
                Info_collisions.left = d == -1;
                Info_collisions.right = d == 1;
            }
        }
        // A steep face at foot level stops him dead and freezes the input ramp in MoveInput.
        // Stairs exempts him through NunFreez when the face is just a step he can get up.
        if (i == 0 && a > maxSlopeAngle) {
            moveAmount.x = 0;
            info_player.FreezMovement = true;
        }
    }
}

// Bends a sideways step along the slope without changing its length: 0.1 on 30 degrees becomes
// 0.087 across and 0.05 up. If he already rises faster than that he is jumping, and the step is
// left alone. below has to be set here, because with an upward motion the vertical rays look at
// the ceiling and not at the ground.
void Play_Boy::ClimbSlope(Vector2& moveAmount, float slopeAngle, Vector2 slopeNormal) {
    const float distance = std::fabs(moveAmount.x);
    const float climbY = std::sin(slopeAngle * Mathf::Deg2Rad) * distance;
    if (moveAmount.y <= climbY) {
        moveAmount.y = climbY;
        moveAmount.x = std::cos(slopeAngle * Mathf::Deg2Rad) * distance * Mathf::Sign(moveAmount.x);
        Info_collisions.slopeAngle = slopeAngle;
        Info_collisions.below = true;
        Info_collisions.climbingSlope = true;
        Info_collisions.slopeNormal = slopeNormal;
    }
}

void Play_Boy::VerticalCollisions(Vector2& moveAmount) {
    const float e = moveAmount.y >= 0 ? 1.0f : -1.0f;
    float rayLength = std::fabs(moveAmount.y) + skinWidth;

    for (int i = 0; i < verticalRayCount; ++i) {
        Vector2 origin = e < 0 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
        origin += Vector2::right() * (verticalRaySpacing * static_cast<float>(i) + moveAmount.x);
        const auto hit = Raycast(origin, Vector2(0, e), rayLength, collisionMask);
        if (!hit) continue;

        if (e > 0 && !withMovengPlatfomJumpDesable) {
            // A head hit stops the platform carry until the next grounded step.
            withMovengPlatfomJumpDesable = true;
            LinkPlatformJumpBlock(true);
        }
        moveAmount.y = e * (hit.distance - skinWidth);
        if (Info_collisions.climbingSlope) {
            const float b = Vector2::Angle(hit.normal, Vector2::up());
            const float t = std::tan(b * Mathf::Deg2Rad);
            if (t != 0) moveAmount.x = moveAmount.y / t * Mathf::Sign(moveAmount.x);
        }
        Info_collisions.resetNewPos = false;
        Info_collisions.below = e == -1;
        Info_collisions.above = e == 1;
        // Strength of the damping in Control_Gravity: flat ground, with normal y 1, gives 0.792,
        // while a 40 degree slope, with normal y 0.766, gives about 0.02. Near the limit angle the
        // vertical speed is therefore hardly damped.
        Info_collisions.hitNormalY = (hit.normal.y - 0.76f) * 3.3f;
        rayLength = hit.distance;
    }

    // While climbing, one more cast at the height he is about to reach looks for a change of slope
    // ahead. Without it he would sink into a steeper part for one step.
    if (Info_collisions.climbingSlope) {
        const float dirX = Mathf::Sign(moveAmount.x);
        rayLength = std::fabs(moveAmount.x) + skinWidth;
        const Vector2 origin = (dirX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight) +
                               Vector2::up() * moveAmount.y;
        const auto hit = Raycast(origin, Vector2(dirX, 0), rayLength, collisionMask);
        if (hit) {
            const float slopeAngle = Vector2::Angle(hit.normal, Vector2::up());
            if (slopeAngle != Info_collisions.slopeAngle) {
                moveAmount.x = (hit.distance - skinWidth) * dirX;
                Info_collisions.slopeAngle = slopeAngle;
                Info_collisions.slopeNormal = hit.normal;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Gravity, landing grades, velocity, jump, facing

void Play_Boy::Control_Gravity() {
    const float dt = time().deltaTime();
    // The landing must be graded before the contact code below damps velocity.y, because the
    // impact speed is read from it.
    Finish_Jump_For_Animation();
    if (Info_collisions.above || Info_collisions.below) {
        if (Info_collisions.slidingDownMaxSlope) {
            frameForVelocityY = true;
            // Gravity is negative, so this gives part of it back: with normal y 0.5 and a step of
            // 0.02 seconds, 0.148 is returned of the 0.296 that CalculateVelocity takes, which
            // leaves a slower slide.
            velocity.y -= SlopeNormal.y * gravity * dt;
        } else {
            // On flat ground in a step of 0.02 seconds the share is 0.792 * 20 * 0.02, about 0.32,
            // so roughly two thirds of the fall speed remain after one step.
            velocity.y = Mathf::Lerp(velocity.y, 0, Info_collisions.hitNormalY * 20 * dt);
        }
    }
    // A jump asked for during a slide faces down the slope, and in_slope_jump gives it the higher
    // air speed in CalculateVelocity.
    if (Info_collisions.slidingDownMaxSlope && info_player.up_Kyes_True) {
        info_player.in_slope_jump = true;
        Face_Right = Info_collisions.slopeNormal.x >= 0 ? 1 : -1;
    }
    Flip();
    if (!onGear) OnJumpInputDown();
}

// Marks the time in the air with jump_finish_freme, so that the first step with contact below is
// graded once, by its speed. Falling freely from rest, he reaches 6 after about 1.2 units and 16
// after about 8.6 units; above 16 the landing is fatal. The two heavier grades, 3 and 4, also push
// him forward through LittleForce.
void Play_Boy::Finish_Jump_For_Animation() {
    const float v = velocity.y;
    if (v < -3 && !JumpForce) {
        JumpForce = true;
        jumpForceTime = 1;
    }
    if (!Info_collisions.below) {
        info_player.jump_finish_freme = true;
        jhumpFinishSlidDownAnmation_ = climbLanding();
        if (!Its_Grund) info_player.jump_finish_idle_or_slope = 0;
        info_player.jump_finish_run_or_stand_int = 0;
        return;
    }

    if (info_player.jump_finish_freme) {
        info_player.jump_finish_freme = false;
        info_player.jumo_finish_hight = 0;
        const float speed = std::fabs(v);
        info_player.max_jump_velocity = speed;
        if (speed > 4.2f && AcssesDownJump) DownJump = true;
        // Landing on a slope too steep to stand on gives a push of 100 and skips the grades, so no
        // impact speed is fatal there.
        if (Angal > maxSlopeAngle) {
            LittleForce = true;
            forceValue = 100;
            info_player.jump_finish_run_or_stand_int = 1;
            info_player.jump_finish_idle_or_slope = -1;
        } else {
            // The value records how he landed: -1 with a direction held, 1 without. The pose is
            // then broken off when that changes, at -1 by letting go and at 1 by pressing
            // anything.
            info_player.jump_finish_run_or_stand_int = horizontalInput() ? -1 : 1;
            info_player.jump_finish_idle_or_slope = 1;
            if (speed < 6) {
                info_player.jumo_finish_hight = 0;
            } else if (speed <= 8) {
                info_player.jumo_finish_hight = 1;
            } else if (speed <= 10) {
                info_player.jumo_finish_hight = 3;
                LittleForce = true;
                forceValue = 30;
            } else if (speed <= 16) {
                info_player.jumo_finish_hight = 4;
                LittleForce = true;
                forceValue = 60;
            } else {
                LinkFatalLanding();
            }
            LinkFootDust(-1);
            LinkFootDust(-1);
        }
    }

    // Every step with ground contact.
    if (Angal <= maxSlopeAngle && info_player.max_jump_velocity < 0.5f) info_player.jump_finish_run_or_stand_int = 2;
    if (info_player.jump_finish_idle_or_slope != 0) {
        if ((info_player.jump_finish_run_or_stand_int == -1 && !horizontalInput()) ||
            (info_player.jump_finish_run_or_stand_int != -1 && info_player.All_Kyes_True))
            info_player.jump_finish_idle_or_slope = 0;
        if (headRoomOnSlide()) {
            // A landing into a slide holds the boy for a moment, unless it came off a climb.
            if (jhumpFinishSlidDownAnmation_) {
                jhumpFinishSlidDownAnmation_ = false;
            } else {
                info_player.FreezMovement = true;
                // One wait at a time: a landing during the 0.3 seconds does not start a second
                // sequence.
                if (!freezeSequenceRunning_) {
                    freezeSequenceRunning_ = true;
                    // The boy is passed as a parameter and not captured. A coroutine keeps copies
                    // of its parameters, while captures would vanish with the lambda object at the
                    // end of this statement, long before the wait is over.
                    startSequence([](Play_Boy* self) -> kestrune::engine::Sequence {
                        co_await kestrune::engine::WaitForSeconds{0.3f};
                        self->info_player.FreezMovement = false;
                        self->freezeSequenceRunning_ = false;
                    }(this));
                }
            }
            info_player.jump_finish_idle_or_slope = 0;
        } else {
            info_player.FreezMovement = false;
        }
    }
    if (onPush) info_player.jump_finish_idle_or_slope = 0;
}

// Full input is 1, so he walks at 5 units per second, or flies at 8 after a jump off a slide.
// While InTuoch is set he gets neither speed nor gravity; TakeControleEnimey stops him too.
// Otherwise gravity adds up from step to step.
void Play_Boy::CalculateVelocity() {
    const float dt = time().deltaTime();
    if ((checkeFrame && DarectMoveX != static_cast<float>(-Face_Right)) || TakeControleEnimey)
        velocity.x = 0;
    else
        velocity.x = info_player.Input_.x * (info_player.in_slope_jump ? 8.0f : 5.0f);

    if (info_player.InTuoch)
        velocity = Vector2(0, 0);
    else if (TakeControleEnimey)
        velocity.y = 0;
    else
        velocity.y += gravity * dt;

    // The tiny downward speed keeps the ground rays in Moves running while he pushes. They are
    // skipped when y is 0, and the contact below would then be lost.
    if (onPush) velocity = Vector2(0, -0.01f);
}

void Play_Boy::OnJumpInputDown() {
    if (HandBrock) return;
    const bool slide = Info_collisions.slidingDownMaxSlope;
    // frameForVelocityY remembers a slide. When the slide ends without a jump, this replaces the
    // vertical speed with a downward one that depends on the steepness: normal x 0.7 gives -3.5.
    auto kick = [&] {
        if (frameForVelocityY && !slide) {
            frameForVelocityY = false;
            velocity.y = -5 * std::fabs(SlopeNormal.x);
        }
    };
    // A jump granted by another component needs no key and takes effect at once, even when the
    // ground test further down fails.
    if (info_player.jump_Acsess_other_script) {
        JumpOutput = true;
        velocity.y = maxJumpVelocity;
        info_player.up_Kyes_True = true;
    } else if (!info_player.up_Kyes_True) {
        kick();
        return;
    }
    if (playClips) {
        kick();
        return;
    }
    // The input code sets JumpOutput once per press and it is used up here, so one press gives one
    // jump.
    if ((Its_Grund || info_player.InTuoch) && Angal < 90 && JumpOutput) {
        if (!slide) {
            info_player.InTuoch = false;
            velocity.y = maxJumpVelocity;
        } else {
            // This is the input direction that presses into the slope; at full input that way the
            // slide jump is refused. Otherwise its speed shrinks with the steepness: 5.93 * 0.6 is
            // about 3.56 for normal y 0.6.
            const float away = Info_collisions.slopeNormal.x >= 0 ? -1.0f : 1.0f;
            if (info_player.Input_.x != away) velocity.y = maxJumpVelocity * Info_collisions.slopeNormal.y;
        }
        JumpOutput = false;
    }
    // Clearing the flag keeps kick from replacing the jump speed with a downward one in a later
    // step.
    frameForVelocityY = false;
}

void Play_Boy::Flip() {
    // While he pushes or stands on steep ground, the facing is left to the code that set it.
    // Otherwise motion decides on the ground, a granted jump takes the facing from the input, and
    // LinkHeldFacing decides while he is held. A plain jump keeps the facing he had at take-off.
    if (onPush || Angal > maxSlopeAngle) return;
    if (Info_collisions.below && velocity.x != 0) Face_Right = velocity.x > 0 ? 1 : -1;
    if (info_player.InTuoch) {
        if (info_player.jump_Acsess_other_script) {
            if (info_player.Input_.x != 0) Face_Right = info_player.Input_.x > 0 ? 1 : -1;
            return;
        }
        LinkHeldFacing();
    } else if (info_player.jump_Acsess_other_script && info_player.Input_.x != 0) {
        Face_Right = info_player.Input_.x > 0 ? 1 : -1;
    }
}

// ---------------------------------------------------------------------------------------------
// End of step

void Play_Boy::Reset_End_of_Script() {
    // in_slope_jump ends with real footing or a hold, not with contact on another steep slope, so
    // the higher air speed lasts until then.
    if ((info_player.InTuoch || Info_collisions.below) && !Info_collisions.slidingDownMaxSlope)
        info_player.in_slope_jump = false;
    if (info_player.jump_Acsess_other_script) LinkEndOfStepJumps();
    if (!onClimb) {
        auto& t = transform();
        if (!(t.rotation() == Quaternion())) {
            if (onLadder) {
                float z = t.eulerAngles().z;
                // The angle is read as a positive turn, so a lean of -10 degrees arrives as 350
                // and is brought back to -10. Off the ladder the decay below then unwinds it the
                // short way.
                if (z > 120) z -= 360;
                info_player.Player_Rotate = z;
            } else {
                // Each step keeps 0.84375 of the lean, so 30 degrees are down to about 5.5 after
                // ten steps.
                info_player.Player_Rotate *= 0.84375f;
                t.setEulerAngles(Vector3(0, 0, info_player.Player_Rotate));
            }
        }
    }
    // Turning around is a mirrored x scale. It is written at the end of the step, so other code
    // only has to change Face_Right.
    transform().setLocalScale(Vector3(static_cast<float>(Face_Right), 1, 0));
}

// Clears the motion state for a boy who is placed anew. Both ramps have to go together with
// Input_, because the next MoveInput rebuilds Input_ from Move + TouchMove. resetNewPos makes the
// next Moves treat him as touching until he really meets something.
void Play_Boy::ResetAfterDead() {
    if (object_) object_->ResetObjectControl();
    info_player.jumo_finish_hight = 0;
    info_player.max_jump_velocity = 0;
    info_player.velocityXSmoothing = 0;
    info_player.Player_Rotate = 0;
    info_player.InTuoch = false;
    info_player.up_Kyes_True = false;
    info_player.in_slope_jump = false;
    info_player.ok_jump = false;
    info_player.All_Kyes_True = false;
    info_player.jump_Acsess_other_script = false;
    info_player.Input_ = Vector2(0, 0);
    velocity = Move = TouchMove = Vector2(0, 0);
    Info_collisions.resetNewPos = true;
    Info_collisions.hitNormalY = 0;
    Face_Right = 1;
    transform().setLocalScale(Vector3(1, 1, 0));
    LinkRidingReset();
}

// Writes the scale as well, since the turn would otherwise show only after the next step, which
// onFrame does not run while PlatformeRunning is set.
void Play_Boy::LevelFace(int face) {
    Face_Right = face;
    transform().setLocalScale(Vector3(static_cast<float>(face), 1, 0));
}

// Ends whatever scripted scene holds the boy and finishes with the reset of his own step state. It
// does not write his position or facing itself; ResetAfterDead handles the facing.
void Play_Boy::ResetPlayer() {
    // The default pose comes back with the animation parameters.
    if (gear_) gear_->ResetSwitch();
    PeerLink::call(&gameObject(), PendingPeers::ResetIk_of_IkMenagemant);
    GetLight = StartGetLightPlay = FaceToQueenFirstStep = TakeControleEnimey = ikBlock = lastFrame = false;
    slopeSoundFrame_ = false;
    info_player.KeysAndTuochInputs = false;
    getLightFrame = OnSuperMan = MoveGetLight = StartSitDownAnimation_Play_frame = forceTrigger = false;
    HandAnimation = 0;
    GetLightMove = 0;
    getLightAnimation = 0;
    if (camera_) camera_->ResetValue();
    if (!PlatformeBlockInput) blockKeyControl = false;
    Move = TouchMove = Vector2(0, 0);
    // The input ramp clears what is left of the input at its next run.
    forceMove = true;
    ResetComponent();
}

void Play_Boy::ResetComponent() {
    FaceToQueenFirstStepFrame = false;
    if (RayCastsClimb* c = climbs_.get()) {
        c->IKBlockPlayeMove = false;
        c->AtouClimb = false;
    }
    if (LadderWallClimb* l = Ladder_.get()) l->ResetValue();
    wallHitTrigger = BrokeGroundHit = GruondedLeft = GruondedRight = SandSlidZone = false;
    edgeSlip = 0;
    PlayerStayPosition_Value = SlopeNormal = Vector2(0, 0);
    GraundValue = 0.08f;
    // The block has to be lifted through the link too. Clearing just the flag here would leave the
    // riding component blocked, because FixedUpdateL lifts the block only while the flag is set.
    if (withMovengPlatfomJumpDesable) {
        withMovengPlatfomJumpDesable = false;
        LinkPlatformJumpBlock(false);
    }
    HandAnimation = 0;
    FaceToQueenFirstStep = FirstHitHandAnimation = OnSuperMan = IK_Block = BlinkPlayer = AutoMove = StickGive = false;
    MoveForGiveStick = 0;
    changer = 0;
    SmoothAtouMove = 0;
    MoveGuvingStick = 0;
    AnimationStart = HandBrock = HandBrockNewHand = MagicArme = GetStick = StickAnimationFalse = false;
    AnimationMove = 0;
    littleMoveBack = GetStick_AinmationOn = AnimationChanger = GetLihgtControle = GetStickAnimation = false;
    FlashEffects = false;
    playerAttack_ = Ref<PlayerAttackAnimation>();
    if (!PlatformeBlockInput) blockKeyControl = false;
    velocity = Vector2(0, 0);
}

// ---------------------------------------------------------------------------------------------
// Input ramp

void Play_Boy::MoveInput() {
    if (PauseGame) return;
    const float dt = time().deltaTime();

    // 1. Raw values: a scripted value when a sequence walks the boy, else the pads or the keys.
    Vector2 scripted;
    bool haveScripted = false;
    bool scriptedRight = false;
    // A scene replaces the devices in a fixed order: FaceToQueenFirstStep, then StickGive, then
    // MoveGetLight. The value passes through the same ramps as real input, so a scripted walk
    // speeds up and turns like a played one. An AnimationMove of 5 is a full input of 1.
    if (FaceToQueenFirstStep) {
        haveScripted = true;
        if (AnimationMove != 0) {
            scripted = Vector2(AnimationMove * 0.2f, 0);
            if (!FaceToQueenFirstStepFrame && climbs_) climbs_->IKBlockPlayeMove = true;
            FaceToQueenFirstStepFrame = true;
        }
    } else if (StickGive) {
        haveScripted = true;
        scriptedRight = true;
        scripted = Vector2(MoveGuvingStick, 0);
    } else if (MoveGetLight) {
        haveScripted = true;
        scripted = Vector2(GetLightMove, 0);
    }
    if (Mobile__) {
        if (haveScripted) {
            Info_Move.getScriptTouchLeft = scripted;
            Info_Move.getScriptTouchRight = scriptedRight ? scripted : Vector2(0, 0);
        } else if (variableJoystick_Left && variableJoystick_Right) {
            ReadDragPads();
        }
    } else if (Desktop__) {
        if (haveScripted) {
            Info_Move.getAxisRawKeys = scripted;
        } else if (const Input* in = input()) {
            Info_Move.getAxisRawKeys = Vector2(in->axisRaw("Horizontal"), in->axisRaw("Vertical"));
        } else {
            Info_Move.getAxisRawKeys = Vector2(0, 0);
        }
    }
    if (!FaceToQueenFirstStep && FaceToQueenFirstStepFrame) {
        FaceToQueenFirstStepFrame = false;
        ikBlock = false;
        if (RayCastsClimb* c = climbs_.get()) c->IKBlockPlayeMove = false;
    }

    // 2.
    DisplayInput = InputDisplay();

    // 3. Speeds and targets by situation.
    float move = 0;
    float stop = 0;
    bool falling = false;
    // The cases below write the ramp in use through this reference, so keys and touch share the
    // same rules.
    float& horizontal = Mobile__ ? TouchMove.x : Move.x;
    const bool hInput = horizontalInput();
    const auto zero = [&] {
        Move.x = TouchMove.x = 0;
        Info_Move.LeftTouchderectValue.x = 0;
        move = stop = 0;
    };
    if (Its_Grund) {
        move = MoveSpeed;
        stop = StopSpeed;
        if (hInput) {
            lastClimbFlip = false;
        } else if (edgeSlip != 0) {
            if (Mobile__)
                TouchMove.x = edgeSlip;
            else
                Move.x = edgeSlip * 150;
        }
    } else {
        bool rightWall = false;
        if (onClimb) {
            Info_Move.RunOrStopOnAir = false;
            move = stop = 50;
        } else if (Info_collisions.right) {
            Info_Move.RunOrStopOnAir = false;
            rightWall = true;
        } else if (Info_collisions.left || onLadder) {
            Info_Move.RunOrStopOnAir = false;
            move = stop = 50;
        } else {
            move = 3;
            // Falling makes the sideways target 0, so he cannot steer on the way down. Both ramp
            // rates then follow the fall speed: at 5 units per second they are 2.
            if (hInput || Info_Move.RunOrStopOnAir) {
                if (velocity.y < 0) {
                    Info_Move.RunOrStopOnAir = false;
                    falling = true;
                    move = std::fabs(velocity.y) * 0.4f;
                } else {
                    move = 2;
                    if (Info_Move.RunOrStopOnAir) {
                        // A running jump keeps its push toward the take-off direction.
                        const float push = DarectMoveXNotZero == static_cast<float>(Face_Right)
                                               ? (info_player.in_slope_jump ? 70.0f : 100.0f)
                                               : 20.0f;
                        // Sets the ramp outright: 100 becomes an input of 1, or 5 units per
                        // second, and after a slide jump 70 becomes 0.7 at 8, or 5.6. If the last
                        // direction pressed differs from the facing, the push is just 20. The move
                        // of 0, copied to stop below, gives ramp rates of 0 for this step.
                        horizontal = static_cast<float>(Info_Move.FacingJump) * push;
                        move = 0;
                    }
                }
            }
            // A jump off a climb starts without sideways speed: both ramps are emptied once and
            // the fast stop rate applies.
            if (climbJumpMoveValue()) {
                Move.x = TouchMove.x = 0;
                move = 0;
                stop = 50;
            } else {
                stop = move;
            }
        }
        // Against a wall in the air no horizontal input applies.
        if (rightWall || Info_collisions.left) zero();
    }

    // A hard landing pushes once in the facing direction, a forceValue of 60 being 3 units per
    // second, and then runs out slowly: stop 1 gives a rate of 1 per step of 0.02 seconds, against
    // 16 from the desktop StopSpeed. Pressing a direction cancels the rest.
    if (LittleForce) {
        if (hInput) {
            LittleForce = false;
            forceTrigger = false;
        } else {
            if (!forceTrigger) {
                horizontal = forceValue * static_cast<float>(Face_Right);
                forceTrigger = true;
            }
            stop = 1;
        }
    }
    if (onPush) {
        // The walking ramp is emptied once, when a push begins; StepsFor_Zero remembers this until
        // the push ends, so the ramp can build up again in between.
        if (!Info_Move.StepsFor_Zero) {
            Info_Move.StepsFor_Zero = true;
            Move.x = TouchMove.x = 0;
        }
        move = 10;
    } else {
        Info_Move.StepsFor_Zero = false;
    }
    if (Info_collisions.slidingDownMaxSlope) {
        // A slide overrides the input in each step and drives him down the slope, whichever way he
        // presses.
        const float side = Info_collisions.slopeNormal.x >= 0 ? 1.0f : -1.0f;
        horizontal = side * (SandSlidZone ? 150.0f : 60.0f);
    }
    // These cases come last so that they win over the pushes above. forceMove, set by ResetPlayer,
    // clears what a scene left in the ramps once; if the step is frozen, it waits for the next
    // one.
    if (info_player.FreezMovement && !info_player.NunFreez) {
        zero();
    } else if (forceMove) {
        forceMove = false;
        SandSlidZone = false;
        Move = TouchMove = Vector2(0, 0);
        forceValue = 0;
        move = stop = 0;
    } else if (FaceToQueenFirstStep) {
        move = stop = 2;
    }

    // 4.
    const Vector2 autoAcsses((Grund_Angle - 90) * headRoomSlopeSpeed() + Sliding_PlayerSpeed, 0);
    // autoAcsses.x lowers the full ramp value of 100. On level ground Grund_Angle is 90 and only
    // Sliding_PlayerSpeed counts, so a penalty of 30 leaves a target of 70, or 3.5 units per
    // second. The rates are multiplied by dt here because the ramps advance per call.
    PlatformDivaider(autoAcsses, move * 45 * dt, stop * 50 * dt, falling);

    // 6.
    Input_Valus_Move((Move + TouchMove) * 0.01f);
}

void Play_Boy::PlatformDivaider(Vector2 autoAcsses, float moveSmooth, float stopSmooth, bool falling) {
    // Freezing the keys has to empty the ramps as well, or he would go on walking with the last
    // values.
    if (info_player.FreezKeyControal || playClips) {
        ContolKye = false;
        Move = TouchMove = Vector2(0, 0);
        DarectMoveX = DarectMoveY = 0;
        return;
    }
    if (Mobile__)
        OnTouchPlay(autoAcsses, moveSmooth, stopSmooth, falling);
    else if (Desktop__)
        ContolKye = OnWindowsPlay(autoAcsses, moveSmooth, stopSmooth, falling);
}

bool Play_Boy::OnWindowsPlay(Vector2 autoAcsses, float moveSmooth, float stopSmooth, bool falling) {
    const Vector2 keys = Info_Move.getAxisRawKeys;
    CharacterStats_.moveInput(falling ? 0 : (100 - autoAcsses.x) * keys.x, Move.x, moveSmooth, stopSmooth);
    CharacterStats_.moveInput(keys.y * 100, Move.y, moveSmooth, stopSmooth);
    DarectMoveX = keys.x;
    DarectMoveY = keys.y;
    if (keys.x != 0) DarectMoveXNotZero = keys.x;
    // up_Kyes_True locks the jump until the key is let go on the ground, so holding it does not
    // make him hop again. FacingJump records the take-off direction that MoveInput keeps pushing
    // toward in the air.
    if (keys.y > 0 && !info_player.up_Kyes_True && Its_Grund && !info_player.dontJump_call_from_odherScript &&
        !headRoomNoJump()) {
        info_player.up_Kyes_True = true;
        JumpOutput = true;
        if (keys.x != 0) {
            Info_Move.RunOrStopOnAir = true;
            Info_Move.FacingJump = static_cast<int>(keys.x);
        }
    }
    if (keys.y <= 0 && Its_Grund) info_player.up_Kyes_True = false;
    const Input* in = input();
    return in && in->eitherCtrl();
}

void Play_Boy::OnTouchPlay(Vector2 autoAcsses, float moveSmooth, float stopSmooth, bool falling) {
    const Vector2 leftPad = Info_Move.getScriptTouchLeft;
    const Vector2 rightPad = Info_Move.getScriptTouchRight;

    // 1.-2. Ramps.
    Vector2 ramped;
    ramped.x = CharacterStats_.moveInput(falling ? 0 : (100 - autoAcsses.x) * leftPad.x, TouchMove.x, moveSmooth,
                                         stopSmooth);
    ramped.y = CharacterStats_.moveInput(leftPad.y * 100, TouchMove.y, moveSmooth, stopSmooth);
    CharacterStats_.moveInput((autoAcsses.x + 100) * rightPad.x, Info_Move.RightTouchderectValue.x, moveSmooth + 50,
                              stopSmooth);
    CharacterStats_.moveInput(rightPad.y * 100, Info_Move.RightTouchderectValue.y, moveSmooth + 50, stopSmooth);

    // 3.
    DarectMoveX = sign0(leftPad.x);
    DarectMoveY = sign0(leftPad.y);
    if (DarectMoveX != 0) DarectMoveXNotZero = DarectMoveX;

    // 4. On a ladder or pushing only a firm push moves the boy.
    if (onLadder || onPush) {
        TouchMove.x = std::fabs(leftPad.x) > 0.5f ? ramped.x : 0;
        TouchMove.y = std::fabs(leftPad.y) > 0.5f ? ramped.y : 0;
    } else {
        TouchMove = ramped;
    }

    // 5.
    OutputRightTouch = std::fabs(rightPad.y) > 0.3f ? Info_Move.RightTouchderectValue : Vector2(0, 0);

    // 6. Jump by pushing the rightPad pad up.
    if (rightPad.y > 0.3f && !info_player.up_Kyes_True && Its_Grund && !info_player.dontJump_call_from_odherScript &&
        !headRoomNoJump()) {
        info_player.up_Kyes_True = true;
        JumpOutput = true;
        if (DarectMoveX != 0) {
            Info_Move.RunOrStopOnAir = true;
            Info_Move.FacingJump = static_cast<int>(DarectMoveX);
        }
    }
    // The pad must come back to 0.3 or lower while he is on the ground before it can start the
    // next jump.
    if (rightPad.y <= 0.3f && Its_Grund) info_player.up_Kyes_True = false;

    // 7.
    Info_Move.LeftTouchderectValue = TouchMove;
}

void Play_Boy::Input_Valus_Move(Vector2 input_) {
    // HandBrock halves a walk to the right and blocks one to the left. The ramps themselves stay
    // untouched, so full speed is back as soon as it ends.
    if (HandBrock) {
        if (input_.x >= 0)
            input_ = input_ * 0.5f;
        else
            input_ = Vector2(0, 0);
    }
    info_player.Input_ = input_;
}

// ---------------------------------------------------------------------------------------------
// Drag pads

float Play_Boy::TouchHorizontalMove(float v, float& anchor) {
    // The anchor trails the finger by at most 1, so turning back answers early instead of first
    // crossing the old start point. Starting from anchor 0, a value of 1.5 moves the anchor to 0.5
    // and gives 1; back at 1.4 the distance of 0.9 still gives 1; at 1.2 it gives 0.7; at 0.7 the
    // distance is 0.2, inside the dead zone, and gives 0.
    if (v == 0) {
        anchor = 0;
    } else if (v - anchor > 1) {
        MaxFrame = true;
        anchor = v - 1;
    } else if (v - anchor < -1) {
        LessFrame = true;
        anchor = v + 1;
    }
    const float d = std::fabs(v - anchor);
    if (MaxFrame) {
        if (d > 0.8f) return 1;
        MaxFrame = false;
    }
    if (LessFrame) {
        if (d > 0.8f) return -1;
        LessFrame = false;
    }
    return d > 0.3f ? v - anchor : 0;
}

// The same trailing anchor without the snap to full and without a dead zone, which ReadDragPads
// adds at 0.1. After a drag to 1.5 the anchor is 0.5, so coming back to 0.3 already gives -0.2. A
// value of exactly 0 resets the anchor.
float Play_Boy::TouchAxisMove(float v, float& anchor) {
    if (v == 0) {
        anchor = 0;
        return 0;
    }
    if (v - anchor > 1)
        anchor = v - 1;
    else if (v - anchor < -1)
        anchor = v + 1;
    return v - anchor;
}

void Play_Boy::ReadDragPads() {
    VariableJoystick& leftPad = *variableJoystick_Left;
    VariableJoystick& rightPad = *variableJoystick_Right;
    // The factor makes a pad value of 50 count as 1, the scale on which the anchors and dead zones
    // work.
    const float lx = TouchHorizontalMove(leftPad.Horizontal() * 0.02f, FollowTouchLeft1);
    const float ly = TouchAxisMove(leftPad.Vertical() * 0.02f, FollowTouchLeft2);
    const float rx = TouchAxisMove(rightPad.Horizontal() * 0.02f, FollowTouchRight1);
    const float ry = TouchAxisMove(rightPad.Vertical() * 0.02f, FollowTouchRight2);
    Info_Move.getScriptTouchLeft = Vector2(lx, std::fabs(ly) > 0.1f ? ly : 0);
    Info_Move.getScriptTouchRight = Vector2(std::fabs(rx) > 0.1f ? rx : 0, std::fabs(ry) > 0.1f ? ry : 0);

    // Grab key: the right pad held low for a tenth of a second.
    if (rightPad.DefauldTouch) {
        // The count stands still while the pad is above 0.5, so an upward push for a jump is not
        // taken for a grab.
        if (ry <= 0.5f) {
            if (inTimeJumb >= 0) inTimeJumb -= time().deltaTime();
            if (inTimeJumb < 0) ContolKye = true;
        }
    } else {
        // Every release restarts the count, so short taps never add up to a hold.
        ContolKye = false;
        inTimeJumb = 0.1f;
    }
}

bool Play_Boy::InputDisplay() const {
    if (blockKeyControl || !variableJoystick_Left || !variableJoystick_Right) return false;
    if (variableJoystick_Left->DefauldTouch || variableJoystick_Right->DefauldTouch) return true;
    const Input* in = input();
    if (!in) return false;
    return in->axisRaw("Horizontal") != 0 || in->axisRaw("Vertical") != 0 || in->key(Key::RightCtrl);
}

// ---------------------------------------------------------------------------------------------
// Ground probes, step-up and slope descent

void Play_Boy::Slope_Angle() {
    const float dt = time().deltaTime();
    const Vector2 footProbe(0, 0.16f);
    GruondedLeft = static_cast<bool>(
        Linecast(raycastOrigins.bottomLeft + footProbe, raycastOrigins.bottomLeft - footProbe, collisionMask));
    GruondedRight = static_cast<bool>(
        Linecast(raycastOrigins.bottomRight + footProbe, raycastOrigins.bottomRight - footProbe, collisionMask));
    float e = 0;
    if (GruondedLeft && !GruondedRight) {
        facingGround = -1;
        e = -0.18f;
    } else if (GruondedRight && !GruondedLeft) {
        facingGround = 1;
        e = 0.18f;
    } else if (GruondedLeft && GruondedRight) {
        facingGround = 0;
    } else {
        facingGround = 1;
    }

    // The centre probe leans toward the foot that still stands.
    const Vector2 c = raycastOrigins.center;
    const auto hit = Linecast(Vector2(c.x, c.y + 0.5f), Vector2(c.x + e, c.y - 0.1f), collisionMask);
    float t = 90;
    if (hit) {
        PlayerStayPosition_Value = hit.centroid;
        if (!info_player.InTuoch) {
            Angal = Vector2::Angle(hit.normal, Vector2::up());
            // Grund_Angle is 90 on flat ground, more uphill and less downhill for either facing,
            // because the normal is mirrored with Face_Right. A 30 degree rise ahead gives 120,
            // and the same slope walked down gives 60.
            t = Vector2::Angle(hit.normal * static_cast<float>(Face_Right), Vector2::right());
            AngleForSlidingStones = Angal;
            SlopeNormal = hit.normal;
            // With just the left foot on the ground e is -0.18 and edgeSlip 0.18, so an idle boy
            // drifts right, off the edge. After a climb flip the sign turns and he drifts back
            // onto the ground. On steep slopes, in a climb or on a platform there is no drift.
            edgeSlip = lastClimbFlip ? e : -e;
            if (onClimb || Angal > 40 || ridingHitsPlatform()) edgeSlip = 0;
        }
    } else {
        Angal = 0;
        edgeSlip = 0;
    }
    // Slopes steeper than 40 degrees lie outside 50 to 130 and are blended in at the rate of
    // AngleSmooth; within that range the new angle counts at once.
    if (t > 130 || t < 50) t = Grund_Angle + (t - Grund_Angle) * Mathf::Clamp01(AngleSmooth * dt);
    Grund_Angle = t;
}

void Play_Boy::Stairs() {
    if (AutoMove) {
        // The last walk of the ending: the boy is walked, not stepped up.
        if (MoveForGiveStick != 0) {
            LinkStickGiveStart();
            // Zero marks the hand-over as done, so LinkStickGiveStart runs once and not in each
            // step of the walk.
            MoveForGiveStick = 0;
            velocity.x = -1;
        }
        // The scripted input follows SmoothAtouMove at 3 per second, so once the sequence sets -1,
        // full input is reached in a third of a second.
        MoveGuvingStick = Mathf::MoveTowards(MoveGuvingStick, SmoothAtouMove, 3 * time().deltaTime());
        return;
    }
    if (DarectMoveX != 0 && DarectMoveX == static_cast<float>(Face_Right)) {
        // It takes three findings to make a step: a face steeper than 40 degrees ahead at foot
        // height, a top met by a cast from 0.4 above, and a top flatter than 40 degrees. A cast
        // that starts inside a collider has distance 0, which means the block is too high to step
        // on.
        const Vector3 p = transform().position();
        const float f = static_cast<float>(Face_Right);
        const auto riser = Linecast(Vector2(p.x + f * 0.16f, p.y + 0.02f), Vector2(p.x + f * 0.3f, p.y + 0.02f),
                                    collisionMask);
        if (riser && Vector2::Angle(riser.normal, Vector2::up()) > 40) {
            const auto top = Linecast(Vector2(p.x + f * 0.3f, p.y + 0.4f), Vector2(p.x + f * 0.3f, p.y + 0.02f),
                                      collisionMask);
            if (top && top.distance > 0) {
                const float a = Vector2::Angle(top.normal, Vector2::up());
                if (a < 40) {
                    // Target and speed are fixed when the step-up begins; worked out anew each
                    // time, the speed would shrink with the remaining distance. A distance of 0.28
                    // gives 0.28 / 1.4 = 0.2 per step.
                    if (!oneStep) {
                        oneStep = true;
                        info_player.StaierPosition = Vector2(top.centroid.x, top.centroid.y + a * 0.02f);
                        info_player.starstSpeed = Vector2::Distance(Vector2(p.x, p.y), top.centroid) / 1.4f;
                    }
                    const Vector2 to = Vector2::MoveTowards(Vector2(p.x, p.y), info_player.StaierPosition,
                                                            info_player.starstSpeed);
                    transform().setPosition(Vector3(to.x, to.y, 0));
                    info_player.NunFreez = true;
                }
            }
        }
    }
    if (!info_player.NunFreez) oneStep = false;
}

void Play_Boy::DescendSlope(Vector2& moveAmount) {
    const Vector2 down(0, -1);
    const Vector2 lift(0, 0.2f);
    const auto centre = Linecast(raycastOrigins.center, raycastOrigins.center + down * 0.2f, collisionMask);
    // These rays start 0.2 above the feet and use the lengths worked out in the previous call. A
    // length of 0.25 looks 0.05 below the feet. On a slope falling away from the foot the length
    // is the fall of the step plus 0.27, so a fall of 0.1 gives 0.37 and looks 0.17 below.
    const auto leftHit = Raycast(raycastOrigins.bottomLeft + lift, down, slopeMoveAmountLeft, collisionMask);
    const auto rightHit = Raycast(raycastOrigins.bottomRight + lift, down, slopeMoveAmountRight, collisionMask);

    // The feet reach further down on a slope falling away from them.
    const float reach = std::fabs(moveAmount.y) + bodySlinWith;
    slopeMoveAmountLeft = leftHit && leftHit.normal.x > 0 ? reach : Mathf::Min(reach, 0.25f);
    slopeMoveAmountRight = rightHit && rightHit.normal.x < 0 ? reach : Mathf::Min(reach, 0.25f);

    // Ground under exactly one foot can be an edge or a steep slide. It counts as a slide only if
    // nothing stands close on the open side and the centre finds no ground or ground that is too
    // steep. Both hits can be passed on, since the empty one returns at once.
    if (static_cast<bool>(leftHit) != static_cast<bool>(rightHit)) {
        const float b = leftHit ? 1.0f : -1.0f;
        const Vector2 sideOrigin = b > 0 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
        const auto side = Raycast(sideOrigin, Vector2(b, 0), 0.1f, collisionMask);
        if (!side) {
            if (!centre || Vector2::Angle(centre.normal, Vector2::up()) > maxSlopeAngle) {
                SlideDownMaxSlope(leftHit, moveAmount);
                SlideDownMaxSlope(rightHit, moveAmount);
            }
        } else if (Angal > maxSlopeAngle) {
            Face_Right = static_cast<int>(b);
        }
    }

    if (!Info_collisions.slidingDownMaxSlope) {
        const float dirX = Mathf::Sign(moveAmount.x);
        // Going downhill, the trailing corner is the one next to the slope, so the ray starts
        // there.
        const Vector2 origin = dirX < 0 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
        const auto hit = Raycast(origin, down, unlimitedRay, collisionMask);
        if (hit) {
            const float h = Vector2::Angle(hit.normal, Vector2::up());
            // The slope is followed only if it falls the way he moves and lies within the drop of
            // this step. Moving 0.1 across at 30 degrees drops 0.058, so a larger gap means he is
            // in the air and must fall freely.
            if (h != 0 && h <= maxSlopeAngle && Mathf::Sign(hit.normal.x) == dirX &&
                hit.distance - skinWidth <= std::tan(h * Mathf::Deg2Rad) * std::fabs(moveAmount.x)) {
                const float distance = std::fabs(moveAmount.x);
                moveAmount.x = std::cos(h * Mathf::Deg2Rad) * distance * dirX;
                moveAmount.y -= std::sin(h * Mathf::Deg2Rad) * std::fabs(moveAmount.x);
                Info_collisions.slopeAngle = h;
                Info_collisions.below = true;
                Info_collisions.slopeNormal = hit.normal;
            }
        }
    }
}

void Play_Boy::SlideDownMaxSlope(const Hit& hit, Vector2& moveAmount) {
    if (!hit) return;
    const float d = Vector2::Angle(hit.normal, Vector2::up());
    if (d <= maxSlopeAngle) return;
    // The sideways travel is taken from the fall: 0.1 down on a 45 degree slope gives 0.1 * 0.4 =
    // 0.04 across. In a SandSlidZone x is left as it is, and the stronger push of 150 in MoveInput
    // carries him instead.
    if (!SandSlidZone)
        moveAmount.x = Mathf::Sign(hit.normal.x) * (std::fabs(moveAmount.y) / std::tan(d * Mathf::Deg2Rad)) * 0.4f;
    Info_collisions.slopeAngle = d;
    Info_collisions.slidingDownMaxSlope = true;
    Info_collisions.slopeNormal = hit.normal;
}

// ---------------------------------------------------------------------------------------------
// Animation parameters and hand states

void Play_Boy::AnimationInt() { wallHitFloatHash_ = Animator::StringToHash("Wall_Hit_float_Up"); }

void Play_Boy::Animation_Value() {}

void Play_Boy::ActRefrash() {}

// ---------------------------------------------------------------------------------------------
// Links to the boy's other components.
//
// Each function below is the one place where the step reaches a neighbour. The neighbour's class
// arrives with its own subsystem; when it does, its lookup goes into LookUpLinks and the link
// calls it. Until then each link does what the step needs when the component is absent.

void Play_Boy::LookUpLinks() {
    object_ = gameObject().getComponent<ObjectController>();
    Anim_ = gameObject().getComponent<Animator>();
    Ladder_ = gameObject().getComponent<LadderWallClimb>();
    Sliding_ = gameObject().getComponent<SlidDownPlayer>();
    gear_ = gameObject().getComponent<SwitchMove>();
    climbs_ = gameObject().getComponent<RayCastsClimb>();
    platformMove_ = gameObject().getComponent<MovingPlatformStick>();
    _rip = gameObject().getComponent<RIP>();
    // A mixer control that is already set is kept; the world is searched only when there is none.
    if (!audioMenager_) audioMenager_ = world().findFirst<AudioMenager>();
    // The sound hub: the slide loop and the big dust follow the boy's moves.
    camera_ = world().findFirst<Camera_Zoom>();
}

// The arm aiming of the IK component.
void Play_Boy::LinkAiming() {}

// The head-room test of the sliding component, from the bottom ray origins; its result is the
// crouch penalty of the walk.
float Play_Boy::LinkHeadRoom() {
    if (!Sliding_) return 0;
    return Sliding_->SlidingPlayer(raycastOrigins.bottomRight, raycastOrigins.bottomLeft, Its_Grund,
                                   itsReadyToOpenPlayer, Face_Right);
}

// The climbing component's step.
void Play_Boy::LinkClimbing() {
    if (RayCastsClimb* c = climbs_.get()) c->IN_Climbing(OnSuperMan, OutputRightTouch.y + Move.y, DarectMoveX, onLadder);
}

// The object handling's step, from the top ray origins.
void Play_Boy::LinkObjects() {
    if (object_) object_->Object_Control_Updatse(raycastOrigins.topRight, raycastOrigins.topLeft);
}

// With a ladder component its answer replaces onLadder; without one the flag keeps its present
// value and is not forced to false.
bool Play_Boy::LinkLadder() {
    LadderWallClimb* l = Ladder_.get();
    return l ? l->Ladder(info_player.Input_, Its_Grund) : onLadder;
}

bool Play_Boy::LinkLevers() { return gear_ ? gear_->GearMecanical(Its_Grund) : onGear; }

// The climbing component starts the stick pick-up clip when a climb up ends.
bool Play_Boy::LinkStickAnimationStarted() {
    RayCastsClimb* c = climbs_.get();
    if (!c) return false;
    c->BoyCallStickAnimationOn = true;
    return c->stickAnimationOn;
}

// The end of the stick clip, told to the climbing component and the dust loop of the audio hub.
void Play_Boy::LinkStickAnimationEnded(bool alsoCall) {
    if (RayCastsClimb* c = climbs_.get()) {
        c->stickAnimationOn = false;
        if (alsoCall) c->BoyCallStickAnimationOn = false;
    }
    if (!alsoCall && camera_) camera_->continueBigDust = false;
}

// The riding component puts itself back after a respawn.
void Play_Boy::LinkRidingReset() {
    if (platformMove_) platformMove_->ResetPosition();
}

// The riding component's animation pause.
void Play_Boy::LinkRidingPaused(bool paused) {
    if (platformMove_) platformMove_->PlayAnimation = paused;
}

// The walk-to-light sequence of the boy's scripted moves.
void Play_Boy::LinkWalkToLight() {}

// The riding component's ground flag.
void Play_Boy::LinkPlatformGrounded(bool grounded) {
    if (platformMove_) platformMove_->Its_Grund = grounded;
}

// The riding component's jump block.
void Play_Boy::LinkPlatformJumpBlock(bool blocked) {
    if (platformMove_) platformMove_->withMovengPlatfomJumpDesable = blocked;
}

// The sound hub's slide loop follows a forced slide down a slope too steep to stand on.
void Play_Boy::LinkSlideLoop(bool sliding) {
    if (camera_) camera_->Slide = sliding;
}

// The mixer control's master switch. A missing mixer control is reported once and the write skipped.
void Play_Boy::LinkMasterAudio(bool play) {
    if (!audioMenager_) {
        Log::warningOnce("Play_Boy.audioMenager_:" + std::to_string(serial()),
                         "Play_Boy on '" + gameObject().name() +
                             "': audioMenager_ is not set; the master sound switch is not changed");
        return;
    }
    audioMenager_->MasterAudioPlay = play;
}

void Play_Boy::LinkFootDust(int value) {
    if (_rip) _rip->FootStapsDust(value);
}

// Raises a flag and returns, so the rest of this step still runs for the fallen boy.
void Play_Boy::LinkFatalLanding() {
    if (_rip) _rip->DeadBody = true;
}

// Runs after the granted jump has been used, so both Jump flags are down before either component
// acts in the next step.
void Play_Boy::LinkEndOfStepJumps() {
    if (LadderWallClimb* l = Ladder_.get()) l->Jump = false;
    if (RayCastsClimb* c = climbs_.get()) c->Info_CLIMB.Jump = false;
}

// Who holds the boy decides his facing, later ones overriding: the ladder, the climb (its own
// facing, or the input's after a flip), the lever, the object handling (with the door handles).
void Play_Boy::LinkHeldFacing() {
    if (onLadder && Ladder_) Face_Right = Ladder_->InfoLadder.face_right;
    if (onClimb) {
        if (lastClimbFlip) {
            if (DarectMoveX != 0) Face_Right = DarectMoveX > 0 ? 1 : -1;
        } else if (climbs_ && climbs_->facingClimb != 0) {
            Face_Right = climbs_->facingClimb;
        }
    }
    // A facing of 0 from the lever, as from the climb above, is not taken over: Face_Right becomes
    // the x scale, and 0 would flatten the boy.
    if (onGear && gear_ && gear_->info_switch.face_right != 0) Face_Right = gear_->info_switch.face_right;
    if (itsReadyToOpenPlayer && object_) Face_Right = object_->faceingRight;
}

void Play_Boy::LinkClimbSpeedFactor(float factor) {
    if (RayCastsClimb* c = climbs_.get()) c->changePlatformSpeed = factor;
}

// The sliding component: no jump under low ground.
bool Play_Boy::headRoomNoJump() const { return Sliding_ && Sliding_->inUnderGrundNoJump; }

// The sliding component: on a slide.
bool Play_Boy::headRoomOnSlide() const { return Sliding_ && Sliding_->OnSlide; }

// The sliding component: the slope speed.
float Play_Boy::headRoomSlopeSpeed() const { return Sliding_ ? Sliding_->SlideSlopeSpeed : 0; }

bool Play_Boy::climbLanding() const { return climbs_ && climbs_->climbLissind; }

// Reads and clears the flag in one go, so a second call in the same step would get false. Ask once
// and keep the answer.
bool Play_Boy::climbJumpMoveValue() {
    RayCastsClimb* c = climbs_.get();
    if (!c || !c->Info_CLIMB.JumpMoveValue) return false;
    c->Info_CLIMB.JumpMoveValue = false;
    return true;
}

// The hand-over walk: with the stick given, the attack animation lets go and the climbing component
// walks the boy; in every case the last auto-walk sequence starts (1 s, -1, animation speed 0.95).
void Play_Boy::LinkStickGiveStart() {
    if (StickGive && playerAttack_) {
        playerAttack_->controlFromAnimator = false;
        playerAttack_->changeIndex = PlayerAttackAnimation::kNone;
        if (RayCastsClimb* c = climbs_.get()) c->AtouClimb = true;
        changer = 0;
    }
    // The last walk: after a second the boy is walked back at full ramp, his clips a little slower.
    startSequence([](Play_Boy* self) -> kestrune::engine::Sequence {
        co_await kestrune::engine::WaitForSeconds{1.0f};
        self->SmoothAtouMove = -1;
        if (auto* a = self->Anim_.get()) a->setSpeed(0.95f);
        if (self->camera_) self->camera_->LastMusic = true;
    }(this));
}

// The riding component: its floor probe meets a platform.
bool Play_Boy::ridingHitsPlatform() const { return platformMove_ && platformMove_->hitCanter; }

// ---------------------------------------------------------------------------------------------

KESTRUNE_COMPONENT(Play_Boy, t) {
    // The base type's registration is included first. The neighbours that LookUpLinks finds are
    // not in this list; onCreate looks them up.
    t.base<Raycast_BoxCollider>();
    KESTRUNE_FIELD(t, variableJoystick_Left);
    KESTRUNE_FIELD(t, variableJoystick_Right);
    KESTRUNE_FIELD(t, hand_OB_IK);
    KESTRUNE_FIELD(t, slideObject);
    KESTRUNE_FIELD(t, FlashTargetPoint);
    KESTRUNE_FIELD(t, enableTouch);
    KESTRUNE_FIELD(t, AngleSmooth);
    KESTRUNE_STATE(t, MoveSpeed);
    KESTRUNE_STATE(t, StopSpeed);
    KESTRUNE_STATE(t, maxSlopeAngle);
    KESTRUNE_STATE(t, GraundValue);
    KESTRUNE_FIELD(t, velocity);
    KESTRUNE_FIELD(t, Info_collisions);
    KESTRUNE_FIELD(t, info_player);
    KESTRUNE_FIELD(t, Info_Move);
    KESTRUNE_FIELD(t, TouchMove);
    KESTRUNE_FIELD(t, OutputRightTouch);
    KESTRUNE_FIELD(t, Move);
    KESTRUNE_FIELD(t, DarectMoveX);
    KESTRUNE_FIELD(t, DarectMoveY);
    KESTRUNE_FIELD(t, JumpOutput);
    KESTRUNE_FIELD(t, ContolKye);
    KESTRUNE_FIELD(t, Mobile__);
    KESTRUNE_FIELD(t, Desktop__);
    KESTRUNE_FIELD(t, PlatformeRunning);
    KESTRUNE_FIELD(t, PlatformeBlockInput);
    KESTRUNE_FIELD(t, blockKeyControl);
    KESTRUNE_FIELD(t, PauseGame);
    KESTRUNE_FIELD(t, AudioPlay);
    KESTRUNE_FIELD(t, Its_Grund);
    KESTRUNE_FIELD(t, Face_Right);
    KESTRUNE_FIELD(t, JumpForce);
    KESTRUNE_FIELD(t, BrokeGroundHit);
    KESTRUNE_FIELD(t, LittleForce);
    KESTRUNE_FIELD(t, forceValue);
}

} // namespace Kestrune_456
