/*
 * Keeps two anchors at a fixed or maximum distance through a Box2D distance joint. Setters store
 * the value and change a live joint in place; without one, create() picks up the stored values
 * later. The configured flag decides whether create() measures the distance or uses the stored
 * one.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <box2d/box2d.h>

#include <cfloat>

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

void DistanceJoint2D::setDistance(float d) {
    if (!finite(d, "distance")) return;
    distance_ = d > 0.005f ? d : 0.005f;
    // Marks the distance as chosen, so that create() does not overwrite it with a measurement.
    distanceConfigured_ = true;
    applyLength();
}

void DistanceJoint2D::setMaxDistanceOnly(bool on) {
    maxDistanceOnly_ = on;
    applyLength();
}

void DistanceJoint2D::setAutoConfigureDistance(bool on) {
    if (on == autoConfigureDistance_) return;
    autoConfigureDistance_ = on;
    if (on) {
        // Clearing the flag makes the rebuilt joint measure its anchors afresh. Switching off
        // keeps the current distance and needs no rebuild.
        distanceConfigured_ = false;
        rebuild();
    }
}

void DistanceJoint2D::applyLength() {
    if (!joint_) return;
    auto* j = static_cast<b2DistanceJoint*>(joint_);
    // Box2D clamps each bound against the other: widen first, then narrow.
    j->SetMaxLength(FLT_MAX);
    // Going from 2 to 5 without the widening, the minimum would be clamped to the old maximum of
    // 2, leaving a rod free to move between 2 and 5.
    j->SetMinLength(maxDistanceOnly_ ? 0.0f : distance_);
    j->SetMaxLength(distance_);
    j->SetLength(distance_);
    wakeBodies();
}

b2Joint* DistanceJoint2D::create(b2World& world, b2Body& connected, b2Body& own) {
    const Vector2 ownAnchor = ownAnchorWorld();
    const Vector2 otherAnchor = connectedAnchorWorld();
    // Measured once only: a joint made again after being disabled keeps its earlier distance, even
    // if the bodies have moved.
    if (autoConfigureDistance_ && !distanceConfigured_) {
        distance_ = Vector2::Distance(ownAnchor, otherAnchor);
        if (distance_ < 0.005f) distance_ = 0.005f;
        distanceConfigured_ = true;
    }
    b2DistanceJointDef def;
    anchorDefinition(def, def.localAnchorA, def.localAnchorB, connected, own, ownAnchor, otherAnchor);
    def.length = distance_;
    def.minLength = maxDistanceOnly_ ? 0.0f : distance_;
    def.maxLength = distance_;
    def.stiffness = 0;
    def.damping = 0;
    def.collideConnected = enableCollision_;
    joint_ = world.CreateJoint(&def);
    return joint_;
}

void DistanceJoint2D::describe(ComponentType<DistanceJoint2D>& t) {
    t.base<AnchoredJoint2D>();
    t.field("distance", &DistanceJoint2D::distance_);
    t.field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
    t.field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance_);
}

KESTRUNE_COMPONENT(DistanceJoint2D, t) { DistanceJoint2D::describe(t); }

} // namespace kestrune::engine
