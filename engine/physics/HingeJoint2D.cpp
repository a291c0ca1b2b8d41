/*
 * Drives a Box2D revolute joint with limits and a motor given in degrees. Values are stored in
 * degrees and converted to radians where they enter Box2D, and back when angle or speed is read.
 * Setters change a live joint in place and wake its bodies; without a joint they only store, and
 * create() applies the values.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {
namespace {
constexpr float kDegPerRad = 57.29577951308232f;
}

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    applyLimits();
}

void HingeJoint2D::setLimits(JointAngleLimits2D limits) {
    if (!finite(limits.min, "limit") || !finite(limits.max, "limit")) return;
    limits_ = limits;
    applyLimits();
}

void HingeJoint2D::applyLimits() {
    if (!joint_) return;
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    // The swap works on copies, so limits() still returns what was set: 90 to -90 acts as -90 to
    // 90.
    float lo = limits_.min, hi = limits_.max;
    if (lo > hi) {
        // Box2D aborts on reversed limits; read them as the same range.
        Log::warningOnce(onceKey("hinge-limits"),
                         "HingeJoint2D on '" + gameObject().name() + "': limit min above max, the two were swapped");
        std::swap(lo, hi);
    }
    // Limits are sent even while switched off, so the joint already holds the right range when
    // they are switched on.
    j->EnableLimit(useLimits_);
    j->SetLimits(lo / kDegPerRad, hi / kDegPerRad);
    wakeBodies();
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    if (!joint_) return;
    static_cast<b2RevoluteJoint*>(joint_)->EnableMotor(on);
    wakeBodies();
}

void HingeJoint2D::setMotor(JointMotor2D motor) {
    if (!finite(motor.motorSpeed, "motor speed") || !finite(motor.maxMotorTorque, "motor torque")) return;
    motor_ = motor;
    if (!joint_) return;
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    j->SetMotorSpeed(motor_.motorSpeed / kDegPerRad);
    // Box2D needs a torque of at least 0. A negative one acts as 0 here and in create(), while
    // motor() returns it unchanged.
    j->SetMaxMotorTorque(motor_.maxMotorTorque > 0 ? motor_.maxMotorTorque : 0);
    wakeBodies();
}

float HingeJoint2D::jointAngle() const {
    // Without a live joint, angle and speed read 0, so a disabled hinge cannot be told from one at
    // rest at its reference.
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kDegPerRad : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() * kDegPerRad : 0.0f;
}

float HingeJoint2D::referenceAngle() const { return referenceAngle_ * kDegPerRad; }

b2Joint* HingeJoint2D::create(b2World& world, b2Body& connected, b2Body& own) {
    const Vector2 ownAnchor = ownAnchorWorld();
    const Vector2 otherAnchor = connectedAnchorWorld();
    b2RevoluteJointDef def;
    anchorDefinition(def, def.localAnchorA, def.localAnchorB, connected, own, ownAnchor, otherAnchor);
    def.referenceAngle = referenceAngle_;
    def.collideConnected = enableCollision_;
    def.enableMotor = useMotor_;
    // A speed of 180 degrees per second becomes about 3.14 radians per second.
    def.motorSpeed = motor_.motorSpeed / kDegPerRad;
    def.maxMotorTorque = motor_.maxMotorTorque > 0 ? motor_.maxMotorTorque : 0;
    joint_ = world.CreateJoint(&def);
    // Limits are left out of the definition and set here, so the swap of reversed values has one
    // home; joint_ must be set first.
    applyLimits();
    return joint_;
}

void HingeJoint2D::describe(ComponentType<HingeJoint2D>& t) {
    t.base<AnchoredJoint2D>();
    t.field("useLimits", &HingeJoint2D::useLimits_);
    t.field("limits", &HingeJoint2D::limits_);
    t.field("useMotor", &HingeJoint2D::useMotor_);
    t.field("motor", &HingeJoint2D::motor_);
}

KESTRUNE_COMPONENT(HingeJoint2D, t) { HingeJoint2D::describe(t); }

} // namespace kestrune::engine
