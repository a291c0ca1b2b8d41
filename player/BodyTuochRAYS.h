#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "player/BoxColliderGroup.h"
#include "player/HingeJointGroup.h"

namespace kestrune::engine {
class BoxCollider2D;
class HingeJoint2D;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class Play_Boy;
class RIP;

// One of the boy's body parts: a line-cast sensor for arrows, blades and stings touching it, and
// the set-up and tear-down of this part's share of the ragdoll.
class BodyTuochRAYS : public kestrune::engine::Component {
public:
    bool Head = false;
    bool BodyPartsClimb = true;
    float LineDistance = 1;
    int ArrowMask = 0;
    HingeJointGroup _hingJoint;
    BoxColliderGroup _boxCollider;
    int RayOrder = 0;
    bool StopMovingArrows = false;

    kestrune::engine::Ref<kestrune::engine::HingeJoint2D> thisHingeJoint;
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> thisBoxCollider;
    kestrune::engine::Ref<RIP> _RIP;
    kestrune::engine::Ref<Play_Boy> BOY;
    kestrune::engine::Ref<Camera_Zoom> ShakingCamera;

    // One arrow cast of this part.
    void Body();
    // Widens the hinge limits by 2 degrees each way while shaking, restores them otherwise.
    void ShakingBody(bool shaking);
    void MakePhysicsForDead(bool trigger, const kestrune::engine::PhysicsMaterial2D& boxColliderMaterial2D,
                            const kestrune::engine::PhysicsMaterial2D& RigidBodyMaterial);
    void DestroyPhysics();

    void onEnable() override;

private:
    bool faceLeft() const;
    void limitsFor(float& lower, float& upper) const;
    bool looked_ = false;
    kestrune::engine::Vector3 restPosition_;
    kestrune::engine::Quaternion restRotation_ = kestrune::engine::Quaternion::identity();
};

} // namespace Kestrune_456
