#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace kestrune::engine;

namespace {
constexpr float kStep = 0.02f;

Rigidbody2D& part(World& w, const std::string& name, Vector2 at, Transform* parent = nullptr) {
    Object& o = w.createObject(name, parent);
    o.transform().setPosition(Vector3(at.x, at.y, 0));
    auto& rb = o.addComponent<Rigidbody2D>();
    o.addComponent<BoxCollider2D>().setSize(Vector2(0.2f, 0.5f));
    return rb;
}

void run(World& w, int frames) {
    for (int i = 0; i < frames; ++i) w.runFrame(kStep);
}
} // namespace

// A chain of hinged boxes, like a ragdoll's limbs, hangs from a fixed anchor, is kicked sideways
// and settles with every hinge within its limits (measured from the angle at creation).
TEST(Joints, HingedChainSettlesWithinItsLimits) {
    World w;
    Physics2D::setGravity(w, Vector2(0, -10));
    Object& root = w.createObject("Root");
    Rigidbody2D* previous = nullptr;
    std::vector<HingeJoint2D*> hinges;
    for (int i = 0; i < 4; ++i) {
        Rigidbody2D& rb = part(w, "Part" + std::to_string(i), Vector2(0.5f * i, 0), &root.transform());
        rb.transform().setEulerAngles(Vector3(0, 0, 90)); // lying along +x
        auto& h = rb.gameObject().addComponent<HingeJoint2D>();
        h.setAnchor(Vector2(0, -0.25f));
        h.setConnectedBody(previous);
        h.setUseLimits(true);
        h.setLimits({-30, 20});
        hinges.push_back(&h);
        previous = &rb;
    }
    run(w, 1);
    previous->setVelocity(Vector2(0, 8));
    run(w, 300);
    for (size_t i = 0; i < hinges.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(hinges[i]->inSimulation());
        EXPECT_GE(hinges[i]->jointAngle(), -30.0f - 2.0f);
        EXPECT_LE(hinges[i]->jointAngle(), 20.0f + 2.0f);
        EXPECT_NEAR(hinges[i]->referenceAngle(), i == 0 ? 90.0f : 0.0f, 1e-3f);
    }
    // The first part hangs from its world anchor: its anchor point stays put.
    const Vector3 anchorNow = hinges[0]->transform().transformPoint(Vector3(0, -0.25f, 0));
    EXPECT_NEAR(anchorNow.x, 0.25f, 0.02f);
    EXPECT_NEAR(anchorNow.y, 0.0f, 0.02f);
    // A dynamic child's body drives its world pose: the parent moving does not carry it.
    root.transform().setPosition(Vector3(100, 0, 0));
    run(w, 1);
    EXPECT_LT(hinges[3]->transform().position().x, 10.0f);
}

TEST(Joints, SwitchedOffAndOnKeepTheirDefinitionAndLimitsAreRewritable) {
    World w;
    Physics2D::setGravity(w, Vector2(0, -10));
    Rigidbody2D& arm = part(w, "Arm", Vector2(0, 0));
    auto& h = arm.gameObject().addComponent<HingeJoint2D>();
    h.setAnchor(Vector2(0, 0.25f));
    h.setUseLimits(true);
    h.setLimits({-5, 5});
    arm.setAngularVelocity(200);
    run(w, 50);
    EXPECT_LE(std::fabs(h.jointAngle()), 6.0f);
    h.setEnabled(false);
    EXPECT_FALSE(h.inSimulation());
    run(w, 25); // free fall
    EXPECT_LT(arm.transform().position().y, -1.0f);
    arm.transform().setPosition(Vector3(0, 0, 0));
    arm.transform().setEulerAngles(Vector3(0, 0, 0));
    arm.setVelocity(Vector2(0, 0));
    h.setEnabled(true);
    run(w, 1);
    ASSERT_TRUE(h.inSimulation());
    EXPECT_EQ(h.connectedAnchor(), Vector2(0, 0.25f)); // kept, not re-derived from the fallen pose
    // Limits rewritten while the joint runs, and reversed limits are swapped with one warning.
    LogCapture log;
    h.setLimits({40, 30});
    arm.setAngularVelocity(300);
    run(w, 50);
    EXPECT_GE(h.jointAngle(), 28.0f);
    EXPECT_LE(h.jointAngle(), 42.0f);
    EXPECT_EQ(log.entries().size(), 1u);
}

