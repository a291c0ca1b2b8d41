#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TemplateName.h"
#include "player/CharacterStats.h"
#include "player/CollisionInfo.h"
#include "player/MoveInfo.h"
#include "player/Player_Info.h"
#include "player/Raycast_BoxCollider.h"

namespace kestrune::engine {
class Animator;
class Input;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

class VariableJoystick;
// The boy's other components and the scene services the step reaches. Their classes come with
// their own subsystems; the step reaches each through the link functions at the end of
// Play_Boy.cpp, which do nothing while the component is absent.
class AudioMenager;
class Camera_Zoom;
class IkMenagemant;
class LadderWallClimb;
class MovingPlatformStick;
class ObjectController;
class PlayerAttackAnimation;
class RayCastsClimb;
class RIP;
class SlidDownPlayer;
class SwitchMove;
class TorchFlipHandIK;

// The boy's controller: once per rendered frame it probes the ground, calls the boy's other
// components in a fixed order, moves his box body by its own ray casts, applies gravity, reads
// the drag pads or keys through the input ramp and clears the requests others wrote for the step.
// Its public flags are the boy's state; components of every subsystem read and write them.
class Play_Boy : public Raycast_BoxCollider {
public:
    using Vector2 = kestrune::engine::Vector2;
    using Vector3 = kestrune::engine::Vector3;
    template <class T>
    using Ref = kestrune::engine::Ref<T>;

    Play_Boy();

    // ---- Scene-set ----
    Ref<VariableJoystick> variableJoystick_Left;
    Ref<VariableJoystick> variableJoystick_Right;
    Ref<AudioMenager> audioMenager_;
    Ref<kestrune::engine::Transform> hand_OB_IK;
    kestrune::engine::TemplateName slideObject;
    Ref<kestrune::engine::Transform> FlashTargetPoint;
    bool enableTouch = false;
    float AngleSmooth = 0;

    // ---- Looked up at creation on the boy's object ----
    Ref<ObjectController> object_;
    Ref<kestrune::engine::Animator> Anim_;
    Ref<LadderWallClimb> Ladder_;
    Ref<SlidDownPlayer> Sliding_;
    Ref<SwitchMove> gear_;
    Ref<RayCastsClimb> climbs_;
    Ref<MovingPlatformStick> platformMove_;
    Ref<RIP> _rip;
    Ref<IkMenagemant> ik;
    Ref<TorchFlipHandIK> FlipHandIK;
    Ref<Camera_Zoom> camera_;
    Ref<PlayerAttackAnimation> playerAttack_;

    CharacterStats CharacterStats_;

    // ---- Records ----
    CollisionInfo Info_collisions;
    Player_Info info_player;
    MoveInfo Info_Move;

    // ---- Motor ----
    Vector2 velocity;
    float gravity = -14.8148155f;
    float maxJumpVelocity = 5.925926f;
    float maxSlopeAngle = 40;
    float Angal = 0;
    float Grund_Angle = 90;
    Vector2 SlopeNormal;
    float bodySlinWith = 0.27f;
    float edgeSlip = 0;
    float wallHitFloat = 0;
    bool frameForVelocityY = false;
    float jumpForceTime = 0;
    float slidTime = 0;
    int slidStoneFrame = 0;
    float AngleForSlidingStones = 0;
    std::vector<Ref<kestrune::engine::Transform>> getObject;

    // Ground probes (slopes, steps, edges).
    float facingGround = 0;
    bool GruondedLeft = false;
    bool GruondedRight = false;
    Vector2 PlayerStayPosition_Value;
    float slopeMoveAmountLeft = 0;
    float slopeMoveAmountRight = 0;
    bool oneStep = false;

    // ---- Input ----
    Vector2 TouchMove;
    Vector2 OutputRightTouch;
    Vector2 Move;
    float MoveSpeed = 10;
    float StopSpeed = 20;
    float DarectMoveX = 0;
    float DarectMoveY = 0;
    float DarectMoveXNotZero = 0;
    bool JumpOutput = false;
    bool ContolKye = false;
    float inTimeJumb = 0;
    float FollowTouchRight1 = 0;
    float FollowTouchRight2 = 0;
    float FollowTouchLeft1 = 0;
    float FollowTouchLeft2 = 0;
    bool MaxFrame = false;
    bool LessFrame = false;
    bool DisplayInput = false;
    bool Mobile__ = false;
    bool Desktop__ = false;
    bool LittleForce = false;
    float forceValue = 0;
    bool forceTrigger = false;
    bool forceMove = false;

