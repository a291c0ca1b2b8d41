/*
 * Builds small worlds directly in code, without scene text, and checks how colliders take their
 * shape and find their body. Shape tests mostly ask with rays and point queries, which must see a
 * change of points or scale with no frame run in between; the others step the world through run
 * and compare positions with hand-worked distances. The hierarchy tests move colliders between
 * bodies, switch trigger flags and change the world from inside a contact event, reading the
 * outcome from getters, a journal of events or a counter.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/ContactRecorder.h"

using namespace kestrune::engine;
using kestrune::test::ContactRecorder;

namespace {
// At 0.02 seconds a frame, 50 frames make one second, which the distances expected below count on.
constexpr float kStep = 0.02f;
void run(World& w, int frames) {
    for (int i = 0; i < frames; ++i) w.runFrame(kStep);
}
// The ray runs from x -10 to 10, so it reports the leftmost face in its way, and 99 for a miss
// cannot be mistaken for a hit.
float rayX(World& w, float y) {
    RaycastHit2D h = Physics2D::Raycast(w, Vector2(-10, y), Vector2(1, 0), 20);
    return h ? h.point.x : 99.0f;
}
} // namespace

TEST(Shapes, ConcavePolygonRewrittenAtRunTimeAndEdges) {
    World w;
    Object& o = w.createObject("L");
    auto& poly = o.addComponent<PolygonCollider2D>();
    // An L: the notch is the upper right quarter of the 2 x 2 square at the origin.
    poly.setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(Physics2D::OverlapPoint(w, Vector2(1.5f, 0.5f)));
    EXPECT_FALSE(Physics2D::OverlapPoint(w, Vector2(1.5f, 1.5f)));
    // Coming from the right at y 1.5, the ray crosses the empty notch and meets the inner wall at
    // x 1. Were the outline filled out to its convex hull, it would stop at 1.5.
    RaycastHit2D h = Physics2D::Raycast(w, Vector2(3, 1.5f), Vector2(-1, 0), 10);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h.point.x, 1.0f, 1e-4f);
    poly.setPoints({{0, 0}, {2, 0}, {2, 2}, {0, 2}}); // clockwise order is fine too after reversal
    h = Physics2D::Raycast(w, Vector2(3, 1.5f), Vector2(-1, 0), 10);
    EXPECT_NEAR(h.point.x, 2.0f, 1e-4f);
    Rect b = poly.bounds();
    EXPECT_EQ(b, Rect(0, 0, 2, 2));

    Physics2D::setGravity(w, Vector2(0, -10));
    Object& floor = w.createObject("Floor");
    floor.transform().setPosition(Vector3(10, 0, 0));
    // The points are local to the floor at x 10, so the bottom of the V lies at world (10, -0.5).
    floor.addComponent<EdgeCollider2D>().setPoints({{-3, 0}, {0, -0.5f}, {3, 0}});
    Object& ball = w.createObject("Ball");
    ball.transform().setPosition(Vector3(10, 2, 0));
    ball.addComponent<Rigidbody2D>();
    ball.addComponent<CircleCollider2D>().setRadius(0.25f);
    run(w, 150);
    EXPECT_NEAR(ball.transform().position().x, 10.0f, 0.05f);
    // Each slope drops 0.5 over 3, and the cosine of that angle is about 0.986. A circle touching
    // both sides has its centre radius / cosine above the corner: 0.25 / 0.986 is about 0.254, so
    // y is about -0.246.
    EXPECT_NEAR(ball.transform().position().y, -0.5f + 0.25f / 0.986f, 0.05f); // in the V, on both slopes
    // After three seconds the ball may well be asleep, so removing the floor must also wake it. In
    // the next 0.4 seconds it falls about 0.8, from -0.246 to below -1.
    floor.getComponent<EdgeCollider2D>()->setEnabled(false);
    run(w, 20);
    EXPECT_LT(ball.transform().position().y, -0.8f);
}

// Box2D has no scale: a negative scale is baked in, mirroring offsets, outlines and joint anchors.
TEST(Shapes, NegativeScaleMirrorsShapesAndAnchors) {
    World w;
    Object& o = w.createObject("Facing");
    auto& box = o.addComponent<BoxCollider2D>();
    box.setOffset(Vector2(1, 0));
    box.setSize(Vector2(0.5f, 0.5f));
    // The centre at 1 minus the half width 0.25 gives 0.75. After the flip the box spans -1.25 to
    // -0.75, and the ray from the left meets -1.25.
    EXPECT_NEAR(rayX(w, 0), 0.75f, 1e-4f);
    o.transform().setLocalScale(Vector3(-1, 1, 1));
    EXPECT_NEAR(rayX(w, 0), -1.25f, 1e-4f);
    EXPECT_NEAR(box.bounds().x, -1.25f, 1e-5f);
    // A hinge anchored at local (0.5, 0) on a mirrored body sits at world x - 0.5.
    Physics2D::setGravity(w, Vector2(0, -10));
    Object& arm = w.createObject("Arm");
    arm.transform().setPosition(Vector3(5, 0, 0));
    arm.transform().setLocalScale(Vector3(-1, 1, 1));
    arm.addComponent<Rigidbody2D>();
    arm.addComponent<BoxCollider2D>().setSize(Vector2(1, 0.2f));
    arm.addComponent<HingeJoint2D>().setAnchor(Vector2(0.5f, 0));
    run(w, 100);
    // transformPoint applies the mirrored scale and the current turn, so this is where the anchor
    // has got to. It must still be at the pin after two seconds of swinging.
    const Vector3 pivot = arm.transform().transformPoint(Vector3(0.5f, 0, 0));
    EXPECT_NEAR(pivot.x, 4.5f, 0.02f);
    EXPECT_NEAR(pivot.y, 0.0f, 0.02f);
    const Vector3 centre = arm.transform().position();
    EXPECT_NEAR(Vector2::Distance(Vector2(centre.x, centre.y), Vector2(4.5f, 0)), 0.5f, 0.02f); // swinging about it
}

// A collider belongs to the nearest ancestor body; re-parenting re-attaches it.
TEST(Hierarchy, CollidersFollowTheNearestBodyAndReattachOnReparent) {
    World w;
    Physics2D::setGravity(w, Vector2(0, 0));
    Object& crate = w.createObject("Crate");
    auto& crateBody = crate.addComponent<Rigidbody2D>();
    crate.addComponent<BoxCollider2D>();
    Object& arrow = w.createObject("Arrow");
    arrow.transform().setPosition(Vector3(3, 0, 0));
    auto& arrowBox = arrow.addComponent<BoxCollider2D>();
    arrowBox.setSize(Vector2(0.6f, 0.1f));
    run(w, 1);
    // No ancestor has a body yet, so the arrow's collider stands on its own.
    EXPECT_EQ(arrowBox.attachedRigidbody(), nullptr);
    arrow.transform().setParent(&crate.transform());
    arrow.transform().setLocalPosition(Vector3(0.9f, 0, 0));
    crateBody.setVelocity(Vector2(1, 0));
    run(w, 50);
    EXPECT_EQ(arrowBox.attachedRigidbody(), &crateBody);
    // One second at speed 1 carries the crate to x 1, and the local offset adds 0.9.
    EXPECT_NEAR(arrow.transform().position().x, 1.9f, 1e-3f);
    // The arrow is 0.6 long around 1.9, so it covers 1.6 to 2.2 and the point lies near its tip.
    // The query shows that the shape moved along with the transform.
    EXPECT_TRUE(Physics2D::OverlapPoint(w, Vector2(2.1f, 0)));
    // Dropped with a body of its own, the arrow falls away while the crate goes on.
    crateBody.setVelocity(Vector2(0, 0));
    arrow.transform().setParent(nullptr);
    auto& arrowBody = arrow.addComponent<Rigidbody2D>();
    Physics2D::setGravity(w, Vector2(0, -10));
    // Gravity now acts on the whole world. With its scale at 0 the crate must stay at y 0, so only
    // the arrow, on its own body, falls: about 1.25 in half a second.
    crateBody.setGravityScale(0);
    run(w, 25);
    EXPECT_EQ(arrowBox.attachedRigidbody(), &arrowBody);
    EXPECT_LT(arrow.transform().position().y, -0.5f);
    EXPECT_NEAR(crate.transform().position().y, 0.0f, 1e-4f);
    // The crate's collider mass and shape are the crate's alone again.
    EXPECT_EQ(crateBody.attachedColliders().size(), 1u);
}

TEST(Hierarchy, TriggerFlagSwitchedAtRunTimeChangesTheEventKind) {
    World w;
    std::vector<std::string> j;
    Physics2D::setGravity(w, Vector2(0, 0));
    Object& a = w.createObject("A");
    // The two boxes overlap, and a free body would be pushed out of the contact, adding an exit
    // event of its own. Freezing A keeps them touching, so later events come from the flag alone.
    a.addComponent<Rigidbody2D>().setConstraints(RigidbodyConstraints2D::FreezeAll);
    auto& box = a.addComponent<BoxCollider2D>();
    a.addComponent<ContactRecorder>(j, "A");
    Object& b = w.createObject("B");
    b.transform().setPosition(Vector3(0.9f, 0, 0));
    b.addComponent<BoxCollider2D>();
    run(w, 2);
    // Only the first entry is compared, so whatever the second frame adds does not matter.
    EXPECT_EQ(j.front(), "A:CollisionEnter:B");
    j.clear();
    box.setTrigger(true);
    run(w, 1);
    // The whole journal is compared: the old kind must end before the new kind begins, both within
    // the one frame after the switch.
    EXPECT_EQ(j, (std::vector<std::string>{"A:CollisionExit:B", "A:TriggerEnter:B"}));
    j.clear();
    box.setTrigger(false);
    run(w, 1);
    EXPECT_EQ(j, (std::vector<std::string>{"A:TriggerExit:B", "A:CollisionEnter:B"}));
}

TEST(Hierarchy, SimulationPerFrameAndChangesMadeInHandlersLandAfterTheStep) {
    World w;
    Physics2D::setGravity(w, Vector2(0, -10));
    Object& ball = w.createObject("Ball");
    auto& rb = ball.addComponent<Rigidbody2D>();
    ball.addComponent<CircleCollider2D>();
    // Counts its enter events, so the test can tell that the changes made in the handler neither
    // repeat the event nor bring on another one.
    struct Breaker : Component {
        int enters = 0;
        void onTriggerEnter(Collider2D& other) override {
            ++enters;
            // Everything Box2D forbids inside its callbacks, done from the event.
            auto& body = *gameObject().getComponent<Rigidbody2D>();
            body.setSimulated(false);
            body.setBodyType(RigidbodyType2D::Kinematic);
            gameObject().addComponent<BoxCollider2D>();
            other.setEnabled(false);
            world().destroy(&other.gameObject());
            gameObject().transform().setPosition(Vector3(0, 10, 0));
        }
    };
    auto& breaker = ball.addComponent<Breaker>();
    Object& zone = w.createObject("Zone");
    zone.transform().setPosition(Vector3(0, -3, 0));
    zone.addComponent<BoxCollider2D>().setTrigger(true);
    // Per frame: one step of the frame's scaled time, after the frame updates; none at time scale 0.
    Physics2D::setSimulationMode(w, SimulationMode2D::Update);
    w.runFrame(0.05f);
    // One step from rest gives -10 * 0.05 = -0.5. The same speed after the frame at time scale 0
    // shows that no step was taken.
    EXPECT_NEAR(rb.velocity().y, -0.5f, 1e-4f);
    w.time().setTimeScale(0);
    w.runFrame(0.05f);
    EXPECT_NEAR(rb.velocity().y, -0.5f, 1e-4f);
    w.time().setTimeScale(1);
    // Ends on the first enter. The cap of 20 frames is one second, a fall of about 5 units that
    // passes the zone at -3, so a missing event fails the check instead of looping forever.
    for (int i = 0; i < 20 && breaker.enters == 0; ++i) w.runFrame(0.05f);
    EXPECT_EQ(breaker.enters, 1);
    run(w, 5);
    EXPECT_EQ(breaker.enters, 1);
    EXPECT_FALSE(rb.simulated());
    EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(w.find("Zone"), nullptr);
    EXPECT_NEAR(ball.transform().position().y, 10.0f, 1e-5f);
    Physics2D::setSimulationMode(w, SimulationMode2D::Script);
    rb.setSimulated(true);
    rb.setBodyType(RigidbodyType2D::Dynamic);
    run(w, 5);
    // In Script mode frames do not step physics, so even a dynamic body stays at 10 until Simulate
    // is called.
    EXPECT_NEAR(ball.transform().position().y, 10.0f, 1e-5f);
    Physics2D::Simulate(w, 0.1f);
    EXPECT_LT(ball.transform().position().y, 10.0f);
}