TEST(Joints, ConnectedAnchorWrittenEveryStepMovesTheHangingPoint) {
    World w;
    Physics2D::setGravity(w, Vector2(0, -10));
    Rigidbody2D& hook = part(w, "Hook", Vector2(0, 0));
    hook.setBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D& load = part(w, "Load", Vector2(0, -1));
    auto& h = load.gameObject().addComponent<HingeJoint2D>();
    h.setConnectedBody(&hook);
    h.setAutoConfigureConnectedAnchor(false);
    h.setAnchor(Vector2(0, 0.25f));
    h.setConnectedAnchor(Vector2(0, -0.75f));
    run(w, 20);
    for (int i = 0; i < 40; ++i) {
        h.setConnectedAnchor(Vector2(0.02f * i, -0.75f));
        run(w, 1);
    }
    run(w, 100);
    const Vector3 a = load.transform().transformPoint(Vector3(0, 0.25f, 0));
    EXPECT_NEAR(a.x, 0.78f, 0.03f);
    EXPECT_NEAR(a.y, -0.75f, 0.03f);
}

TEST(Joints, DistanceRopeAndRodFixedAndRelative) {
    World w;
    Physics2D::setGravity(w, Vector2(0, -10));
    // Rope: at most 2 from its world anchor; shortened at run time.
    Rigidbody2D& bob = part(w, "Bob", Vector2(0, -1));
    auto& rope = bob.gameObject().addComponent<DistanceJoint2D>();
    rope.setConnectedAnchor(Vector2(0, 0)); // a world point: no connected body
    rope.setAutoConfigureDistance(false);
    rope.setDistance(2);
    rope.setMaxDistanceOnly(true);
    run(w, 100);
    EXPECT_NEAR(bob.transform().position().y, -2.0f, 0.02f);
    rope.setDistance(1.5f);
    run(w, 100);
    EXPECT_NEAR(bob.transform().position().y, -1.5f, 0.02f);
    // Rod: keeps its length even when pushed toward the anchor.
    Rigidbody2D& stick = part(w, "Stick", Vector2(5, 1));
    auto& rod = stick.gameObject().addComponent<DistanceJoint2D>();
    rod.setConnectedAnchor(Vector2(5, 0));
    Physics2D::setGravity(w, Vector2(0, 10));
    run(w, 50);
    EXPECT_NEAR(stick.transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(rod.distance(), 1.0f, 1e-4f); // auto-configured from the anchors at creation
    Physics2D::setGravity(w, Vector2(0, -10));
    // Fixed: glued to a kinematic mover.
    Rigidbody2D& mover = part(w, "Mover", Vector2(10, 0));
    mover.setBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D& glued = part(w, "Glued", Vector2(10, 1));
    glued.gameObject().addComponent<FixedJoint2D>().setConnectedBody(&mover);
    mover.setVelocity(Vector2(1, 0));
    run(w, 50);
    EXPECT_NEAR(glued.transform().position().x, 11.0f, 0.03f);
    EXPECT_NEAR(glued.transform().position().y, 1.0f, 0.03f);
    // Relative: holds its offset to the other body; off, it falls.
    Rigidbody2D& follower = part(w, "Follower", Vector2(11, 3));
    auto& rel = follower.gameObject().addComponent<RelativeJoint2D>();
    rel.setConnectedBody(&mover);
    run(w, 50);
    EXPECT_NEAR(follower.transform().position().x - mover.transform().position().x, 0.0f, 0.05f);
    EXPECT_NEAR(follower.transform().position().y, 3.0f, 0.05f);
    rel.setEnabled(false);
    run(w, 25);
    EXPECT_LT(follower.transform().position().y, 2.0f);
}

// Bodies, colliders and joints added and removed at run time on child objects, as a ragdoll does.
TEST(Joints, RagdollPartsMadeAndTornDownAtRunTime) {
    World w;
    Physics2D::setGravity(w, Vector2(0, -10));
    Object& boy = w.createObject("Boy");
    Object& torso = w.createObject("Torso", &boy.transform());
    Object& leg = w.createObject("Leg", &boy.transform());
    leg.transform().setLocalPosition(Vector3(0, -0.5f, 0));
    Object& ground = w.createObject("Ground");
    ground.transform().setPosition(Vector3(0, -3, 0));
    ground.addComponent<BoxCollider2D>().setSize(Vector2(20, 1));
    run(w, 1);
    auto& torsoBody = torso.addComponent<Rigidbody2D>();
    torso.addComponent<BoxCollider2D>().setSize(Vector2(0.3f, 0.5f));
    auto& legBody = leg.addComponent<Rigidbody2D>();
    legBody.setMass(5);
    leg.addComponent<BoxCollider2D>().setSize(Vector2(0.2f, 0.5f));
    auto& hip = leg.addComponent<HingeJoint2D>();
    hip.setConnectedBody(&torsoBody);
    hip.setAnchor(Vector2(0, 0.25f));
    run(w, 100);
    // Fallen and resting on the ground (top at -2.5), the leg still hinged under the torso.
    EXPECT_GT(torso.transform().position().y, -2.4f);
    EXPECT_LT(torso.transform().position().y, -1.6f);
    EXPECT_GT(leg.transform().position().y, -2.4f);
    const Vector3 hipOnLeg = leg.transform().transformPoint(Vector3(0, 0.25f, 0));
    const Vector3 hipOnTorso = torso.transform().transformPoint(Vector3(0, -0.25f, 0));
    EXPECT_NEAR(hipOnLeg.x, hipOnTorso.x, 0.02f);
    EXPECT_NEAR(hipOnLeg.y, hipOnTorso.y, 0.02f);
    // Tear down: joint, collider and body go at the end of the frame; the parts then follow the boy again.
    w.destroy(&hip);
    w.destroy(leg.getComponent<BoxCollider2D>());
    w.destroy(&legBody);
    w.destroy(torso.getComponent<BoxCollider2D>());
    w.destroy(&torsoBody);
    run(w, 1);
    EXPECT_EQ(leg.getComponent<Rigidbody2D>(), nullptr);
    const Vector3 before = leg.transform().position();
    boy.transform().setPosition(Vector3(3, 0, 0));
    EXPECT_NEAR(leg.transform().position().x, before.x + 3, 1e-4f);
    run(w, 10);
    EXPECT_NEAR(leg.transform().position().x, before.x + 3, 1e-4f);
    // The same again, twice: destroying what is gone is a no-op.
    w.destroy(leg.getComponent<Rigidbody2D>());
    run(w, 1);
}

TEST(Joints, HingeMotorTurnsAtItsSpeedAndAFixedSpringGivesWay) {
    World w;
    Physics2D::setGravity(w, Vector2(0, 0));
    Rigidbody2D& wheel = part(w, "Wheel", Vector2(0, 0));
    auto& h = wheel.gameObject().addComponent<HingeJoint2D>();
    h.setUseMotor(true);
    h.setMotor({90, 10000});
    run(w, 50);
    EXPECT_NEAR(h.jointSpeed(), 90.0f, 0.5f);
    EXPECT_NEAR(wheel.rotation(), 90.0f, 3.0f);
    h.setMotor({-45, 10000});
    run(w, 10);
    EXPECT_NEAR(h.jointSpeed(), -45.0f, 0.5f);
    // Rigid weld vs spring weld under the same push.
    Rigidbody2D& a = part(w, "A", Vector2(5, 0));
    Rigidbody2D& b = part(w, "B", Vector2(8, 0));
    a.gameObject().addComponent<FixedJoint2D>();
    auto& soft = b.gameObject().addComponent<FixedJoint2D>();
    soft.setFrequency(1);
    soft.setDampingRatio(0.1f);
    run(w, 1);
    a.setAngularVelocity(200);
    b.setAngularVelocity(200);
    run(w, 5);
    EXPECT_LT(std::fabs(a.rotation()), 1.0f);
    EXPECT_GT(std::fabs(b.rotation()), 5.0f);
}

// A joint whose connected body is not in the simulation yet is made once it is.
TEST(Joints, WaitsForItsBodiesAndBreaksWhenTheConnectedBodyGoes) {
    World w;
    Physics2D::setGravity(w, Vector2(0, -10));
    Object& anchorObject = w.createObject("Anchor");
    anchorObject.setActive(false); // made inactive: its body is not made until it is switched on
    auto& anchor = anchorObject.addComponent<Rigidbody2D>();
    anchor.setBodyType(RigidbodyType2D::Static);
    Rigidbody2D& weight = part(w, "Weight", Vector2(0, -1));
    auto& rod = weight.gameObject().addComponent<DistanceJoint2D>();
    rod.setConnectedBody(&anchor);
    run(w, 5);
    EXPECT_FALSE(rod.inSimulation());
    anchor.gameObject().setActive(true);
    weight.transform().setPosition(Vector3(0, -1, 0));
    weight.setVelocity(Vector2(0, 0));
    run(w, 50);
    EXPECT_TRUE(rod.inSimulation());
    EXPECT_NEAR(weight.transform().position().y, -1.0f, 0.02f);
    w.destroy(&anchor.gameObject());
    run(w, 10);
    EXPECT_FALSE(rod.inSimulation());
    EXPECT_LT(weight.transform().position().y, -1.1f);
}