    // ---- Shared flags ----
    bool PlatformeRunning = false;
    bool PlatformeBlockInput = false;
    bool blockKeyControl = false;
    bool PauseGame = false;
    bool AudioPlay = false;
    bool Strack_In_The_Wall_Player = false;
    bool OnSuperMan = false;
    bool GetStickAnimation = false;
    bool Its_Grund = false;
    int Face_Right = 1;
    bool onLadder = false;
    bool onClimb = false;
    bool onPush = false;
    bool onGear = false;
    bool itsReadyToOpenPlayer = false;
    bool BoxHit = false;
    bool lastClimbFlip = false;
    bool checkeFrame = false;
    bool SandSlidZone = false;
    float GraundValue = 0.08f;
    bool AcssesDownJump = false;
    bool DownJump = false;
    bool JumpForce = false;
    bool BrokeGroundHit = false;
    bool wallHitTrigger = false;
    // Hand states.
    bool HandBrock = false;
    bool GetStick = false;
    bool NormaleAct = false;
    bool HandBrockAct = false;
    bool GetStickAct = false;
    bool NewHandAct = false;
    bool REFRASH_ACT = false;
    bool HandBrockNewHand = false;
    bool MagicArme = false;
    // Finale and scripted moves.
    bool FaceToQueenFirstStep = false;
    bool FaceToQueenFirstStepFrame = false;
    bool FirstHitHandAnimation = false;
    int HandAnimation = 0;
    float AnimationMove = 0;
    int MoveForGiveStick = 0;
    bool StickGive = false;
    float MoveGuvingStick = 0;
    float SmoothAtouMove = 0;
    bool TakeControleEnimey = false;
    bool BlinkPlayer = false;
    bool IK_Block = false;
    bool ikBlock = false;
    bool ResetStable = false;
    bool AutoMove = false;
    bool AnimationStart = false;
    bool littleMoveBack = false;
    bool lastFrame = false;
    // Light, stick and intro sequences.
    bool GetLight = false;
    bool StartGetLightPlay = false;
    bool MoveGetLight = false;
    float GetLightMove = 0;
    bool getLightFrame = false;
    int getLightAnimation = 0;
    bool GetLihgtControle = false;
    bool StickAnimationFalse = false;
    bool GetStick_AinmationOn = false;
    bool AnimationChanger = false;
    bool FlashEffects = false;
    int changer = 0;
    bool playClips = false;
    bool StartSitDownAnimation_Play_frame = false;
    int animation_Reset_All_Zero_To_Idle = 0;
    bool ResetFroDefoalt = false;
    int animationHandBrock = 0;
    // Head-room and riding mirrors.
    bool Sliding_smooth = false;
    float Sliding_PlayerSpeed = 0;
    bool withMovengPlatfomJumpDesable = false;
    bool SlideBlockFrame = false;

    // ---- Step operations ----
    void FixedUpdateL();
    void Moves(Vector2 moveAmount, Vector2 input, bool standingOnPlatform);
    void HorizontalCollisions(Vector2& moveAmount);
    void VerticalCollisions(Vector2& moveAmount);
    void ClimbSlope(Vector2& moveAmount, float slopeAngle, Vector2 slopeNormal);
    void Control_Gravity();
    void CalculateVelocity();
    void Finish_Jump_For_Animation();
    void Flip();
    void OnJumpInputDown();
    void Input_Keys();
    void Grund_Check_Input();
    void MoveInput();
    void PlatformDivaider(Vector2 autoAcsses, float moveSmooth, float stopSmooth, bool falling);
    bool OnWindowsPlay(Vector2 autoAcsses, float moveSmooth, float stopSmooth, bool falling);
    void OnTouchPlay(Vector2 autoAcsses, float moveSmooth, float stopSmooth, bool falling);
    void Input_Valus_Move(Vector2 input_);
    void Reset_End_of_Script();
    static float DarectMove(float value);
    // Ground probes before the ground test, the step-up, and the slope descent inside the motor.
    void Slope_Angle();
    void Stairs();
    void DescendSlope(Vector2& moveAmount);
    void SlideDownMaxSlope(const Hit& hit, Vector2& moveAmount);
    // Animation parameters and the hand-state change, after the motor.
    void AnimationInt();
    void Animation_Value();
    void Animations_(int Jumb_Stand_or_Run, float RuningAngle, float moveX);
    void ActRefrash();

    // The seated start: a new game and a level choice seat the boy; the first input raises him and
    // the death controller ends the clip once he is past the dark start.
    void ReSittingStartAnimation();
    void StartSitDownAnimation_Play_Reset();
    void ResetSittingAnimation();
    // A level choice: the normal hand state at the next step, the intro waiting again, no motion.
    void NewLevelChoiceReset();

    // Animation events the boy's clips call by name.
    void InSlopeJump(int /*face*/) {}
    void AnimationFectrey() {}
    void Get_Light(int value);
    void GetLightControl();
    void StickAnimationChanger();
    void FlashEffectTrigger();
    void FlashEffectFinalBass();
    void FinaleBattale(int index_D);
    void GiveStick(int index_E);
    void GiveStickAndWait(int index_F);
    void LittleStapBack(int index_G);
    void AddForce(float _forceValue);
    void FinaleGedUp();
    void JumpFinish_Hight_Changer();
    void BodyDropSound();
    // After `time` s of scaled time: the auto-walk ramp target, the clip speed and the last music.
    void WaitForLastAtuoMove(float seconds, float smooth, float animationSpeed);

