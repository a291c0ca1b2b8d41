#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "frame/FixedStepped.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class GearRotat;
class GrundTriggerSwitch;

// A platform that slides out when the boy steps on it, dropping a second, flying platform and letting
// an arrow plate's volley fly; a crank winds it back. Stepped each physics step.
class FlyAndSlidePlatform : public kestrune::engine::Component, public FixedStepped {
public:
    // Scene-set.
    kestrune::engine::Ref<kestrune::engine::Transform> Switch_;
    kestrune::engine::Vector2 setPositon{};
    kestrune::engine::Ref<GearRotat> gearRotat_;
    kestrune::engine::Ref<GrundTriggerSwitch> grundTriggerSwitch_;
    kestrune::engine::Ref<DropDust> particle_1;

    // State.
    bool Click = false;
    bool speedReset = false;
    bool Seps = false;
    bool grundTriggerFrame = false;
    bool shakeFrame = false;
    float setSpeed = 0.0f;
    kestrune::engine::Ref<kestrune::engine::Transform> FlyPlatform, SlidPlatform, rolerSet;
    kestrune::engine::Vector2 oldFlyPosition{}, oldPosition{}, oldRolerPosition{}, oldSwitchPosition{};

    void FixedUpdateMe() override;
    void ResetValue();

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    bool firstEnable();
    void follow(float e);
    void setArrowsWait(bool wait);
    bool ready_ = false;
    bool laidOut_ = false;
    kestrune::engine::Ref<Camera_Zoom> ShakeCamera;
};

} // namespace Kestrune_456
