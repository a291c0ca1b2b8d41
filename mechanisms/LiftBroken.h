#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "mechanisms/GEAR_TYPE.h"

namespace kestrune::engine {
class BoxCollider2D;
class DistanceJoint2D;
class LineRenderer;
class ParticleSystem;
class RelativeJoint2D;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class DestroySelector;
class DistanceLift;
class Gear_And_Switch;
class LineRenderRope;
class ReliseBlokeBox;
class Rops_D;
class RotatGearWeelsSpeed;

// The rope lift's collapse: the cut rope goes, the bridge ropes tear, the lift falls and hits, the pieces
// break. Its reset puts it all back up.
class LiftBroken : public GEAR_TYPE {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> LineRenderRopeCuter;
    kestrune::engine::Ref<kestrune::engine::Transform> lineRenderRopeCuterBridgLeft, lineRenderRopeCuterBridgRight;
    kestrune::engine::Ref<kestrune::engine::Transform> Brig, BrigPuller, Lift, Bridg;
    kestrune::engine::Ref<ReliseBlokeBox> ReliseBloke;
    kestrune::engine::Ref<RotatGearWeelsSpeed> wheelRotatLeft, wheelRotatRight;
    kestrune::engine::Ref<Gear_And_Switch> gear;
    kestrune::engine::Ref<kestrune::engine::ParticleSystem> smollDust;
    kestrune::engine::Ref<kestrune::engine::Transform> DestroyDistance;
    float CameraBigShakeTime = 1.0f, CameraSmoleShakeTime = 1.0f;
    kestrune::engine::Ref<LineRenderRope> lineRope;
    std::vector<kestrune::engine::Ref<kestrune::engine::ParticleSystem>> listOfDust;

    bool destroy = false, destroyBefore = false;
    bool distnceAct = false;
    kestrune::engine::Ref<Camera_Zoom> Camera_;
    kestrune::engine::Ref<DestroySelector> DestroySelector_;
    kestrune::engine::Vector2 oldBrigPullerPosition{}, bridgeOldPosition{};
    kestrune::engine::Quaternion oldBringPullerRotation{}, bridgeOldRotation{};
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> levelHidder;

    // The reset of the collapse (the name hides the reset hub's class inside this class).
    void RefreshScript();

    void onStart() override;
    void onFrame() override;

private:
    kestrune::engine::DistanceJoint2D* pullerJoint() const;
    kestrune::engine::RelativeJoint2D* bridgeJoint() const;
    DistanceLift* block() const;
    void bridgeRopes(bool holding);
    void setWheels(float left, float right);
};

} // namespace Kestrune_456
