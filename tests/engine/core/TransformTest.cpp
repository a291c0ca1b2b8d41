/*
 * Checks how transforms combine with their parents and how objects are looked up in the hierarchy.
 * Objects are created under one another in a World, poses are written in local or world space, and
 * the values read back are compared with ones worked out by hand. Further tests cover zero and
 * negative scales, angle ranges, lookups by path, name, tag and component, and kept world points
 * that have to follow later writes higher up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"

using namespace kestrune::engine;

namespace {
// Compares each axis by itself, so a failure shows which one is off; eps allows for float rounding
// in the rotations.
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(Transform, WorldPoseThroughRotatedScaledParents) {
    World w;
    Object& a = w.createObject("A");
    a.transform().setLocalPosition({1, 2, 0});
    a.transform().setLocalRotation(Quaternion::Euler(0, 0, 90));
    a.transform().setLocalScale({2, 2, 1});
    Object& b = w.createObject("B", &a.transform());
    b.transform().setLocalPosition({1, 0, 0});
    // b's local (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2), then moved by a's
    // (1, 2) to (1, 4).
    expectNear(b.transform().position(), {1, 4, 0});
    b.transform().setPosition({0, 0, 0});
    // The same way backwards: (0, 0) less (1, 2) is (-1, -2), turned by -90 degrees it is (-2, 1),
    // and halved it is (-1, 0.5).
    expectNear(b.transform().localPosition(), {-1, 0.5f, 0});
    expectNear(b.transform().position(), {0, 0, 0});
    EXPECT_NEAR(b.transform().eulerAngles().z, 90, 1e-3);
}

TEST(Transform, ReparentingKeepsTheWorldPoseAndDetachGoesToRoot) {
    World w;
    Object& a = w.createObject("A");
    a.transform().setPosition({5, 0, 0});
    a.transform().setRotation(Quaternion::Euler(0, 0, 30));
    Object& b = w.createObject("B");
    b.transform().setPosition({7, 1, 0});
    b.transform().setRotation(Quaternion::Euler(0, 0, 45));
    b.transform().setParent(&a.transform());
    expectNear(b.transform().position(), {7, 1, 0});
    EXPECT_NEAR(b.transform().eulerAngles().z, 45, 1e-3);
    // 45 degrees in the world less the parent's 30.
    EXPECT_NEAR(b.transform().localEulerAngles().z, 15, 1e-3);
    b.transform().setParent(nullptr);
    EXPECT_EQ(b.transform().parent(), nullptr);
    expectNear(b.transform().position(), {7, 1, 0});
    // A detached transform joins the end of the root list.
    EXPECT_EQ(w.roots().back(), &b);
    // A cycle is refused.
    a.transform().setParent(&b.transform());
    b.transform().setParent(&a.transform());
    // a already hangs under b, so taking a as b's parent would close a loop; b must stay a root.
    EXPECT_EQ(b.transform().parent(), nullptr);
}

TEST(Transform, ZeroAndNegativeScaleNeverGiveNaN) {
    World w;
    Object& a = w.createObject("A");
    // A scale of 0 on x and z has no inverse, so going from world to local would divide by zero.
    // The test does not fix what comes out on those axes, only that it is not NaN.
    a.transform().setLocalScale({0, 1, 0});
    Object& b = w.createObject("B", &a.transform());
    b.transform().setPosition({3, 4, 0});
    const Vector3 local = b.transform().localPosition();
    EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y) || std::isnan(local.z));
    const Vector3 p = a.transform().inverseTransformPoint({1, 1, 1});
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    // A mirroring parent: local x of 2 times -1 gives -2 in the world, and the sign must survive
    // in lossyScale.
    a.transform().setLocalScale({-1, 1, 1});
    b.transform().setLocalPosition({2, 0, 0});
    expectNear(b.transform().position(), {-2, 0, 0});
    EXPECT_FLOAT_EQ(b.transform().lossyScale().x, -1);
}

TEST(Transform, EulerReadBackIsIn0To360) {
    World w;
    Object& a = w.createObject("A");
    // Angles outside the range come back shifted by a full turn: -30 + 360 = 330 and 370 - 360 =
    // 10. A whole negative turn must read as 0.
    struct Case { float in, out; } cases[] = {{-30, 330}, {370, 10}, {120, 120}, {0, 0}, {359.5f, 359.5f}, {-360, 0}};
    for (auto c : cases) {
        a.transform().setEulerAngles({0, 0, c.in});
        float z = a.transform().eulerAngles().z;
        // Rounding can leave an angle of 0 just under 360. A reading of 359.9995 is the same
        // direction, and less 360 it is -0.0005, within the tolerance.
        if (z > 359.999f && c.out == 0) z -= 360;
        EXPECT_NEAR(z, c.out, 1e-3) << "in " << c.in;
    }
}

TEST(Transform, FindByPathSplitsOnSlashOnly) {
    World w;
    Object& root = w.createObject("Root");
    // The names hold spaces, carets and, further down, hyphens, none of which may split a path.
    Object& ik = w.createObject("^ IK ^", &root.transform());
    Object& arm = w.createObject("Fron Arme Ik ^^", &ik.transform());
    w.createObject("B-O-N-E-S", &root.transform());
    // This path starts below the transform it is called on, so it leaves out "Root"; the world's
    // find at the end needs the root's name in front.
    EXPECT_EQ(root.transform().find("^ IK ^/Fron Arme Ik ^^"), &arm.transform());
    EXPECT_EQ(root.transform().find("^ IK ^/missing"), nullptr);
    EXPECT_EQ(root.transform().find("B-O-N-E-S")->gameObject().name(), "B-O-N-E-S");
    EXPECT_EQ(&arm.transform().root(), &root.transform());
    EXPECT_EQ(root.transform().child(0), &ik.transform());
    // An index past the two children gives null.
    EXPECT_EQ(root.transform().child(5), nullptr);
    EXPECT_EQ(w.find("Root/^ IK ^/Fron Arme Ik ^^"), &arm);
}

TEST(Transform, FindsInCreationOrderAndSkipInactive) {
    struct Marker : Component {};
    World w;
    // Two objects share a name and a tag, so each find has to choose: the one created first wins,
    // and once it is inactive the second takes its place.
    Object& a = w.createObject("Same");
    a.setTag("Player");
    Object& b = w.createObject("Same");
    b.setTag("Player");
    auto& ma = a.addComponent<Marker>();
    b.addComponent<Marker>();
    EXPECT_EQ(w.find("Same"), &a);
    EXPECT_EQ(w.findWithTag("Player"), &a);
    EXPECT_EQ(w.findFirst<Marker>(), &ma);
    a.setActive(false);
    EXPECT_EQ(w.find("Same"), &b);
    EXPECT_EQ(w.findFirst<Marker>(), b.getComponent<Marker>());
    EXPECT_EQ(w.findFirst<Marker>(true), &ma);
    Object& child = w.createObject("Child", &b.transform());
    auto& mc = child.addComponent<Marker>();
    // Both searches begin with the object itself: child finds its own marker before b's, and b its
    // own before child's.
    EXPECT_EQ(child.getComponentInParent<Marker>(), &mc);
    EXPECT_EQ(b.getComponentInChildren<Marker>(), b.getComponent<Marker>());
    std::vector<Marker*> all;
    b.getComponentsInChildren(all);
    EXPECT_EQ(all.size(), 2u);
}

// The kept world points must follow every write that moves a transform: its own, any ancestor's
// (read before and after, at every depth), a reparenting and a scale.
TEST(Transform, KeptWorldPointsFollowEveryWriteAbove) {
    World w;
    Object& a = w.createObject("A");
    Object& b = w.createObject("B", &a.transform());
    Object& c = w.createObject("C", &b.transform());
    Object& other = w.createObject("Other");
    // Far out on x, so that the position of c alone tells whether it hangs under Other.
    other.transform().setPosition(Vector3(100, 0, 0));
    c.transform().setLocalPosition(Vector3(1, 0, 0));
    // Compares the kept points with transformPoint of the origin and of the unit points on x and
    // y, for a, b and c. Reading them here also means that the next write meets points already
    // kept, which it must make stale.
    auto expectFresh = [&](const char* what) {
        for (Object* o : {&a, &b, &c}) {
            const Transform& t = o->transform();
            const auto& p = t.worldPoints();
            const Vector3 origin = t.transformPoint(Vector3(0, 0, 0)), x = t.transformPoint(Vector3(1, 0, 0)),
                          y = t.transformPoint(Vector3(0, 1, 0));
            EXPECT_EQ(p.origin, origin) << what << " " << o->name();
            EXPECT_EQ(p.x, x) << what << " " << o->name();
            EXPECT_EQ(p.y, y) << what << " " << o->name();
        }
    };
    expectFresh("first read");
    (void)c.transform().worldPoints(); // the deepest read first, then a write at the top
    a.transform().setPosition(Vector3(0, 5, 0));
    expectFresh("root moved");
    b.transform().setLocalEulerAngles(Vector3(0, 0, 90));
    (void)c.transform().worldPoints();
    // The read just above keeps points for the turned state, so the scale write has to make them
    // stale by itself.
    b.transform().setLocalScale(Vector3(2, 2, 1));
    expectFresh("middle turned and scaled");
    // Passing false keeps the local pose and not the world one, so b and c jump to Other's place
    // near x = 100.
    b.transform().setParent(&other.transform(), false);
    EXPECT_EQ(c.transform().worldPoints().origin, c.transform().position());
    EXPECT_GT(c.transform().worldPoints().origin.x, 50.0f) << "reparented under Other";
    // c is two levels below Other, so this write has to reach it through b's new link.
    other.transform().setPosition(Vector3(-100, 0, 0));
    EXPECT_LT(c.transform().worldPoints().origin.x, -50.0f) << "the new parent moved";
}
