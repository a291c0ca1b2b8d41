#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class DistanceJoint2D;
class Rigidbody2D;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class DropBoxTriggerDoor;
class DropDust;
class Gear_And_Switch;
class HitRotation;
class ObjectWightSpeed;
class PositionChoiser;
class Rops_D;
class SlidDoor;
class TriggerForScriptRun;

// A box hanging from a hook. The pushed kind (BoxPushValue given) carries its hook along the way points
// while the boy pushes, then drops; the lever kind drops with its hook when its lever is on. Their drops
// and hits drive the stone door.
class MovingClimbBox : public kestrune::engine::Component, public FixedStepped {
public:
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> BoxPushValue;
    kestrune::engine::Ref<ObjectWightSpeed> ObjectWight_;
    kestrune::engine::Ref<kestrune::engine::Transform> Joint2D; // the hook
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> pathFallow;
    kestrune::engine::Ref<Gear_And_Switch> Switch_;
    kestrune::engine::Ref<DropBoxTriggerDoor> triggerDoor;
    kestrune::engine::Ref<PositionChoiser> positionChoiser_;
    kestrune::engine::Ref<HitRotation> HitRotation_, hitRotation_;
    kestrune::engine::Ref<Rops_D> Rops_;
    kestrune::engine::Ref<TriggerForScriptRun> triggerForScriptRunReset;
    kestrune::engine::Ref<DropDust> dropDust;
    kestrune::engine::Ref<SlidDoor> SlidDoor_;
    kestrune::engine::Vector2 SetBoxClimbPosition{};
    bool NextUpdate = false;
    kestrune::engine::Ref<MovingClimbBox> NextMovingClimbBox;
    kestrune::engine::Ref<MovingClimbBox> ResetMovingClimbBox;

    bool Reset = false;
    bool Drop = false;
    bool changeToDrop = false;
    bool enablePush = false;

    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> ThisdRigidbody2D;
    kestrune::engine::Ref<kestrune::engine::DistanceJoint2D> distancejoint;
    kestrune::engine::Vector2 hookOldPosition{}, boxOldPosition{};
    kestrune::engine::Vector2 secondPosition{-4.55f, -9.83f}; // where a reset puts the chosen object
    float setPosition = 0.0f;
    float jointCenterValue = 0.0f;
    int index = 0;
    bool autoMove = false;
    bool oneFrame = false;
    bool shaking = false;
    float follow = 0.0f;
    int changer = 0;
    bool forthFrame = false;
    kestrune::engine::Ref<Camera_Zoom> ShakingCamera;

    void ClimbBox(bool setLastPosition);
    void ResetValue();
    void NextReset();
    void FixedUpdateMe() override;

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    void firstEnable();
    void dropNow();
    void slidingSound(float dt);
    void travel(float dt);
    void serveNext();
    kestrune::engine::Rigidbody2D* hookBody() const;
    kestrune::engine::Sequence dropLater();
    bool ready_ = false;
    bool pathUsable_ = false;
    bool dropPending_ = false; // the wait for changeToDrop runs
    kestrune::engine::SequenceId dropId_ = 0;
};

} // namespace Kestrune_456
