#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {
class Animator;
class IKSolver2D;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class CameraLook;
class EnemyGoingToSleep;
class FinalBattle;
class GiveHandParticle;
class ImageParticle;
class MyGameTargetFPS;
class Play_Boy;
class PlayerAttackAnimation;
class QueenGiveHand;
class QueenShild;
class RIP;
class SoleTransfar;

// The Queen of the last level: one stage machine that walks her up to the boy, sends the gifts of his
// new hand, shows the vision, takes the glowing stick, strikes and lets the souls pass, and at the end
// lets the player steer her to her tomb. The classes of the stick, its charge flash and the drop
// triggers are reached through their objects by registered name.
class Queen : public kestrune::engine::Component {
public:
    template <class T>
    using Ref = kestrune::engine::Ref<T>;
    using Vector2 = kestrune::engine::Vector2;

    // ---- Scene-set ----
    Ref<QueenShild> queenShild_;
    Ref<CameraLook> CameraLook_;
    Ref<ImageParticle> imageParticle_;
    Ref<FinalBattle> finalBattle_;
    Ref<kestrune::engine::Object> stickOnHand_;         // carries StickOnHand
    Ref<kestrune::engine::Object> InStickFlashEffect_;  // carries InStickFlashEffect
    Ref<GiveHandParticle> giveHandParticle_;
    Ref<QueenGiveHand> queenGiveHand_;
    Ref<PlayerAttackAnimation> attackAnimationPosition;
    Ref<SoleTransfar> SoleTransform1;                   // its target is the boy
    Ref<SoleTransfar> SoleTransform2;                   // its origin is the boy
    Ref<kestrune::engine::Object> forDropDoleFirst;     // carries TriggerForDropDole, released here
    Ref<kestrune::engine::Object> forDropDole;          // carries TriggerForDropDole, watched
    Ref<kestrune::engine::Transform> getHandPoint;
    Ref<kestrune::engine::Transform> cameraViwePoint;
    Ref<kestrune::engine::IKSolver2D> IkForBackArme;
    float ShowTheImage1 = 0;
    float speed = 0.45f;
    int Level = 0;

    // ---- Found when first enabled ----
    Ref<kestrune::engine::Animator> Animation2D;
    Ref<EnemyGoingToSleep> enemyGoingToSleep_;
    Ref<Camera_Zoom> Camera_;
    Ref<MyGameTargetFPS> myGameTarget_;
    Ref<Play_Boy> Boy;
    Ref<RIP> RIP_;
    Ref<kestrune::engine::Object> torchFlipHand; // the boy's object, which carries TorchFlipHandIK
    Ref<kestrune::engine::Transform> ikPoint;

    Vector2 oldStartPosition;
    Vector2 LittleWalkPosition;
    Vector2 LittleWalkSheeldPosition;

    // ---- Stage state ----
    bool Action = false;
    float DilayTimes = 0;
    float DilayImage = 0;
    int Changer = 0;
    int getChanger = 0;
    int gift = 0;
    bool giftFlash = false;
    bool imageFrame = false;
    bool insidFrame = false;
    bool imageShowReset = false;
    float animationMove = 0;
    bool frameLavel_6 = false;
    float ikSmooth = 0;
    bool getStickFrame = false;
    float stickRotat = 0;
    float soleStart = 0;
    bool soleChanger = false;
    bool FacingRight = false;
    float DierctX = 0;
    int pointChanger = 0;
    bool frame = false;
    bool stickFlash = false;
    bool animationResetAll = false;

    // ---- Requests from other components ----
    bool StickFlashForce = false;
    bool StartMove = false;
    bool ClimbStars = false;
    bool ResetQueenAfterGetStick = false;

    static constexpr float kTombX = 3040.82f;
    static constexpr float kStartX = 3016.6f;
    static constexpr float kGroundY = -58.53f;

    void ResetValue();

    // Animation events of her clips.
    void GetAnimation(int velue);
    void GetFlashMagic();
    void FootsStepsSound();
    void QueenBodyDropSound();
    void Stick_Flash();
    void GetStickAnd(int Value);
    void WaikUpAndGetControle();
    void TakeBackStick(int value);

    void onStart() override;
    void onPhysicsStep() override;

private:
    void firstEnable();
    Vector2 runStage(Vector2 p, float dt);
    void stageVision(float dt);
    Vector2 stageStick(Vector2 p, float dt);
    void stageStickLeaves();
    void steer(Vector2 p, float dt);
    void viewPoint(float dt);
    void setAnim();
    bool warnMissing(bool present, const char* field, const char* what);
    kestrune::engine::Sequence animationResetLater();

    bool ready_ = false;
    bool resetSequence_ = false;
    bool stage7Once_ = false;
    bool blowOnce_ = false;
    bool climbOnce_ = false;
};

} // namespace Kestrune_456
