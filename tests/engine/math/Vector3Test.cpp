/*
 * Covers what the 3D vector adds to the 2D one, such as implicit conversion both ways, the cross
 * product and projections, and repeats the tolerance, zero-length and motion checks with a third
 * axis. Most results are compared with the tolerant ==. Where exactness matters, the components
 * are compared singly.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {

// Passing by value makes the call itself do the conversion, so these tests stop compiling if it
// becomes explicit.
Vector2 takes2(Vector2 v) { return v; }
Vector3 takes3(Vector3 v) { return v; }

}  // namespace

TEST(MathVector3, ConvertsToAndFromVector2) {
    const Vector3 v3 = takes3(Vector2(1, 2));
    EXPECT_EQ(v3.x, 1.0f);
    EXPECT_EQ(v3.y, 2.0f);
    EXPECT_EQ(v3.z, 0.0f);
    // The conversion drops z, here 6.
    const Vector2 v2 = takes2(Vector3(4, 5, 6));
    EXPECT_EQ(v2, Vector2(4, 5));
}

TEST(MathVector3, EqualityThresholdCountsAllThreeAxes) {
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(5e-6f, 5e-6f, 5e-6f));   // 7.5e-11
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(6e-6f, 6e-6f, 6e-6f));  // 1.08e-10
    // A difference in z alone must count: 1.1e-5 squared is 1.21e-10, just over the threshold.
    EXPECT_TRUE(Vector3(0, 0, 0) != Vector3(0, 0, 1e-5f * 1.1f));
}

TEST(MathVector3, CrossFollowsTheAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    // Swapping the operands flips the sign, so this gives back where the first line gives forward.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(MathVector3, AnglesIncludingZeroLength) {
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 1, 0}, {1, 0, 0}), 45.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-3, 0, 0}), 180.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_EQ(Vector3::Angle({1e-16f, 0, 0}, Vector3::up()), 0.0f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::up(), Vector3::forward()), 90.0f, 1e-4f);
    // The axis decides the sign: the same turn seen along the opposite axis is negative.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::up(), Vector3::back()), -90.0f, 1e-4f);
}

TEST(MathVector3, ProjectionAndReflection) {
    // The direction need not have unit length: dot 8 over squared length 4 is 2, and 2 x (0, 2, 0)
    // = (0, 4, 0).
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), Vector3(3, 0, 5));
    // A zero direction would mean dividing by zero; the result must be zero.
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::Reflect({1, -1, 2}, Vector3::up()), Vector3(1, 1, 2));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 10}, 2), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3(0, 0, 1e-6f).normalized(), Vector3::zero());
}

TEST(MathVector3, MoveTowardsLerpAndSmoothDamp) {
    const Vector3 target(1, 2, 3);
    Vector3 v;
    // The distance is about 3.74, so steps of 0.7 arrive on the sixth; 100 is just a stop for a
    // failing run.
    for (int i = 0; i < 100 && (v.x != target.x || v.y != target.y || v.z != target.z); ++i) {
        v = Vector3::MoveTowards(v, target, 0.7f);
    }
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.0f);
    EXPECT_EQ(v.z, 3.0f);

    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 9.0f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f), Vector3(3, 6, 9));

    Vector3 p;
    Vector3 velocity;
    for (int i = 0; i < 300; ++i) {
        p = Vector3::SmoothDamp(p, target, velocity, 0.2f, 1.0f / 60.0f);
        // The dot product exceeds the target's squared length, 14, once the point has gone past
        // the target along its line.
        ASSERT_LE(Vector3::Dot(p, target), target.sqrMagnitude() + 1e-4f) << "overshoot at " << i;
    }
    EXPECT_NEAR(Vector3::Distance(p, target), 0.0f, 1e-3f);
    Vector3 kept(1, 0, 0);
    EXPECT_EQ(Vector3::SmoothDamp(p, p, kept, 0.2f, 0.0f), p);
    EXPECT_EQ(kept, Vector3(1, 0, 0));
}
