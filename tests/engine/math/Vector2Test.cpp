/*
 * Pins the numeric behaviour of the 2D vector: the tolerance of its equality, the cut-offs for
 * tiny vectors, and the motion helpers that step towards a target. Because == accepts a small
 * distance, tests that need an exact landing compare x and y directly. SmoothDamp keeps its
 * velocity in a variable of the caller, which is passed back in on the next call.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>

using kestrune::engine::Vector2;

TEST(MathVector2, EqualityIsSquaredDistanceBelow1em10) {
    // The threshold applies to the squared distance, not per axis. One float step at 100 is about
    // 7.6e-6, which squares to 5.8e-11 and still counts as equal.
    const struct {
        Vector2 a, b;
        bool equal;
    } cases[] = {
        {{0, 0}, {0, 0}, true},
        {{0, 0}, {9e-6f, 0}, true},           // 8.1e-11
        {{0, 0}, {7e-6f, 7e-6f}, true},       // 9.8e-11
        {{0, 0}, {1.1e-5f, 0}, false},        // 1.21e-10
        {{0, 0}, {7.1e-6f, 7.1e-6f}, false},  // 1.008e-10
        {{100, -50}, {100.000008f, -50}, true},  // one float step at 100
        {{1, 2}, {1, 2.001f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.b.x << "," << c.b.y;
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(MathVector2, NormalizedIsZeroForTinyVectors) {
    // Dividing by the length would give x = 1 here; a vector this short has to come back as zero
    // instead.
    EXPECT_EQ(Vector2(1e-6f, 0).normalized().x, 0.0f);
    const Vector2 n = Vector2(3, 4).normalized();
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    Vector2 v(0, -2);
    v.normalize();
    EXPECT_EQ(v, Vector2::down());
}

TEST(MathVector2, AngleAndSignedAngle) {
    // Counter-clockwise is positive, and exactly opposite vectors give +180. Of the small cases,
    // 1e-16 squared times 1 is 1e-32 and falls under the cut-off, while two squares of 1e-14 make
    // 1e-28 and pass. The last case multiplies 1e30 by 2e30, beyond the float maximum of about
    // 3.4e38.
    const struct {
        Vector2 from, to;
        float angle, signedAngle;
    } cases[] = {
        {{1, 0}, {0, 1}, 90, 90},
        {{1, 0}, {0, -1}, 90, -90},
        {{0, 1}, {1, 0}, 90, -90},
        {{1, 0}, {-1, 0}, 180, 180},
        {{1, 0}, {1, 1}, 45, 45},
        {{2, 0}, {5, 0}, 0, 0},
        {{0, 0}, {0, 1}, 0, 0},                 // zero length
        {{1e-16f, 0}, {0, 1}, 0, 0},            // product of squared lengths below 1e-30
        {{1e-7f, 0}, {0, 1e-7f}, 90, 90},       // small but above the cut-off
        {{1e15f, 0}, {1e15f, 1e15f}, 45, 45},   // product overflows a float
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-3f) << c.from.x << "," << c.from.y;
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-3f) << c.from.x << "," << c.from.y;
    }
}

TEST(MathVector2, MoveTowardsLandsExactlyAndNeverOvershoots) {
    const Vector2 target(1.0f, 0.7f);
    Vector2 v(0.1f, -0.3f);
    float distance = Vector2::Distance(v, target);
    int steps = 0;
    // Components are compared one by one because == would already accept a point within 1e-5 of
    // the target. The step limit ends the loop if the target is never hit.
    while ((v.x != target.x || v.y != target.y) && steps < 100) {
        v = Vector2::MoveTowards(v, target, 0.13f);
        const float d = Vector2::Distance(v, target);
        ASSERT_LT(d, distance);
        distance = d;
        ++steps;
    }
    EXPECT_EQ(v.x, target.x);
    EXPECT_EQ(v.y, target.y);
    EXPECT_EQ(steps, 11);  // 1.345 / 0.13 -> 10.3 steps, the last one lands

    const Vector2 stay = Vector2::MoveTowards({2, 2}, {5, 5}, 0.0f);
    EXPECT_EQ(stay.x, 2.0f);
    // No distance is left and no step allowed, so a plain division by the distance would give NaN.
    const Vector2 same = Vector2::MoveTowards({5, 5}, {5, 5}, 0.0f);
    EXPECT_EQ(same.x, 5.0f);
}

TEST(MathVector2, LerpClampsTButUnclampedExtrapolates) {
    const Vector2 a(0, 10), b(10, 20);
    EXPECT_EQ(Vector2::Lerp(a, b, -2.0f), a);
    EXPECT_EQ(Vector2::Lerp(a, b, 5.0f), b);
    EXPECT_EQ(Vector2::Lerp(a, b, 0.3f), Vector2(3, 13));
    EXPECT_EQ(Vector2::LerpUnclamped(a, b, 2.0f), Vector2(20, 30));
    EXPECT_EQ(Vector2::LerpUnclamped(a, b, -1.0f), Vector2(-10, 0));
}

TEST(MathVector2, HelpersAndOperators) {
    EXPECT_EQ(Vector2::Perpendicular({1, 0}), Vector2::up());
    EXPECT_EQ(Vector2::Reflect({1, -1}, {0, 1}), Vector2(1, 1));
    EXPECT_EQ(Vector2::ClampMagnitude({30, 40}, 5), Vector2(3, 4));
    EXPECT_EQ(Vector2::ClampMagnitude({0.3f, 0.4f}, 5), Vector2(0.3f, 0.4f));
    EXPECT_EQ(Vector2::Scale({2, 3}, {4, -1}), Vector2(8, -3));
    EXPECT_EQ(Vector2::Min({1, 5}, {2, 4}), Vector2(1, 4));
    EXPECT_EQ(Vector2::Max({1, 5}, {2, 4}), Vector2(2, 5));
    // Worked through: (2, 4) - (0.5, 0.5) + (-1, 0) = (0.5, 3.5).
    EXPECT_EQ(2.0f * Vector2(1, 2) - Vector2(1, 1) / 2.0f + -Vector2(1, 0), Vector2(0.5f, 3.5f));
    Vector2 v(1, 2);
    // The value goes (2, 3), (4, 6), (3, 6), (1.5, 3).
    v += {1, 1};
    v *= 2;
    v -= {1, 0};
    v /= 2;
    EXPECT_EQ(v, Vector2(1.5f, 3));
    v[0] = 7;
    EXPECT_EQ(v[0], 7.0f);
    EXPECT_EQ(v[1], 3.0f);
}

TEST(MathVector2, SmoothDampConvergesWithoutOvershootAndIsSafeAtZeroStep) {
    const Vector2 target(4, -3);
    Vector2 v;
    Vector2 velocity;
    // 300 steps of 1/60 s are 5 s, twenty times the smoothing time.
    for (int i = 0; i < 300; ++i) {
        v = Vector2::SmoothDamp(v, target, velocity, 0.25f, 1.0f / 60.0f);
        // Stays on the segment from the start to the target.
        ASSERT_GE(Vector2::Dot(v - target, Vector2(-4, 3)), -1e-4f) << i;
        // The check above turns negative once the point passes the target, this one if it backs
        // away behind the origin.
        ASSERT_GE(Vector2::Dot(v, Vector2(4, -3)), -1e-4f) << i;
    }
    EXPECT_NEAR(v.x, 4.0f, 1e-3f);
    EXPECT_NEAR(v.y, -3.0f, 1e-3f);

    // With a time step of zero, a velocity computed as distance over time would be 0/0; the
    // caller's velocity must survive unchanged.
    Vector2 kept(1, 1);
    const Vector2 out = Vector2::SmoothDamp({2, 2}, {2, 2}, kept, 0.3f, 0.0f);
    EXPECT_EQ(out, Vector2(2, 2));
    EXPECT_FALSE(std::isnan(kept.x) || std::isnan(kept.y));
    EXPECT_EQ(kept, Vector2(1, 1));
}
