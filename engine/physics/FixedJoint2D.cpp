/*
 * Welds two bodies together, rigidly or with an angular spring. Frequency and damping ratio are
 * stored as given and turned into Box2D's stiffness and damping whenever either changes or the
 * joint is made.
 */
#include "engine/physics/FixedJoint2D.h"

#include <box2d/box2d.h>

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

void FixedJoint2D::setFrequency(float hz) {
    if (!finite(hz, "frequency")) return;
    frequency_ = hz > 0 ? hz : 0;
    applySpring();
}

void FixedJoint2D::setDampingRatio(float ratio) {
    if (!finite(ratio, "damping ratio")) return;
    dampingRatio_ = ratio > 0 ? ratio : 0;
    applySpring();
}

void FixedJoint2D::applySpring() {
    if (!joint_) return;
    auto* j = static_cast<b2WeldJoint*>(joint_);
    float stiffness = 0, damping = 0;
    // At frequency 0 both values stay 0, which Box2D treats as a rigid weld. Otherwise they depend
    // on the bodies' rotational inertia: with an effective inertia of 1, 1 Hz gives a stiffness of
    // about 39.5, the square of 2 pi.
    if (frequency_ > 0)
        b2AngularStiffness(stiffness, damping, frequency_, dampingRatio_ > 0 ? dampingRatio_ : 0, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
    wakeBodies();
}

b2Joint* FixedJoint2D::create(b2World& world, b2Body& connected, b2Body& own) {
    const Vector2 ownAnchor = ownAnchorWorld();
    const Vector2 otherAnchor = connectedAnchorWorld();
    b2WeldJointDef def;
    anchorDefinition(def, def.localAnchorA, def.localAnchorB, connected, own, ownAnchor, otherAnchor);
    def.referenceAngle = referenceAngle_;
    def.collideConnected = enableCollision_;
    // Set joint_ before applySpring(), which returns at once without a joint and reads the two
    // bodies from it.
    joint_ = world.CreateJoint(&def);
    applySpring();
    return joint_;
}

void FixedJoint2D::describe(ComponentType<FixedJoint2D>& t) {
    t.base<AnchoredJoint2D>();
    t.field("frequency", &FixedJoint2D::frequency_);
    t.field("dampingRatio", &FixedJoint2D::dampingRatio_);
}

KESTRUNE_COMPONENT(FixedJoint2D, t) { FixedJoint2D::describe(t); }

} // namespace kestrune::engine
