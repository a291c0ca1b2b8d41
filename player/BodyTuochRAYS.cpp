/*
 * Serves one body part in two roles. While the boy lives, Body casts a short ray from the part and
 * reports arrows and blades it meets to the shared RIP. For a death, MakePhysicsForDead gives the
 * part a collider and the hinges that tie it to its neighbours, ShakingBody loosens the first
 * hinge, and DestroyPhysics removes it all and restores the pose recorded in onEnable. The side
 * the boy faces chooses both the ray's direction and the hinge limits.
 */
#include "player/BodyTuochRAYS.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "hazards/KillingArrows_.h"
#include "hazards/RIP.h"
#include "hazards/SwingKiller.h"
#include "hazards/triggeringForScorpian.h"
#include "mechanisms/ArrowsContoler.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

using kestrune::engine::BoxCollider2D;
using kestrune::engine::ForceMode2D;
using kestrune::engine::HingeJoint2D;
using kestrune::engine::JointAngleLimits2D;
using kestrune::engine::Object;
using kestrune::engine::Physics2D;
using kestrune::engine::PhysicsMaterial2D;
using kestrune::engine::Rigidbody2D;
using kestrune::engine::Transform;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

KESTRUNE_COMPONENT(BodyTuochRAYS, t) {
    KESTRUNE_FIELD(t, Head);
    KESTRUNE_FIELD(t, BodyPartsClimb);
    KESTRUNE_FIELD(t, LineDistance);
    KESTRUNE_FIELD(t, ArrowMask);
    KESTRUNE_FIELD(t, _hingJoint);
    KESTRUNE_FIELD(t, _boxCollider);
    KESTRUNE_FIELD(t, RayOrder);
    KESTRUNE_FIELD(t, StopMovingArrows);
    t.method("Body", &BodyTuochRAYS::Body);
    t.method("DestroyPhysics", &BodyTuochRAYS::DestroyPhysics);
}

void BodyTuochRAYS::onEnable() {
    // The rest pose is taken on the first enable only; a later enable could find the part lying
    // where the ragdoll fell and would record that instead.
    if (looked_) return;
    looked_ = true;
    restPosition_ = transform().localPosition();
    restRotation_ = transform().localRotation();
    if (Object* boy = world().find("++ Player ++")) {
        _RIP = boy->getComponent<RIP>();
        BOY = boy->getComponent<Play_Boy>();
    }
    if (Object* cam = world().findWithTag("Shake Camera")) ShakingCamera = cam->getComponent<Camera_Zoom>();
}

// Without a Play_Boy the part counts as facing right, which agrees with the factor of 1 that Body
// uses in that case.
bool BodyTuochRAYS::faceLeft() const { return BOY && BOY->Face_Right == -1; }

void BodyTuochRAYS::limitsFor(float& lower, float& upper) const {
    if (faceLeft()) {
        lower = _hingJoint.LowerAngleleft;
        upper = _hingJoint.UpperAngleLeft;
    } else {
        lower = _hingJoint.LowerAngleRight;
        upper = _hingJoint.UpperAngleRight;
    }
}

void BodyTuochRAYS::Body() {
    // A "RIP ARROW" hit clears this flag further down, so the part reports one such hit and then
    // stops casting until the flag is set again.
    if (!BodyPartsClimb) return;
    Transform& self = transform();
    Vector2 direction;
    float length = LineDistance;
    if (Head) {
        Vector3 up = self.up();
        direction = Vector2(up.x, up.y);
    } else {
        Vector3 right = self.right();
        direction = Vector2(right.x, right.y);
        length = LineDistance * static_cast<float>(BOY ? BOY->Face_Right : 1);
    }
    // Facing left makes the length negative, so the sign is moved into the direction and the cast
    // gets a positive distance. LineDistance 0.4 with Face_Right -1 gives -0.4, which becomes the
    // reversed direction with length 0.4.
    if (length < 0) {
        direction = direction * -1.f;
        length = -length;
    }
    const Vector3 p = self.position();
    auto hit = Physics2D::Raycast(world(), Vector2(p.x, p.y), direction, length, ArrowMask);
    if (!hit) return;
    Object* hitObject = hit.gameObject();
    if (!hitObject) return;

    if (hitObject->compareTag("RIP ARROW")) {
        // Returning before BodyPartsClimb is cleared leaves the part casting.
        if (!_RIP || _RIP->Iam_Blass) return;
        _RIP->ArrowHit(RayOrder, &hitObject->transform());
        if (Transform* parent = hitObject->transform().parent()) {
            // The scorpion's sting starts its hunt; a swinging blade learns whom it killed.
            if (auto* sting = hitObject->getComponent<triggeringForScorpian>()) sting->AccsessKillInfo();
            if (auto* killer = parent->gameObject().getComponent<SwingKiller>()) killer->_RIP = _RIP;
            if (StopMovingArrows)
                if (Transform* grand = parent->parent()) {
                    // The arrow lies two or three levels below its row.
                    ArrowsContoler* rows = grand->gameObject().getComponent<ArrowsContoler>();
                    if (!rows)
                        if (Transform* great = grand->parent()) rows = great->gameObject().getComponent<ArrowsContoler>();
                    if (rows) rows->Push = true;
                }
        }
        BodyPartsClimb = false;
        return;
    }
    if (hitObject->compareTag("Trow Arrow")) {
        // A flying arrow counts only while it flies and has not hit.
        if (!_RIP) return;
        KillingArrows_* arrow = hitObject->getComponent<KillingArrows_>();
        // iamHit is raised below once the arrow has struck, so neither this part on its next cast
        // nor another part counts the same arrow twice. BodyPartsClimb stays set, so a different
        // flying arrow can still hit this part.
        if (!arrow || !arrow->iamTraval || arrow->iamHit) return;
        _RIP->TrowArrowHip(RayOrder);
        if (auto* sprite = hitObject->getComponentInChildren<kestrune::engine::SpriteRenderer>(true))
            sprite->color = kestrune::engine::Color(0.54f, 0.03f, 0.03f, 1);
        // As a child of the part, the arrow stays stuck in it and moves with it.
        hitObject->transform().setParent(&self);
        // The push needs a rigid body on the part; without one the hit is still counted and only
        // the impulse is left out.
        if (auto* body = gameObject().getComponent<Rigidbody2D>()) {
            body->addForce(RIP::Force(arrow->angleForce), ForceMode2D::Impulse);
        }
        arrow->iamHit = true;
        if (ShakingCamera) ShakingCamera->ShakeCamera(0.7f);
    }
}

