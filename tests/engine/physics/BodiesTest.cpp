/*
 * Runs physics bodies in a world with fixed 0.02 s frames and compares their motion with values
 * worked out by hand. A test sets up bodies and gravity, calls runFrame and then reads transforms,
 * velocities, queries or the captured log. Two directions matter throughout: the simulation writes
 * its result to the transform, and a write to the transform moves the body. Forces and requested
 * moves wait for the next step, while impulses and spatial queries take effect without one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneLoader.h"

using namespace kestrune::engine;

namespace {
// Fifty of these frames make one second, with one physics step in each.
constexpr float kStep = 0.02f;

Rigidbody2D& makeBody(World& w, const char* name, Vector2 at, RigidbodyType2D type) {
    Object& o = w.createObject(name);
    o.transform().setPosition(Vector3(at.x, at.y, 0));
    auto& rb = o.addComponent<Rigidbody2D>();
    rb.setBodyType(type);
    o.addComponent<BoxCollider2D>().setSize(Vector2(0.5f, 0.5f));
    return rb;
}
} // namespace

TEST(Bodies, GravityScaleVelocityAndTypes) {
    World w;
    Physics2D::setGravity(w, Vector2(0, -10));
    Rigidbody2D& falling = makeBody(w, "Falling", Vector2(0, 0), RigidbodyType2D::Dynamic);
    Rigidbody2D& floating = makeBody(w, "Floating", Vector2(3, 0), RigidbodyType2D::Dynamic);
    floating.setGravityScale(0);
    Rigidbody2D& kin = makeBody(w, "Kinematic", Vector2(6, 0), RigidbodyType2D::Kinematic);
    kin.setVelocity(Vector2(1, 0));
    Rigidbody2D& fixed = makeBody(w, "Static", Vector2(9, 0), RigidbodyType2D::Static);
    fixed.setVelocity(Vector2(1, 0));
    for (int i = 0; i < 50; ++i) w.runFrame(kStep); // one second
    EXPECT_NEAR(falling.velocity().y, -10.0f, 1e-3f);
    // The velocity is updated before the position, so step k moves 0.2k x 0.02; summed over 50
    // steps this is 0.004 x 1275 = 5.1, not the 5.0 of the exact formula.
    EXPECT_NEAR(falling.transform().position().y, -5.1f, 0.02f); // semi-implicit Euler over 50 steps
    EXPECT_NEAR(floating.transform().position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(kin.transform().position().x, 7.0f, 1e-4f);
    EXPECT_NEAR(kin.transform().position().y, 0.0f, 1e-6f);
    // A static body does not take on a velocity, so the one set above reads back as zero.
    EXPECT_EQ(fixed.velocity(), Vector2(0, 0));
    EXPECT_EQ(fixed.transform().position(), Vector3(9, 0, 0));
    // Made kinematic, a falling body stops; simulated off, it freezes and leaves the queries.
    falling.setBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(falling.velocity(), Vector2(0, 0));
    floating.setVelocity(Vector2(0, 2));
    floating.setSimulated(false);
    w.runFrame(kStep);
    EXPECT_NEAR(floating.transform().position().y, 0.0f, 1e-6f);
    EXPECT_FALSE(Physics2D::OverlapPoint(w, Vector2(3, 0)));
    floating.setSimulated(true);
    w.runFrame(kStep);
    // The velocity set before switching off was kept: one step at 2 m/s is 0.04.
    EXPECT_NEAR(floating.transform().position().y, 0.04f, 1e-4f);
}

// A transform write teleports: the body is there at once, keeps its velocity and wakes up.
TEST(Bodies, TransformWriteTeleportsKeepingVelocity) {
    World w;
    Physics2D::setGravity(w, Vector2(0, 0));
    Rigidbody2D& rb = makeBody(w, "Box", Vector2(0, 0), RigidbodyType2D::Dynamic);
    rb.setVelocity(Vector2(2, 0));
    w.runFrame(kStep);
    rb.transform().setPosition(Vector3(10, 5, 0));
    // No frame has run since the write, so the query itself must see the new place.
    EXPECT_TRUE(Physics2D::OverlapPoint(w, Vector2(10, 5)));
    w.runFrame(kStep);
    // The old velocity goes on from the new place: 10 + 2 x 0.02.
    EXPECT_NEAR(rb.transform().position().x, 10.04f, 1e-4f);
    EXPECT_NEAR(rb.transform().position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-5f);
    rb.transform().setEulerAngles(Vector3(0, 0, 90));
    w.runFrame(kStep);
    EXPECT_NEAR(rb.rotation(), 90.0f, 1e-3f);
    // A sleeping body teleported into a trigger wakes and meets it.
    Object& zone = w.createObject("Zone");
    zone.transform().setPosition(Vector3(-20, 0, 0));
    zone.addComponent<BoxCollider2D>().setTrigger(true);
    // Counts the trigger messages that reach the body's own object.
    struct Count : Component {
        int enters = 0;
        void onTriggerEnter(Collider2D&) override { ++enters; }
    };
    auto& seen = rb.gameObject().addComponent<Count>();
    rb.sleep();
    w.runFrame(kStep);
    // Running a frame must not wake the body; otherwise the check after the teleport would prove
    // nothing.
    EXPECT_FALSE(rb.isAwake());
    rb.transform().setPosition(Vector3(-20, 0, 0));
    w.runFrame(kStep);
    EXPECT_TRUE(rb.isAwake());
    // Exactly one enter: the body meets the zone once, although it arrived by a jump and not by
    // moving.
    EXPECT_EQ(seen.enters, 1);
}

TEST(Bodies, ForceAndImpulseAreDistinct) {
    World w;
    Physics2D::setGravity(w, Vector2(0, 0));
    Rigidbody2D& a = makeBody(w, "A", Vector2(0, 0), RigidbodyType2D::Dynamic);
    Rigidbody2D& b = makeBody(w, "B", Vector2(0, 5), RigidbodyType2D::Dynamic);
    a.setMass(2);
    b.setMass(2);
    w.runFrame(kStep);
    a.addForce(Vector2(10, 0));                      // 10 N for one 0.02 s step: 0.1 m/s on 2 kg
    b.addForce(Vector2(10, 0), ForceMode2D::Impulse); // 10 N s at once: 5 m/s
    w.runFrame(kStep);
    EXPECT_NEAR(a.velocity().x, 0.1f, 1e-4f);
    EXPECT_NEAR(b.velocity().x, 5.0f, 1e-4f);
    // No new force is added, so any further gain in speed would mean the old one was still acting.
    w.runFrame(kStep); // a force lasts one step
    EXPECT_NEAR(a.velocity().x, 0.1f, 1e-4f);
}

TEST(Bodies, ConstraintsFreezeAxesAndRotation) {
    World w;
    Physics2D::setGravity(w, Vector2(0, -10));
    Rigidbody2D& rb = makeBody(w, "Box", Vector2(0, 0), RigidbodyType2D::Dynamic);
    rb.setConstraints(RigidbodyConstraints2D::FreezePositionY);
    rb.setVelocity(Vector2(1, 0));
    rb.setAngularVelocity(90);
    for (int i = 0; i < 10; ++i) w.runFrame(kStep);
    // Gravity pulls along y the whole time, so staying at 0 is the work of the constraint.
    EXPECT_NEAR(rb.transform().position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(rb.transform().position().x, 0.2f, 1e-4f);
    // Ten steps at 90 degrees a second would turn it 18 degrees; the looser bound leaves room for
    // damping.
    EXPECT_GT(rb.rotation(), 10.0f);
    // The body is still moving and turning at this moment, so the freeze has to hold back existing
    // velocity as well as new.
    rb.setConstraints(RigidbodyConstraints2D::FreezeAll);
    const Vector3 p = rb.transform().position();
    const float angle = rb.rotation();
    for (int i = 0; i < 10; ++i) w.runFrame(kStep);
    EXPECT_NEAR(rb.transform().position().x, p.x, 1e-6f);
    EXPECT_NEAR(rb.rotation(), angle, 1e-4f);
}

TEST(Bodies, BadValuesAreRefusedWithAWarningNamingTheObject) {
    World w;
    // Declared before the bad calls, so that it catches their warnings.
    LogCapture log;
    Rigidbody2D& rb = makeBody(w, "Crate", Vector2(0, 0), RigidbodyType2D::Dynamic);
    // One bad component is enough to have the whole vector refused.
    rb.setVelocity(Vector2(NAN, 0));
    rb.addForce(Vector2(INFINITY, 0));
    rb.gameObject().getComponent<BoxCollider2D>()->setSize(Vector2(NAN, 1));
    EXPECT_EQ(log.count("Rigidbody2D on 'Crate': refused a non-finite velocity"), 1);
    EXPECT_EQ(log.count("Rigidbody2D on 'Crate': refused a non-finite force"), 1);
    EXPECT_EQ(log.count("collider on 'Crate': refused a non-finite size"), 1);
    rb.transform().setPosition(Vector3(NAN, 0, 0));
    w.runFrame(kStep);
    // The bad value arrives through the transform and not through a setter of the body. The check
    // asks for the message without fixing how often it appears.
    EXPECT_TRUE(log.contains("Rigidbody2D on 'Crate': refused a non-finite position"));
    EXPECT_TRUE(std::isfinite(rb.position().x));
    EXPECT_TRUE(std::isfinite(rb.velocity().x));
}

TEST(Bodies, SceneDeclaresBodiesCollidersAndTheLayerMatrix) {
    World w;
    const char* scene = R"({
      "physics2D": { "gravity": [0, -5], "ignoreLayerCollisions": [[8, 9]] },
      "objects": [
        { "id": 1, "name": "Ground", "layer": 9, "position": [0, -1, 0],
          "components": [ { "type": "BoxCollider2D", "fields": { "size": [10, 1] } } ] },
        { "id": 2, "name": "Ball", "layer": 8, "position": [0, 1, 0],
          "components": [ { "type": "Rigidbody2D", "fields": { "mass": 3, "gravityScale": 2, "sleepMode": 0 } },
                          { "type": "CircleCollider2D", "fields": { "radius": 0.25, "isTrigger": false } } ] }
      ] })";
    SceneLoadResult r = SceneLoader::loadText(w, scene, "physics.json");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Physics2D::gravity(w), Vector2(0, -5));
    // The scene lists the pair as 8, 9 and the question is asked as 9, 8: the order must not
    // matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(w, 9, 8));
    for (int i = 0; i < 50; ++i) w.runFrame(kStep);
    Object* ball = w.find("Ball");
    ASSERT_NE(ball, nullptr);
    // Layers 8 and 9 ignore each other: the ball falls through the ground at 2 x 5 m/s^2.
    EXPECT_NEAR(ball->getComponent<Rigidbody2D>()->velocity().y, -10.0f, 1e-3f);
    EXPECT_EQ(ball->getComponent<Rigidbody2D>()->mass(), 3.0f);

    World w2;
    // Gravity needs two numbers. With one, loading has to fail, and the error must name the key so
    // that the scene's writer can find it.
    r = SceneLoader::loadText(w2, R"({ "physics2D": { "gravity": [0] }, "objects": [] })", "bad.json");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("physics2D.gravity"), std::string::npos) << r.error;
}

TEST(Bodies, KinematicMovePositionReachesTheTargetInOneStepAndMassIsWhatWasSet) {
    World w;
    Rigidbody2D& lift = makeBody(w, "Lift", Vector2(0, 0), RigidbodyType2D::Kinematic);
    w.runFrame(kStep);
    // This only records the target; the move takes place in the next step, here at 0.3 / 0.02 = 15
    // m/s along x.
    lift.movePosition(Vector2(0.3f, 0.1f));
    lift.moveRotation(30);
    w.runFrame(kStep);
    EXPECT_NEAR(lift.transform().position().x, 0.3f, 1e-5f);
    EXPECT_NEAR(lift.transform().position().y, 0.1f, 1e-5f);
    EXPECT_NEAR(lift.rotation(), 30.0f, 1e-3f);
    EXPECT_EQ(lift.velocity(), Vector2(0, 0)); // the move's velocity lasts one step
    w.runFrame(kStep);
    // If the move's velocity had stayed, this frame would have carried the body on to 0.6.
    EXPECT_NEAR(lift.transform().position().x, 0.3f, 1e-5f);
    // A dynamic body's mass is the one set, whatever its shapes; a trigger adds none.
    Physics2D::setGravity(w, Vector2(0, 0));
    Rigidbody2D& heavy = makeBody(w, "Heavy", Vector2(5, 0), RigidbodyType2D::Dynamic);
    heavy.setMass(10);
    heavy.gameObject().addComponent<CircleCollider2D>().setTrigger(true);
    w.runFrame(kStep);
    heavy.addForce(Vector2(10, 0), ForceMode2D::Impulse);
    // 10 N s on 10 kg gives 1 m/s, read without a step in between. Mass added by the circle would
    // make it slower.
    EXPECT_NEAR(heavy.velocity().x, 1.0f, 1e-4f);
}

TEST(Bodies, SleepModes) {
    World w;
    Physics2D::setGravity(w, Vector2(0, -10));
    Object& ground = w.createObject("Ground");
    ground.addComponent<BoxCollider2D>().setSize(Vector2(20, 1));
    // The ground's top is at 0.5 and a box of side 0.5 centred at 0.75 has its bottom there, so it
    // starts at rest on the ground. The return type is spelled out because plain deduction would
    // return a copy of the body.
    auto resting = [&](const char* name, float x, RigidbodySleepMode2D mode) -> Rigidbody2D& {
        Object& o = w.createObject(name);
        o.transform().setPosition(Vector3(x, 0.75f, 0));
        auto& rb = o.addComponent<Rigidbody2D>();
        rb.setSleepMode(mode);
        o.addComponent<BoxCollider2D>().setSize(Vector2(0.5f, 0.5f));
        return rb;
    };
    Rigidbody2D& never = resting("Never", -3, RigidbodySleepMode2D::NeverSleep);
    Rigidbody2D& awake = resting("Awake", 0, RigidbodySleepMode2D::StartAwake);
    // Made in the air asleep, it hangs there until something wakes it.
    Object& hanging = w.createObject("Hanging");
    hanging.setActive(false); // built as a scene is: the values are in place before the body is made
    hanging.transform().setPosition(Vector3(3, 3, 0));
    auto& asleep = hanging.addComponent<Rigidbody2D>();
    asleep.setSleepMode(RigidbodySleepMode2D::StartAsleep);
    hanging.addComponent<BoxCollider2D>().setSize(Vector2(0.5f, 0.5f));
    hanging.setActive(true);
    // Three seconds are enough for a resting body that may sleep to do so.
    for (int i = 0; i < 150; ++i) w.runFrame(kStep);
    EXPECT_TRUE(never.isAwake());
    EXPECT_FALSE(awake.isAwake());
    // Gravity has acted on the world for 150 steps, so any time awake would show as a fall.
    EXPECT_NEAR(hanging.transform().position().y, 3.0f, 1e-6f);
    asleep.wakeUp();
    w.runFrame(kStep);
    EXPECT_LT(hanging.transform().position().y, 3.0f);
    // Switched to never-sleep at run time, a sleeping body wakes and stays awake.
    awake.setSleepMode(RigidbodySleepMode2D::NeverSleep);
    // The same span that put this body to sleep before must now leave it awake.
    for (int i = 0; i < 150; ++i) w.runFrame(kStep);
    EXPECT_TRUE(awake.isAwake());
}
