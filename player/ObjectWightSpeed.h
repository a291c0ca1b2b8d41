#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class Rigidbody2D;
}

namespace Kestrune_456 {

class BoxSound;
class Camera_Zoom;
class pullingDoor;

// The record every pushable or pullable level object carries: its weight (a stack weighs more),
// its push restrictions, and the sound of its wheels while it rolls. One step plays the wheel
// sounds, drives a pulling door on the same object and then steps the next record of a chain.
class ObjectWightSpeed : public kestrune::engine::Component, public FixedStepped {
public:
    using Vector2 = kestrune::engine::Vector2;
    using Vector3 = kestrune::engine::Vector3;

    int My_Wight = 10;
    int thisWight = 0;
    float LocationForPosition = 0;
    int OnlyThisDarection = 0;
    bool OnlyForWheelBox = false;
    float HitOtherBoxRayDistance = 1;
    bool StellBlock = false;
    bool thisIsNotPushingObject = false;
    bool iamClimbing = false;
    bool HitOtherBoxStop = false;
    bool hitOtherObject = false;
    float veloX = 0;
    Vector3 lastPosi;
    bool GetPlayerControle = false;
    bool PlayerControle = false;
    bool onPush = false;
    bool ThisIsBox = false;
    kestrune::engine::Ref<BoxSound> boxSound_;

    // Wheel sounds.
    kestrune::engine::Ref<Camera_Zoom> sound;
    bool MoveSound = false;
    bool stopFrame = false;
    float soundTime = 0;
    float stopTime = 0;
    float distance = 0;
    int change = 0;
    Vector2 lordPosition;
    bool LeftWheelInGraund = false;
    bool RightWheelInGraund = false;

    bool pullingDoor_Bool = false;
    kestrune::engine::Ref<pullingDoor> pullingDoor_;
    bool ObjectWightSpeed_Next_Script = false;
    kestrune::engine::Ref<ObjectWightSpeed> ObjectWightSpeed_Next;
    bool startFrame = false;

    void FixedUpdateMe() override;
    void ResetValue() { thisIsNotPushingObject = false; }
    // The object's horizontal speed since the last call, measured by the pusher each physics step.
    void SpeedControler();

    void onEnable() override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;
    void onCollisionExit(const kestrune::engine::Collision2D& collision) override;

private:
    // The step of this one record (sounds and pulling door).
    void stepOne();
    void wheelSounds();
    bool enabledOnce_ = false;
};

} // namespace Kestrune_456