void BodyTuochRAYS::ShakingBody(bool shaking) {
    HingeJoint2D* joint = thisHingeJoint.get();
    if (!joint) return;
    float lower = 0, upper = 0;
    limitsFor(lower, upper);
    // Worked out from the stored limits, not from the joint's present ones, so repeated calls do
    // not add up. Limits of -10 and 30 become -12 and 32 while shaking, and a call with false
    // brings back -10 and 30.
    const float widen = shaking ? 2.f : 0.f;
    joint->setLimits(JointAngleLimits2D{lower - widen, upper + widen});
}

// Can be called again in the same death: an existing box and existing hinges are reused and simply
// set up anew. A Rigidbody2D is configured only if the part already has one.
void BodyTuochRAYS::MakePhysicsForDead(bool trigger, const PhysicsMaterial2D& boxColliderMaterial2D,
                                       const PhysicsMaterial2D& RigidBodyMaterial) {
    Object& self = gameObject();
    BoxCollider2D* box = self.getComponent<BoxCollider2D>();
    if (!box) {
        box = &self.addComponent<BoxCollider2D>();
        thisBoxCollider = box;
    }
    box->setTrigger(trigger);
    box->setSharedMaterial(boxColliderMaterial2D);
    box->setOffset(_boxCollider.Offset);
    box->setSize(_boxCollider.size);

    Rigidbody2D* body = self.getComponent<Rigidbody2D>();
    if (body) {
        body->setAngularDrag(0);
        body->setSharedMaterial(RigidBodyMaterial);
        body->setMass(10);
    }
    // A part with no neighbour listed gets its box and body settings but no hinge.
    if (_hingJoint.connectBody.empty()) return;

    float lower = 0, upper = 0;
    limitsFor(lower, upper);
    auto connect = [&](HingeJoint2D& joint, Transform* to) {
        joint.setConnectedBody(to ? to->gameObject().getComponent<Rigidbody2D>() : nullptr);
        // Switched off before the anchors are written, so that the connected anchor stays the one
        // from the settings and is not worked out by the joint.
        joint.setAutoConfigureConnectedAnchor(false);
        joint.setAnchor(Vector2(_hingJoint.AnchorX, 0));
        joint.setConnectedAnchor(_hingJoint.connectedAnchor);
        joint.setLimits(JointAngleLimits2D{lower, upper});
        joint.setUseLimits(true);
    };
    std::vector<HingeJoint2D*> joints;
    // The list is taken before a hinge is added, so its size tells how many an earlier set-up left
    // to reuse.
    self.getComponents(joints);
    HingeJoint2D* first = joints.empty() ? &self.addComponent<HingeJoint2D>() : joints[0];
    thisHingeJoint = first;
    connect(*first, _hingJoint.connectBody[0].get());
    if (_hingJoint.connectBody.size() > 1) {
        // A second set-up in the same death (a pin after a fall) reuses the second joint too.
        HingeJoint2D* second = joints.size() > 1 ? joints[1] : &self.addComponent<HingeJoint2D>();
        connect(*second, _hingJoint.connectBody[1].get());
        // Replaces the AnchorX offset that connect has just set: the second hinge turns about the
        // part's own origin, while its limits and connected anchor are the same as the first
        // one's.
        second->setAnchor(Vector2(0, 0));
    }
}

void BodyTuochRAYS::DestroyPhysics() {
    // Runs on each of the respawn's passes: what an earlier pass removed is simply not there.
    Object& self = gameObject();
    if (auto* box = self.getComponent<BoxCollider2D>()) world().destroy(box);
    // Every joint goes with the body it hangs on: one left behind would hold nothing until a
    // later pass, or for ever when a single pass runs.
    if (!_hingJoint.connectBody.empty()) {
        std::vector<HingeJoint2D*> joints;
        self.getComponents(joints);
        // The loop runs over a list collected beforehand, so destroying a joint cannot disturb the
        // walk through the object's components.
        for (HingeJoint2D* j : joints) world().destroy(j);
    }
    // The body goes after the hinges, which depend on it.
    if (auto* body = self.getComponent<Rigidbody2D>()) world().destroy(body);
    // The boy's clips hold no keys for the parts, so the part takes its rest pose back itself;
    // otherwise he would come back in the pose the ragdoll fell into.
    transform().setLocalPosition(restPosition_);
    // Position and rotation are both local, so the part returns to its place relative to its
    // parent wherever the boy respawns.
    transform().setLocalRotation(restRotation_);
}

} // namespace Kestrune_456
