/*
 * Checks the scalar helpers in Mathf, mostly with tables of inputs and expected results: rounding,
 * blending, stepping towards a target, angle wrapping and damping. The angle tests rest on the
 * short signed difference that DeltaAngle gives, which the other angle functions follow across the
 * 0/360 wrap. SmoothDamp needs state from its caller: the velocity is passed by reference and must
 * be handed back unchanged on the next call. Its tests therefore simulate many frames and look at
 * the curve, not just at single results.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using kestrune::engine::Mathf;

namespace {

// Two inputs and a result, shared by the DeltaAngle, Repeat and PingPong tables.
struct Case3 {
    float a, b, expected;
};

}  // namespace

TEST(MathMathf, RoundIsHalfToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. From 2^24 = 16777216 on,
    // floats have no fraction left, and the value must come back unchanged.
    const struct {
        float in;
        float out;
    } cases[] = {{2.5f, 2.0f},  {3.5f, 4.0f},   {-2.5f, -2.0f}, {-3.5f, -4.0f}, {0.5f, 0.0f},
                 {1.5f, 2.0f},  {-0.5f, 0.0f},  {2.4999f, 2.0f}, {2.5001f, 3.0f}, {-1.6f, -2.0f},
                 {7.0f, 7.0f},  {16777216.0f, 16777216.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(MathMathf, IntConversionsRoundTheRightWayAndSaturate) {
    // A plain cast would cut -0.5 to 0; floor has to go down to -1.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    // Converting a float that does not fit an int is undefined in C++, so the helpers pin such
    // values to the nearest int limit and turn NaN into 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathMathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive; testing the sign bit would
    // give -1.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
}

TEST(MathMathf, LerpClampsAndInverseLerpHandlesEmptyRange) {
    // With t = 3 the clamped result stops at 20 and the unclamped one goes on to 10 + 10 * 3 = 40.
    const struct {
        float t, clamped, unclamped;
    } cases[] = {{-1.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 10.0f}, {0.25f, 12.5f, 12.5f}, {1.0f, 20.0f, 20.0f},
                 {3.0f, 20.0f, 40.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, c.t), c.clamped) << c.t;
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, c.t), c.unclamped) << c.t;
    }
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // A range may run downwards: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    // The formula would be 0 / 0 here; an empty range gives 0 instead of NaN.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

TEST(MathMathf, MoveTowardsLandsExactlyAndNeverOvershoots) {
    const struct {
        // Steps such as 0.1 have no exact float form, so adding them up need not hit the target.
        // The last step has to return the target itself for the exact comparison below to hold.
        float from, to, step;
    } cases[] = {{0.0f, 0.3f, 0.1f}, {1.0f, -2.7f, 0.35f}, {-5.5f, -5.49f, 1.0f}, {0.1f, 0.7f, 0.2f}};
    for (const auto& c : cases) {
        float v = c.from;
        int steps = 0;
        // The cap ends the loop if the target is never hit exactly.
        while (v != c.to && steps < 1000) {
            const float next = Mathf::MoveTowards(v, c.to, c.step);
            ASSERT_LE(std::fabs(c.to - next), std::fabs(c.to - v)) << "moved away";
            // What is left and the whole way must have the same sign; a negative product means the
            // target was passed.
            ASSERT_GE((c.to - next) * (c.to - c.from), 0.0f) << "overshot";
            v = next;
            ++steps;
        }
        EXPECT_EQ(v, c.to) << c.from << " -> " << c.to;
        // One step is allowed on top for rounding. From 1 to -2.7 by 0.35 is 3.7 / 0.35 = 10.6, so
        // 11 steps, or 12 at most.
        EXPECT_LE(steps, static_cast<int>(std::ceil(std::fabs(c.to - c.from) / c.step)) + 1);
    }
    EXPECT_EQ(Mathf::MoveTowards(3.0f, 3.0f, 0.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.0f), 0.0f);
}

TEST(MathMathf, DeltaAngleIsTheShortSignedDifference) {
    // From 10 to 350 the difference is 340, and 340 - 360 = -20 is the shorter way. An exact half
    // turn comes out as +180 from either side.
    const Case3 cases[] = {{0, 90, 90},    {0, 270, -90},  {350, 10, 20},  {10, 350, -20}, {0, 180, 180},
                           {0, -180, 180}, {720, 30, 30},  {0, 540, 180},  {-30, 330, 0},  {90, 89, -1},
                           {0, 359.5f, -0.5f}};
    for (const auto& c : cases) {
        const float d = Mathf::DeltaAngle(c.a, c.b);
        EXPECT_NEAR(d, c.expected, 1e-4f) << c.a << " -> " << c.b;
        EXPECT_GE(d, -180.0f);
        EXPECT_LE(d, 180.0f);
    }
}

TEST(MathMathf, LerpAngleTakesTheShortWay) {
    const struct {
        // Results are not wrapped: halfway from 350 to 10 is 350 + 20 * 0.5 = 360, and from 0 to
        // 270 it is -45. Full turns in the start value are kept as well, so 720 stays 720.
        float a, b, t, expected;
    } cases[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0},  {0, 270, 0.5f, -45}, {0, 90, 2.0f, 90},
                 {0, 90, -1.0f, 0},    {170, -170, 0.5f, 180}, {720, 0, 1.0f, 720}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.expected, 1e-4f) << c.a << " " << c.b << " " << c.t;
    }
}

TEST(MathMathf, MoveTowardsAngleCrossesTheWrap) {
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // On arrival the target comes back as given, 10 and not 370. A step equal to the 20 degrees
    // left counts as arrival too.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 20.0f), 10.0f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f, 1e-4f);
}

TEST(MathMathf, RepeatAndPingPongTables) {
    // Results lie from 0 up to but not including the length, for negative input too: -30 + 360 =
    // 330, and 3 in a length of 3 gives 0. A length of 0 gives 0 instead of dividing by it.
    const Case3 repeat[] = {{370, 360, 10}, {-30, 360, 330}, {3, 3, 0},   {-0.5f, 2, 1.5f},
                            {0, 5, 0},      {5.5f, 1, 0.5f}, {-7, 7, 0},  {1, 0, 0}};
    for (const auto& c : repeat) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;

    // The value climbs to the length and falls back, so length 2 has a period of 4: 3 gives 1, and
    // -1 mirrors to 1.
    const Case3 pingPong[] = {{0, 2, 0}, {1, 2, 1},    {2, 2, 2},   {3, 2, 1},   {4, 2, 0},
                              {5, 2, 1}, {-1, 2, 1},   {2.5f, 2, 1.5f}, {7, 0, 0}};
    for (const auto& c : pingPong) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;
}

TEST(MathMathf, ApproximatelyScalesWithMagnitude) {
    // The allowance grows with the values: 0.5 apart passes at a million, while 0.00001 apart
    // fails at 1. Next to zero it shrinks to somewhere between 1e-40 and 1e-30.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-40f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
}

TEST(MathMathf, SmoothDampFollowsTheCriticallyDampedCurveWithCarriedVelocity) {
    // From rest, a critically damped spring reaches target - d0 (1 + wt) e^(-wt), w = 2 / smoothTime.
    const float smoothTime = 0.5f;
    const float dt = 1.0f / 60.0f;
    float x = 0.0f;
    float velocity = 0.0f;
    float previous = x;
    float atOneSecond = 0.0f;
    // 240 frames of 1/60 s make 4 s, long enough for the curve to settle on the target.
    for (int i = 1; i <= 240; ++i) {
        x = Mathf::SmoothDamp(x, 10.0f, velocity, smoothTime, dt);
        ASSERT_LE(x, 10.0f) << "overshoot at step " << i;
        ASSERT_GE(x, previous) << "went back at step " << i;
        previous = x;
        if (i == 60) {
            // Step 60 is t = 1 s and w = 4, so the curve stands at 10 * (1 - 5 * e^-4), about
            // 9.08.
            const double w = 2.0 / smoothTime;
            const double expected = 10.0 * (1.0 - (1.0 + w) * std::exp(-w));
            EXPECT_NEAR(x, expected, 0.05);
            EXPECT_GT(velocity, 0.5f);
            atOneSecond = x;
        }
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);

    // Dropping the velocity between calls gives a different (first-order) curve.
    float y = 0.0f;
    for (int i = 0; i < 60; ++i) {
        float fresh = 0.0f;
        y = Mathf::SmoothDamp(y, 10.0f, fresh, smoothTime, dt);
    }
    // Starting each frame from rest covers about 0.2% of the remaining way, which leaves y near
    // 1.2 after the same second.
    EXPECT_GT(std::fabs(y - atOneSecond), 0.5f);
}

TEST(MathMathf, SmoothDampStopsOnTargetWhenAStepWouldCrossIt) {
    // At this speed a tenth of a second would carry the value far past the 0.1 that is left. It
    // must stop on the target and lose its velocity, or the next call would shoot past.
    float velocity = 100.0f;
    const float out = Mathf::SmoothDamp(9.9f, 10.0f, velocity, 0.3f, 0.1f);
    EXPECT_EQ(out, 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathMathf, SmoothDampWithZeroTimeStepChangesNothing) {
    // The second start lies on the target, where an arrival check could wipe the velocity or
    // divide by the zero time step.
    for (const float start : {3.0f, 10.0f}) {
        float velocity = 2.5f;
        const float out = Mathf::SmoothDamp(start, 10.0f, velocity, 0.2f, 0.0f);
        EXPECT_EQ(out, start);
        EXPECT_EQ(velocity, 2.5f);
    }
    float velocity = 0.0f;
    EXPECT_NEAR(Mathf::SmoothDamp(1.0f, 2.0f, velocity, 0.0f, 0.02f), 2.0f, 1e-3f);  // smoothTime floors, no NaN
    EXPECT_FALSE(std::isnan(velocity));
}

TEST(MathMathf, SmoothDampRespectsMaxSpeed) {
    float velocity = 0.0f;
    float x = 0.0f;
    for (int i = 0; i < 100; ++i) {
        const float next = Mathf::SmoothDamp(x, 1000.0f, velocity, 0.1f, 0.02f, 2.0f);
        // A speed of 2 over 0.02 s allows 0.04 per step, with 1% slack for rounding. 100 such
        // steps make about 4, so passing 3 shows that the cap is also nearly used up.
        EXPECT_LE(next - x, 2.0f * 0.02f * 1.01f);
        x = next;
    }
    EXPECT_GT(x, 3.0f);
}

TEST(MathMathf, SmoothDampAngleGoesAcrossTheWrap) {
    float velocity = 0.0f;
    float a = 350.0f;
    for (int i = 0; i < 600; ++i) a = Mathf::SmoothDampAngle(a, 10.0f, velocity, 0.2f, 1.0f / 60.0f);
    // The angle keeps growing through 360 and settles at 370, the target's equivalent on the short
    // way from 350, without being wrapped back to 10.
    EXPECT_NEAR(a, 370.0f, 1e-2f);
}
