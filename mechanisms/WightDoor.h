#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "frame/FixedStepped.h"

namespace Kestrune_456 {

class Big_Dust_Runner;
class Camera_Zoom;
class Gear_And_Switch;
class RotatingWheels;

// A door with a counter-weight: its lever opens it, the weight sinks as far as the door rises, and when
// the door is up a path walker sets off. Stepped by the driver after the frame updates.
class WightDoor : public kestrune::engine::Component, public FixedStepped {
public:
    kestrune::engine::Ref<Gear_And_Switch> gear_;
    kestrune::engine::Ref<kestrune::engine::Transform> BalanceDoor;
    kestrune::engine::Vector2 TargetPosition{}; // rise rate
    float targetTime = 1.0f;
    kestrune::engine::Ref<kestrune::engine::Object> _followPaths; // holds the FollowPaths walker
    kestrune::engine::Ref<Big_Dust_Runner> Dust_Runner;
    kestrune::engine::Ref<RotatingWheels> rotatingWheels_;

    bool Open = false;
    float dropTimer = 0.0f;
    bool oneFrame = false;
    kestrune::engine::Vector2 oldPosition{};
    kestrune::engine::Vector2 oldBalancePosition{};
    kestrune::engine::Ref<Camera_Zoom> ShakingCamera;

    void FixedUpdateMe() override;
    void ResetValue();

    void onStart() override;

    bool openedFully() const { return opened_; }

private:
    void firstEnable();
    bool ready_ = false;
    bool opened_ = false; // the effects at the top have fired
    bool walkerLinked_ = false;
};

} // namespace Kestrune_456
