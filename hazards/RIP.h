#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/TemplateName.h"
#include "hazards/RipStruct.h"
#include "hazards/RipZones.h"

namespace kestrune::engine {
class Object;
class SpriteRenderer;
} // namespace kestrune::engine

namespace Kestrune_456 {

class BlassBloods;
class BodyTuochRAYS;
class Camera_Zoom;
class InDarkTrigger;
class LevelCreater;
class LevelPrefabCreater;
class MyGameTargetFPS;
class Play_Boy;

// The boy's death and respawn controller, beside his controller on "++ Player ++": finds out
// that he dies (crushing, kill requests, arrow and sting hits, a fatal fall), turns his body
// parts into a jointed ragdoll and switches his controllers off; then fades to black, puts him
// back at the current check point, resets him and the level from there, and fades back.
class RIP : public kestrune::engine::Component {
public:
    using Vector2 = kestrune::engine::Vector2;
    using Vector3 = kestrune::engine::Vector3;
    template <class T>
    using Ref = kestrune::engine::Ref<T>;
    using TransformRef = Ref<kestrune::engine::Transform>;

    // ---- Requests and death state ----
    bool DeadBody = false;
    bool EnableBodyTuochRAYS = false;
    bool DEAD = false;
    bool VarticalDead = false;
    bool HorizontalDead = false;
    bool Strack_In_The_Wall = false;
    bool Iam_Blass = false;
    bool DeadArrow = false;
    int ArrowParth = 0;
    TransformRef ArrowTransform;
    Vector2 deadPosition;
    bool Iam_Dead_For_Arrow = false;
    bool bloofFollowTheBody = false;
    bool bloodSprayAgain = false;
    bool SprayHandCut = false;
    bool StopMovingArrows = false;
    bool ShakingBody = false;
    bool PhysicDead = false;

    // ---- Body, gore and sprays ----
    Ref<kestrune::engine::Object> Parant_Partcals;
    std::vector<TransformRef> NewBodyParts;
    std::vector<TransformRef> RanderBody;
    std::vector<Ref<BodyTuochRAYS>> BodyTuochRAYS_;
    std::vector<Ref<BlassBloods>> blassBloods_;
    std::vector<TransformRef> BoySpriteRenderer;
    Ref<kestrune::engine::Object> IkSet;
    kestrune::engine::PhysicsMaterial2D RigidBodyMaterial;
    kestrune::engine::PhysicsMaterial2D BoxColliderMaterial;
    kestrune::engine::TemplateName Prefab_NewBloodSpray;
    kestrune::engine::TemplateName Prefab_HandCutSpray;
    kestrune::engine::TemplateName Prefab_BodyPieces;
    kestrune::engine::TemplateName Prefab_BloodSpray;
    kestrune::engine::TemplateName Prefab_RainBlood;
    kestrune::engine::TemplateName Prefab_BloodRope;
    std::vector<kestrune::engine::TemplateName> Prefab_BodyPeas;
    kestrune::engine::Color BloodColor{0.45f, 0.02f, 0.02f, 1};
    kestrune::engine::Color BloodColorBackround{0.25f, 0.01f, 0.01f, 1};
    kestrune::engine::Color BackroundBloodColor{0.25f, 0.01f, 0.01f, 1};
    int Mask = 0;
    RipStruct _ripStruct;

    // ---- Foot steps, dust, brightness ----
    std::vector<kestrune::engine::TemplateName> FootDust;
    TransformRef Dustbin;
    int DustChanger = 0;
    bool FootStapsSoundFrame = false;
    bool LowAndMobile = false;
    bool footStapsFrame = false;
    float bodyBritnuss = 0.8f;
    bool sittingAnimationFrame = false;
    bool clipFrame = false;
    bool bodyBritnussLCFrame = false;
    bool frameSlidingObject = false;
    bool DustChangerFrameGray = false;
    bool DustChangerFrameYallow = false;
    int MAIN_LEVEL_SAVE = 0;
    int MAIN_LEVAL_frame = 0;
    Ref<kestrune::engine::Component> Ui_Manu_;
    RipZones zones;
    bool ResetSpitePosition = false;
    float ResetSpitePositionTime = 1;

    // ---- Respawn ----
    int TimeOfReset = 3;
    int resetTimeFrame = 0;
    Ref<kestrune::engine::SpriteRenderer> DarkDispay;
    float DarkDispaySpeed = 0.2f;
    kestrune::engine::Color backroandRenderVector{0, 0, 0, 0};
    bool deadFrame = false;
    bool backroandRenderDark = false;
    bool backroandRenderFrame = false;
    bool resetTimer = false;
    float deadResetTime = 0;
    float deadKeyResetTime = 0;
    bool DeadPlayer = false;
    bool KeysAndTuochInputs = false;
    bool soundStartFrame = false;
    bool Reset_Deat = false;
    bool Reset_MainLevel = false;
    bool Reset_NewGame = false;
    int LEVAL = 0;
    int leval_Frame = 0;
    int MAIN_LEVAL = 0;
    Vector2 ChackPoint_Pos;
    Ref<InDarkTrigger> _checkPointChecker;
    Ref<LevelCreater> levelManager;
    Ref<LevelPrefabCreater> prefabCreater;
    TransformRef sprayHandCutOb;

    // ---- Found at creation ----
    Ref<MyGameTargetFPS> targetFPS;
    Ref<Camera_Zoom> Sounds;
    Ref<Play_Boy> BOY;

    // ---- Called by the body parts, the boy, the animator and the menu ----
    void ArrowHit(int rayOrder, kestrune::engine::Transform* arrowObject);
    void TrowArrowHip(int rayOrder);
    // The knock-back of a hit by the angle of what hit (degrees), by sectors of `m` units.
    static Vector2 Force(float rotation, float m = 75);
    void FootStapsDust(int orLeg);
    void CollingFromAnimation();
    void SoundFromAnimation(int index);
    void PlayerCrySoundLoopStart();
    void SetChildPosition();
    void RESET_FOR_PLATFORM_CHOICE();
    void RESET_FROE_PLATFORM_CHOICE_Final_Level();
    void PlayerSriptAccses(bool enabled);
    // The object that holds this death's sprays and pieces, made when missing.
    kestrune::engine::Object& ParticalsParent();

    void onCreate() override;
    void onFrame() override;
    void onPhysicsStep() override;

private:
    // Detection and ragdoll.
    void crushTests();
    void killWith(float gravity, bool vertical);
    void Ragdoll(float gravity);
    void PinnedRagdoll(int part, bool trigger);
    void BloodSprayAt(const Vector3* point);
    void arrowFollowUp();
    void worldZones();
    void sound(int index);
    void randomSound(int from, int to);
    // Respawn.
    void deathFade(float dt);
    bool respawnInput();
    void levelControl();
    void handState(bool& on);
    void destroyDeathObjects();
    void setFadeAlpha(float alpha);
    kestrune::engine::Sequence respriteAfter(float seconds);

    float appliedBritnuss_ = -1;
    bool lastStopMovingArrows_ = false;
    bool slideBlockInside_ = false;
    int dustRegion_ = -1;
};

} // namespace Kestrune_456