    // Parameter hashes, taken at creation.
    int animation1 = 0, animation2 = 0, animation3 = 0, animation4 = 0, animation5 = 0, animation6 = 0,
        animation7 = 0, animation8 = 0, animation9 = 0, animation10 = 0, animation11 = 0, animation12 = 0,
        animation13 = 0, animation14 = 0, animation15 = 0, animation16_Reset = 0, animation16_Start = 0,
        animation_Reset_All_To_Idle = 0;
    // Respawn (called by the death controller): the motor's records, then the rest of the boy's state
    // (lever grip, scripted moves, input) and the component partners he holds.
    void ResetAfterDead();
    void ResetPlayer();
    void ResetComponent();
    // A level choice sets the facing (and the mirrored body).
    void LevelFace(int face);

    // Drag pads: the trailing-anchor readings, one per axis.
    float TouchHorizontalMove(float v, float& anchor);
    static float TouchAxisMove(float v, float& anchor);
    void ReadDragPads();
    bool InputDisplay() const;

    // Read-only accessors.
    bool GetControlKye() const { return ContolKye; }
    Vector2 GetTouchMOVE() const { return TouchMove; }
    Vector2 GetOutputRightTouch() const { return OutputRightTouch; }
    Vector2 GetKeyMOVE() const { return Move; }
    bool getJumpOutput() const { return JumpOutput; }

    void onCreate() override;
    void onFrame() override;

private:
    // Whether there is horizontal input this frame (keys on desktop, the move pad on a phone).
    bool horizontalInput() const;
    const kestrune::engine::Input* input() const;
    void SlidingStones();
    void HandTarget();
    void StickHooks();
    void SetAnimFloat(int hash, float value);

    // The last value each animation parameter was written with: a parameter is written again only
    // when the boy's own value for it changes.
    struct ParamWrite {
        bool written = false;
        double last = 0;
    };
    enum ParamSlot {
        kJumbStandOrRun, kInSlopeJumbFinish, kJumpFinishRun, kJumpFinshHight, kTouchJumpChenger, kRunAngle,
        kSlopeUp, kSpeed, kHandBorke, kSetAnimationForStick, kGetHandAnimation, kGetLight, kResetAllToIdle,
        kParamSlots
    };
    bool paramChanged(ParamSlot slot, double value);
    void writeIntOnChange(ParamSlot slot, int hash, int value);
    void writeFloatOnChange(ParamSlot slot, int hash, float value);
    void SetAnimInt(int hash, int value);
    void SetAnimBool(int hash, bool value);
    kestrune::engine::Animator* animatorOrWarn(const char* call);
    // The default-pose return: the pose flag now, cleared 4 s of scaled time later.
    void DefaultPoseReturn();
    void brokenHandStep();
    void LinkRefrashAct();
    void LinkHandCut(bool cut);
    void LinkLightHandOver(int value);
    void LinkLightHandReset();

    // Links to the boy's other components (see the end of Play_Boy.cpp).
    void LookUpLinks();
    void LinkAiming();
    float LinkHeadRoom();
    void LinkClimbing();
    void LinkObjects();
    bool LinkLadder();
    bool LinkLevers();
    bool LinkStickAnimationStarted();
    void LinkStickAnimationEnded(bool alsoCall);
    void LinkRidingPaused(bool paused);
    void LinkRidingReset();
    void LinkWalkToLight();
    void LinkPlatformGrounded(bool grounded);
    void LinkPlatformJumpBlock(bool blocked);
    void LinkSlideLoop(bool sliding);
    void LinkMasterAudio(bool play);
    void LinkFootDust(int value);
    void LinkFatalLanding();
    void LinkEndOfStepJumps();
    void LinkHeldFacing();
    void LinkClimbSpeedFactor(float factor);
    bool headRoomNoJump() const;
    bool headRoomOnSlide() const;
    float headRoomSlopeSpeed() const;
    bool climbLanding() const;
    bool climbJumpMoveValue();
    bool ridingHitsPlatform() const;
    void LinkStickGiveStart();

    // Long enough to reach any ground below in a level.
    static constexpr float unlimitedRay = 1000.0f;

    bool soundFrame_ = false;
    bool slopeSoundFrame_ = false;
    bool graundFrame_ = false;
    int handObFrame_ = -1;
    bool jhumpFinishSlidDownAnmation_ = false;
    bool freezeSequenceRunning_ = false;
    int wallHitFloatHash_ = 0;
    ParamWrite params_[kParamSlots];
    bool takeOffDustDone_ = false;
    bool handBrockObjectFrame_ = false;
    bool ikBlockFrame_ = false;
    bool walkToLightPending_ = false;
};

} // namespace Kestrune_456
