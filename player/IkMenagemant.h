#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "player/CollingValue.h"

namespace kestrune::engine {
class IKSolver2D;
}

namespace Kestrune_456 {

class FaceRotat;
class Head;
class Arme;
class Head_Arme;
class ObjectController;
class SwitchMove;
class RayCastsClimb;

// Where the boy's head and hands aim and how strongly: a wandering resting look, a look down as a
// run starts, a face glance after standing still, hands reaching for what the three sensors report,
// hands on the pushed object, the door handle or the ladder, and a hold pose that fades everything
// out. The boy step calls FixedUpdateMe once per rendered frame. Strengths are percentages of the
// solver weight; a step may pass 0 or 100 by less than one step, and the solver clamps.
class IkMenagemant : public kestrune::engine::Component {
public:
    template <class T>
    using Ref = kestrune::engine::Ref<T>;
    using Transform = kestrune::engine::Transform;
    using Vector2 = kestrune::engine::Vector2;
    using Vector3 = kestrune::engine::Vector3;

    static constexpr float minValue = 0;
    static constexpr float maxValue = 100;

    // ---- Scene-set ----
    Ref<Transform> IK_Head;
    Ref<Transform> IK_Arme_front;
    Ref<Transform> IK_Arme_Back;
    Ref<Transform> LocalArmePosF;
    Ref<Transform> LocalArmePosB;
    Ref<Transform> HeadLookDown;
    Ref<Transform> HeadLookUp;
    Ref<Transform> defoltIkPosition;
    Ref<Transform> getSomeObjectsIK;
    Ref<Transform> StartRunningHeadDown;
    Ref<Transform> FaceRotate;
    Ref<FaceRotat> AutoFaceRotat;
    bool SeeSomeObjectsBool = false;
    bool HeadAutoLook = false;

    // ---- Written by others ----
    bool Hold = false;
    bool handChangerStick = false;
    bool onPushFrame = false;
    bool onGearFrame = false;
    bool onClimbFrame = false;
    bool onLadderFrame = false;
    bool onSwitchFrame = false;
    bool onSlideFrame = false;
    bool onHeadFrame = false;
    bool onArmeFrame = false;
    bool onHeadArmeFrame = false;

    // ---- Own state ----
    bool HEAD_ = false;
    bool ARME_ = false;
    bool TWEEN_ = false;
    float faceRotatValue = 0;
    float headScript_Frame = 0;
    float frontArmeScript_Frame = 0;
    float backArmeScript_Frame = 0;
    bool defoltIkPositionFrame = false;
    bool frame = false;
    float SmoothStop = 1;
    CollingValue colling;

    // ---- Found when first enabled ----
    Ref<kestrune::engine::IKSolver2D> headScript;
    Ref<kestrune::engine::IKSolver2D> frontArmeScript;
    Ref<kestrune::engine::IKSolver2D> backArmeScript;
    Ref<ObjectController> object_controlet_;
    Ref<SwitchMove> Switch;
    Ref<RayCastsClimb> _climb;
    Ref<Head> head_trigger_;
    Ref<Arme> arme_trigger_;
    Ref<Head_Arme> head_arme_trigger;

    static constexpr const char* HeadSensorPath = "Arme Ane Head IK/Head Controller";
    static constexpr const char* ArmeSensorPath = "Arme Ane Head IK/Arme Controller";
    static constexpr const char* HeadArmeSensorPath = "Arme Ane Head IK/Arme And Head Controller";

    // The aiming step, once per rendered frame from the boy step.
    void FixedUpdateMe(bool ground, bool AnimationChanger, int faceRight, float DarectMoveX);
    // Respawn: the hold and the nine mode inputs; percentages, modes and timers stay.
    void ResetIk();
    // After `time` s of scaled time the head's auto look is switched on.
    void TimeForLookUpOrDown(float time);

    void onStart() override;

private:
    // One solver's frame: the weight read at the start, the percentage, and the weight it ends with.
    struct Limb {
        float value = 0;     // weight x 100 as read at the start of the frame
        float* percent = nullptr;
        float weight = 0;    // the weight the frame leaves
    };
    enum { kHead = 0, kFront = 1, kBack = 2 };

    void lookUp();
    void Manage(bool ground, int faceRight, float DarectMoveX);
    bool holdStep();
    void bodyModeStep();
    void sensorStep(bool ground, float DarectMoveX);
    void closeStep(bool ground);

    void raiseHand(int limb, float n);
    void lowerHand(int limb, float n);
    void raiseHead(float n);
    void lowerHead(float n);
    void setFromPercent(int limb) { limbs_[limb].weight = *limbs_[limb].percent * 0.01f; }

    void ForHEAD(Vector2 p, float s);
    void ForARME_Front(Vector2 p, float s);
    void ForARME_Back(Vector2 p, float s);
    void aimHand(int limb, Vector2 p, float s);
    Vector2 AutoPosition(float DarectMoveX);
    void CheangingHeadPos(float seconds);

    kestrune::engine::IKSolver2D* solver(int limb) const;
    // A scene-set point: its position, or nothing (reported once) when it is not set.
    bool point(const Ref<Transform>& t, const char* field, Vector2& out);
    void place(const Ref<Transform>& target, const char* targetField, const Ref<Transform>& at, const char* atField);
    void warnOnce(const std::string& key, const std::string& text) const;

    Limb limbs_[3];
    bool looked_ = false;
};

} // namespace Kestrune_456
