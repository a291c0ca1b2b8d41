/*
 * Fires rays, lines, swept shapes and overlap queries at a small world with known geometry and
 * compares each result with distances worked out by hand. Each test builds its own Level, so query
 * settings, layers and positions changed in one test do not leak into the next. No test here runs
 * a frame: queries have to see objects, moves and setting changes as soon as they are made,
 * without a physics step in between.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace kestrune::engine;

namespace {

// A 2 x 2 wall centred at (5, 0) on layer 8, a trigger circle of radius 0.5 at (0, 5) on layer 9.
struct Level {
    World w;
    // Both pointers refer to objects held by `w`, so they are good only while this Level lives.
    Object* wall;
    Object* zone;
    Level() {
        wall = &w.createObject("Wall");
        wall->setLayer(8);
        wall->transform().setPosition(Vector3(5, 0, 0));
        wall->addComponent<BoxCollider2D>().setSize(Vector2(2, 2));
        zone = &w.createObject("Zone");
        zone->setLayer(9);
        zone->transform().setPosition(Vector3(0, 5, 0));
        auto& c = zone->addComponent<CircleCollider2D>();
        c.setRadius(0.5f);
        c.setTrigger(true);
    }
};

} // namespace

// The wall spans x 4 to 6 and y -1 to 1, which gives the expected distances. A ray that starts
// inside or on the edge hits at distance 0, with a normal pointing back against its direction.
TEST(Casts, RayFromOutsideOnTheEdgeAndInside) {
    Level l;
    struct Case {
        const char* what;
        Vector2 origin;
        Vector2 dir;
        float distance;
        bool hit;
        // Read only for rows with `hit` set, as is `normal`; misses leave both at zero.
        float hitDistance;
        Vector2 normal;
    };
    // Distances are in world units whatever the length of `dir`: {3, 0} from x=0 still reports 4,
    // not 4/3. From above, the ray starts at y=3 and meets the top face at y=1, so it travels 2.
    const Case cases[] = {
        {"outside", {0, 0}, {1, 0}, 10, true, 4, {-1, 0}},
        {"outside, too short", {0, 0}, {1, 0}, 3.9f, false, 0, {}},
        {"outside, unnormalised direction", {0, 0.5f}, {3, 0}, 10, true, 4, {-1, 0}},
        {"on the edge", {4, 0}, {1, 0}, 10, true, 0, {-1, 0}},
        {"inside", {5, 0.5f}, {0, 1}, 10, true, 0, {0, -1}},
        {"inside, zero length", {5, 0}, {1, 0}, 0, true, 0, {-1, 0}},
        {"pointing away", {0, 0}, {-1, 0}, 10, false, 0, {}},
        {"from above", {5, 3}, {0, -1}, 10, true, 2, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit2D h = Physics2D::Raycast(l.w, c.origin, c.dir, c.distance);
        // Stops at the first wrong row, because the checks below read the object and the numbers
        // of a hit.
        ASSERT_EQ(static_cast<bool>(h), c.hit);
        if (!c.hit) continue;
        EXPECT_EQ(h.gameObject(), l.wall);
        EXPECT_NEAR(h.distance, c.hitDistance, 1e-4f);
        EXPECT_NEAR(h.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(h.normal.y, c.normal.y, 1e-4f);
        // A ray has no width, so the centre of the cast shape and the touched point coincide.
        EXPECT_NEAR(h.centroid.x, h.point.x, 1e-6f);
        EXPECT_NEAR(h.centroid.y, h.point.y, 1e-6f);
        // The zero-length row would divide by zero here.
        if (c.distance > 0) {
            EXPECT_NEAR(h.fraction, c.hitDistance / c.distance, 1e-4f);
        }
    }
}

// The zone lies straight up from the origin and the wall straight to the right, so the direction
// picks the target and a miss can only come from the mask or setting under test.
TEST(Casts, TriggersAreHitAndLayerMasksFilter) {
    Level l;
    EXPECT_EQ(Physics2D::Raycast(l.w, Vector2(0, 0), Vector2(0, 1), 10).gameObject(), l.zone);
    // The mask holds one bit per layer: bit 8 lets only the wall through, so the zone on layer 9
    // is passed over.
    EXPECT_FALSE(Physics2D::Raycast(l.w, Vector2(0, 0), Vector2(0, 1), 10, 1 << 8));
    EXPECT_FALSE(Physics2D::Raycast(l.w, Vector2(0, 0), Vector2(1, 0), 10, ~(1 << 8)));
    EXPECT_TRUE(Physics2D::Raycast(l.w, Vector2(0, 0), Vector2(1, 0), 10, 1 << 8));
    // The setting belongs to the world and outlasts the call, so it is switched back on before the
    // next setting is tried.
    Physics2D::setQueriesHitTriggers(l.w, false);
    EXPECT_FALSE(Physics2D::Raycast(l.w, Vector2(0, 0), Vector2(0, 1), 10));
    Physics2D::setQueriesHitTriggers(l.w, true);
    Physics2D::setQueriesStartInColliders(l.w, false);
    // The ray starts at the wall's centre, which counts as a hit at distance 0 while the setting
    // is on.
    EXPECT_FALSE(Physics2D::Raycast(l.w, Vector2(5, 0), Vector2(0, 1), 10));
    // The ignore-raycast layer is left out by default, kept with an explicit mask.
    l.wall->setLayer(2);
    EXPECT_FALSE(Physics2D::Raycast(l.w, Vector2(0, 0), Vector2(1, 0), 10));
    EXPECT_TRUE(Physics2D::Raycast(l.w, Vector2(0, 0), Vector2(1, 0), 10, Physics2D::AllLayers));
}

TEST(Casts, LinecastMeasuresFromItsStartAndAllCastsComeNearestFirst) {
    Level l;
    // The line is 10 long and meets the wall's face at x=4, which is 2 from its start and so a
    // fraction of 2/10.
    RaycastHit2D h = Physics2D::Linecast(l.w, Vector2(2, 0), Vector2(12, 0));
    ASSERT_TRUE(h);
    EXPECT_NEAR(h.distance, 2.0f, 1e-4f);
    EXPECT_NEAR(h.fraction, 0.2f, 1e-4f);
    EXPECT_NEAR(h.point.x, 4.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::Linecast(l.w, Vector2(2, 0), Vector2(3.9f, 0)));
    // Made after the wall but closer to the origin, so finding it first shows that results are
    // sorted by distance and not by creation. Its edge is at 2.5 - 0.25 = 2.25.
    Object& near = l.w.createObject("Near");
    near.transform().setPosition(Vector3(2.5f, 0, 0));
    near.addComponent<CircleCollider2D>().setRadius(0.25f);
    std::vector<RaycastHit2D> all;
    ASSERT_EQ(Physics2D::RaycastAll(l.w, Vector2(0, 0), Vector2(1, 0), 20, Physics2D::AllLayers, all), 2);
    EXPECT_EQ(all[0].gameObject(), &near);
    EXPECT_NEAR(all[0].distance, 2.25f, 1e-4f);
    EXPECT_EQ(all[1].gameObject(), l.wall);
}

TEST(Casts, BoxAndCircleCastsAndOverlaps) {
    Level l;
    // A 0.5 x 0.5 box swept right from x=1 touches the wall's face at x=4 after 2.75.
    RaycastHit2D h = Physics2D::BoxCast(l.w, Vector2(1, 0), Vector2(0.5f, 0.5f), 0, Vector2(1, 0), 10);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h.distance, 2.75f, 1e-3f);
    // The centroid is the box's centre at the moment of touching, 1 + 2.75, while the point lies
    // on the wall's face.
    EXPECT_NEAR(h.centroid.x, 3.75f, 1e-3f);
    EXPECT_NEAR(h.point.x, 4.0f, 1e-3f);
    EXPECT_NEAR(h.normal.x, -1.0f, 1e-3f);
    // Turned 45 degrees its corner leads: half diagonal 0.3536.
    h = Physics2D::BoxCast(l.w, Vector2(1, 0), Vector2(0.5f, 0.5f), 45, Vector2(1, 0), 10);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h.distance, 3.0f - 0.35355f, 1e-3f);
    // Distance 0 is an overlap test.
    EXPECT_FALSE(Physics2D::BoxCast(l.w, Vector2(1, 0), Vector2(0.5f, 0.5f), 0, Vector2(0, 0), 0));
    // Centred at 3.9 with half width 0.25, the box reaches x=4.15 and already overlaps the wall.
    h = Physics2D::BoxCast(l.w, Vector2(3.9f, 0), Vector2(0.5f, 0.5f), 0, Vector2(0, 0), 0);
    ASSERT_TRUE(h);
    EXPECT_EQ(h.distance, 0.0f);
    // From y=-5 to the wall's underside at y=-1 is 4, less the radius of 0.5.
    h = Physics2D::CircleCast(l.w, Vector2(5, -5), 0.5f, Vector2(0, 1), 10);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h.distance, 3.5f, 1e-3f);
    EXPECT_NEAR(h.normal.y, -1.0f, 1e-3f);
    // Overlaps, triggers included.
    EXPECT_EQ(Physics2D::OverlapPoint(l.w, Vector2(5.9f, 0.9f)), l.wall->getComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint(l.w, Vector2(6.1f, 0)), nullptr);
    // The zone's top is at y=5.5. This circle reaches down to 5.45 and overlaps; the next one
    // stops at 5.6 and misses.
    EXPECT_EQ(Physics2D::OverlapCircle(l.w, Vector2(0, 5.9f), 0.45f), l.zone->getComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle(l.w, Vector2(0, 6.1f), 0.5f), nullptr);
    // Half width 0.25 takes the box to x=4.05, just inside the wall; from 3.7 it ends at 3.95,
    // just short. The last call repeats the overlapping box with a mask that leaves out the wall's
    // layer.
    EXPECT_EQ(Physics2D::OverlapBox(l.w, Vector2(3.8f, 0), Vector2(0.5f, 0.1f), 0), l.wall->getComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapBox(l.w, Vector2(3.7f, 0), Vector2(0.5f, 0.1f), 0), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox(l.w, Vector2(3.8f, 0), Vector2(0.5f, 0.1f), 0, 1 << 9), nullptr);
}

// Objects moved by their transforms are in place for the very next cast, without a step.
TEST(Casts, SeeTransformMovesAtOnce) {
    Level l;
    l.wall->transform().setPosition(Vector3(8, 0, 0));
    RaycastHit2D h = Physics2D::Raycast(l.w, Vector2(0, 0), Vector2(1, 0), 20);
    ASSERT_TRUE(h);
    // The face is at 8 - 1 = 7; doubling the width below brings it to 8 - 2 = 6.
    EXPECT_NEAR(h.distance, 7.0f, 1e-4f);
    l.wall->transform().setLocalScale(Vector3(2, 1, 1)); // scale rebuilds the shape
    h = Physics2D::Raycast(l.w, Vector2(0, 0), Vector2(1, 0), 20);
    EXPECT_NEAR(h.distance, 6.0f, 1e-4f);
    // A kinematic body moved by its transform, and a collider added this frame.
    Object& lift = l.w.createObject("Lift");
    lift.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
    lift.addComponent<BoxCollider2D>();
    // Moved after the body and collider were added, so the query must use this position and not
    // the one they were created at.
    lift.transform().setPosition(Vector3(2, 0, 0));
    h = Physics2D::Raycast(l.w, Vector2(0, 0), Vector2(1, 0), 20);
    EXPECT_EQ(h.gameObject(), &lift);
    EXPECT_NEAR(h.distance, 1.5f, 1e-4f);
    // Disabled colliders are not hit.
    lift.getComponent<BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(Physics2D::Raycast(l.w, Vector2(0, 0), Vector2(1, 0), 20).gameObject(), l.wall);
}

TEST(Casts, NonFiniteInputsAreRefusedWithAWarning) {
    Level l;
    // Has to exist before the refused calls, since their warnings are counted: three calls, one
    // entry each.
    LogCapture log;
    EXPECT_FALSE(Physics2D::Raycast(l.w, Vector2(NAN, 0), Vector2(1, 0), 10));
    EXPECT_FALSE(Physics2D::BoxCast(l.w, Vector2(0, 0), Vector2(INFINITY, 1), 0, Vector2(1, 0), 10));
    EXPECT_EQ(Physics2D::OverlapPoint(l.w, Vector2(NAN, NAN)), nullptr);
    EXPECT_EQ(log.entries().size(), 3u);
    // An infinite distance is a long ray, not a refusal.
    EXPECT_TRUE(Physics2D::Raycast(l.w, Vector2(0, 0), Vector2(1, 0)));
}
