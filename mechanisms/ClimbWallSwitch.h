#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class SpriteRenderer;
}

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class RefreshScript;
class RotatDropPlatform;
class SingleMove;

// A lever on a wall that the climbing boy pulls: after a delay it drops its hinged platform and starts
// its mover. The hand-crushing kind closes a crusher on his hand while he pulls and freezes 2 s later.
class ClimbWallSwitch : public kestrune::engine::Component, public FixedStepped {
public:
    // Scene-set.
    float Speed = 1.0f;
    float TimeForMove = 0.0f; // 0: the lever never acts
    kestrune::engine::Ref<RotatDropPlatform> RotatDropPlatform_;
    kestrune::engine::Ref<SingleMove> singleMove_;
    bool brockHand = false;
    kestrune::engine::Ref<kestrune::engine::Transform> HandBrocker;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> FlashBlood;
    kestrune::engine::Ref<DropDust> Particle_;

    // Written by the boy's wall climbing.
    bool Switch_On = false;

    // State.
    float actionTime = 0.0f;
    bool actionTimeBool = false;
    bool Action = false;
    bool oneFrme = false;
    bool dropFrame = false;
    bool accsessFrame = false;
    float canselTime = 0.0f;
    bool canselTimeBool = false;
    bool refrashFrame = false;
    bool soundFrame = false;
    kestrune::engine::Ref<kestrune::engine::Transform> GearObject;
    kestrune::engine::Vector2 oldPosition{};
    kestrune::engine::Vector2 oldHandBroker{};
    // The climbing boy taken over by the hand-crushing kind (the object of his RayCastsClimb).
    kestrune::engine::Ref<kestrune::engine::Object> Boy;

    void FixedUpdateMe() override;
    void ResetValue();
    // The boy's sensor entered; its grandparent is the boy.
    void SensorEntered(kestrune::engine::Object& sensor);

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    bool firstEnable();
    void crush(float dt, Camera_Zoom* hub);
    void takeOverBoy(bool on);
    bool ready_ = false;
    kestrune::engine::Ref<Camera_Zoom> Sound;
    kestrune::engine::Ref<RefreshScript> refreshScript_;
};

} // namespace Kestrune_456
