#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class RotatingWheels;
class ShadowObjectHidder;
class TriggerForSmartMove;

// The heavy one-shot mover: a wall, stone or wooden lift that trembles for DilayMove seconds, travels
// once to its target with the sounds of its kind, lands with shake and dust, and goes back to its start
// whenever Move is cleared (its own reset runs every frame while Move is false).
class SingleMove : public kestrune::engine::Component {
public:
    // Scene-set.
    bool Move = false;
    kestrune::engine::Vector2 setPosition{}; // offset of the target; the world target after first enable
    float Speed = 1.0f;
    float DilayMove = 0.0f;
    bool SmoothStart = false;
    bool ShakeAndDust = false;
    bool slidPlayerEnafe = false;
    float slidPlayerEnafeSpeed = 1.0f;
    float ShakeValue = 0.0f;
    kestrune::engine::Ref<DropDust> particle_1;
    kestrune::engine::Ref<DropDust> particle_2;
    kestrune::engine::Ref<DropDust> particle_3_Start;
    kestrune::engine::Ref<ShadowObjectHidder> ShadowHidder;
    kestrune::engine::Ref<TriggerForSmartMove> triggerForSmart_;
    kestrune::engine::Ref<kestrune::engine::Object> triggerForDorp; // holds a TriggerForDorpPlatform
    kestrune::engine::Ref<RotatingWheels> rotatingWheels_;
    bool SmollWoodLift = false;
    bool MediamStoneLift = false;
    bool BigStoneLift = false;
    bool GearSound = false;
    bool BigDust = false;
    bool BoyAnimation = false;
    kestrune::engine::Ref<kestrune::engine::Object> Climb; // holds the boy's RayCastsClimb

    // State.
    kestrune::engine::Vector2 oldPosition{};
    kestrune::engine::Ref<Camera_Zoom> shakingCamera;
    bool END = false;
    bool set = false;
    bool shadow = false;
    bool triggerFromPlayer = false;
    float smoothStart_ = 0.0f;
    float dilyTime = 0.0f;
    bool drop = false;      // written by SingleMoveTrigger
    bool farstMove = false; // written by TriggerForSingleMove
    bool play = false;
    float time_ = 0.0f;
    bool soundFrame = false;
    int playFrame = 0;
    bool bigWallFrame = false;
    bool rotatingWheels_Frame = false;

    void ResetValue();

    void onStart() override;
    void onFrame() override;

private:
    void firstEnable();
    void tremble(float dt);
    void travel(float dt);
    void arrive();
    void stopLoops();
    void setDorpShadow(bool on);

    bool ready_ = false;
    bool dorpLinked_ = false;
    bool climbLinked_ = false;
};

} // namespace Kestrune_456
