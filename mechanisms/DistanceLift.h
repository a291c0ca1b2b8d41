#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace kestrune::engine {
class DistanceJoint2D;
class EdgeCollider2D;
class ParticleSystem;
class Rigidbody2D;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class LiftBroken;
class MoveUpWheel;
class ObjectWightSpeed;
class RefreshScript;
class RotatGearWeelsSpeed;

// The heavy block of the rope lift: its travel pays out the lift's rope (travel + 2.77) and turns the pulleys;
// when its probe meets the rope's edge the rope is cut and the collapse follows.
class DistanceLift : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> Lifter;
    kestrune::engine::Ref<kestrune::engine::DistanceJoint2D> distanceJoint;
    kestrune::engine::Ref<kestrune::engine::Transform> LeftRay;
    int Mask = -1;
    kestrune::engine::Vector2 RayPos{0.0f, 0.75f};
    kestrune::engine::Ref<LiftBroken> _LiftBroken;
    std::vector<kestrune::engine::Ref<RotatGearWeelsSpeed>> Weels;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> RbPees;
    kestrune::engine::Ref<kestrune::engine::ParticleSystem> BigDust;
    kestrune::engine::Ref<MoveUpWheel> MoveUpWheel_;
    float destroyForTime = 1.0f;
    float RopeSlack = 2.77f; // rope length beyond the block's travel

    bool LiftCuter = false;
    bool wheel = true;
    bool off = false;
    kestrune::engine::Vector3 thisOldPosition{};
    kestrune::engine::Vector3 followPosirion{};
    bool moveSoundFrame = false;
    bool hitWoodSoundFrame = false;
    bool wheelRotatSlow = false;
    float wheelSpeedSlow = 1.0f;
    kestrune::engine::Ref<ObjectWightSpeed> wightSpeed;
    kestrune::engine::Ref<kestrune::engine::EdgeCollider2D> edgeCollider2D_;
    kestrune::engine::Ref<RefreshScript> _refreshScript;
    kestrune::engine::Ref<Camera_Zoom> Sounds;

    void Lift();

    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;

    float travel() const;

private:
    kestrune::engine::Sequence collapseLater();
    kestrune::engine::SequenceId collapseId_ = 0;
};

} // namespace Kestrune_456
