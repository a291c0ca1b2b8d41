/*
 * Wraps a Box2D motor joint that pulls the own body toward a stored offset and angle in the
 * connected body's frame. Setters store the value and, if a joint exists, pass it on and wake the
 * bodies, since a sleeping pair would not react. Values set earlier are applied when create builds
 * the joint. Angles are degrees here and radians in Box2D, so they are converted at each crossing.
 */
#include "engine/physics/RelativeJoint2D.h"

#include <box2d/box2d.h>

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {
namespace {
constexpr float kDegPerRad = 57.29577951308232f;
}

void RelativeJoint2D::setLinearOffset(Vector2 offset) {
    if (!finite(offset, "offset")) return;
    linearOffset_ = offset;
    // An offset set by hand counts as configured, so a later create keeps it instead of measuring
    // the bodies.
    offsetConfigured_ = true;
    if (joint_) {
        static_cast<b2MotorJoint*>(joint_)->SetLinearOffset(b2Vec2(offset.x, offset.y));
        wakeBodies();
    }
}

void RelativeJoint2D::setAngularOffset(float degrees) {
    if (!finite(degrees, "angular offset")) return;
    angularOffset_ = degrees;
    offsetConfigured_ = true;
    if (joint_) {
        static_cast<b2MotorJoint*>(joint_)->SetAngularOffset(degrees / kDegPerRad);
        wakeBodies();
    }
}

void RelativeJoint2D::setMaxForce(float f) {
    if (!finite(f, "force")) return;
    maxForce_ = f > 0 ? f : 0;
    if (joint_) {
        static_cast<b2MotorJoint*>(joint_)->SetMaxForce(maxForce_);
        wakeBodies();
    }
}

void RelativeJoint2D::setMaxTorque(float t) {
    if (!finite(t, "torque")) return;
    maxTorque_ = t > 0 ? t : 0;
    if (joint_) {
        static_cast<b2MotorJoint*>(joint_)->SetMaxTorque(maxTorque_);
        wakeBodies();
    }
}

void RelativeJoint2D::setCorrectionScale(float s) {
    if (!finite(s, "correction scale")) return;
    // Clamped to 0..1: 1.5 is stored as 1 and -0.2 as 0.
    correctionScale_ = s < 0 ? 0 : (s > 1 ? 1 : s);
    if (joint_) {
        static_cast<b2MotorJoint*>(joint_)->SetCorrectionFactor(correctionScale_);
        wakeBodies();
    }
}

void RelativeJoint2D::setAutoConfigureOffset(bool on) {
    if (on == autoConfigureOffset_) return;
    autoConfigureOffset_ = on;
    if (on) {
        // Clearing the flag before the rebuild makes create measure the offsets again. Switching
        // off needs no rebuild, as the current offsets stay the target.
        offsetConfigured_ = false;
        rebuild();
    }
}

b2Joint* RelativeJoint2D::create(b2World& world, b2Body& connected, b2Body& own) {
    b2MotorJointDef def;
    def.Initialize(&connected, &own);
    // Initialize has just measured the current pose into def. It is adopted only once; otherwise a
    // rebuild after the bodies were pushed apart would take the displaced pose as the new target.
    if (autoConfigureOffset_ && !offsetConfigured_) {
        linearOffset_ = Vector2(def.linearOffset.x, def.linearOffset.y);
        angularOffset_ = def.angularOffset * kDegPerRad;
        offsetConfigured_ = true;
    }
    def.linearOffset.Set(linearOffset_.x, linearOffset_.y);
    def.angularOffset = angularOffset_ / kDegPerRad;
    // Scene values arrive unchecked; Box2D aborts on negative limits or a factor outside 0..1.
    def.maxForce = maxForce_ > 0 ? maxForce_ : 0;
    def.maxTorque = maxTorque_ > 0 ? maxTorque_ : 0;
    def.correctionFactor = correctionScale_ < 0 ? 0 : (correctionScale_ > 1 ? 1 : correctionScale_);
    def.collideConnected = enableCollision_;
    joint_ = world.CreateJoint(&def);
    return joint_;
}

void RelativeJoint2D::describe(ComponentType<RelativeJoint2D>& t) {
    t.base<Joint2D>();
    t.field("linearOffset", &RelativeJoint2D::linearOffset_);
    t.field("angularOffset", &RelativeJoint2D::angularOffset_);
    t.field("maxForce", &RelativeJoint2D::maxForce_);
    t.field("maxTorque", &RelativeJoint2D::maxTorque_);
    t.field("correctionScale", &RelativeJoint2D::correctionScale_);
    t.field("autoConfigureOffset", &RelativeJoint2D::autoConfigureOffset_);
}

KESTRUNE_COMPONENT(RelativeJoint2D, t) { RelativeJoint2D::describe(t); }

} // namespace kestrune::engine
