/*
 * Checks Quaternion conversions, composition, blending and comparison under the left-handed
 * convention in which Euler turns apply z, then x, then y. One rotation can be written as several
 * sets of Euler angles and as two quaternions of opposite sign. Most tests therefore compare what
 * a rotation does to vectors, through the two helpers, or the angle between rotations. operator ==
 * is stricter and tells the two signs apart, so it is used where the sign is known to match. Exact
 * comparisons mark results that must be snapped or returned unchanged.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

using kestrune::engine::Quaternion;
using kestrune::engine::Vector3;

namespace {

// Same rotation: carries a set of probe vectors to the same places.
void expectSameRotation(Quaternion a, Quaternion b, const char* what) {
    // The components cannot be compared directly, since q and -q turn vectors alike but differ in
    // sign. The three axes are enough to fix a rotation; the slanted vector adds a mixed case.
    const Vector3 probes[] = {Vector3::right(), Vector3::up(), Vector3::forward(), {0.3f, -0.7f, 0.2f}};
    for (const Vector3& p : probes) {
        const Vector3 pa = a * p;
        const Vector3 pb = b * p;
        EXPECT_NEAR(pa.x, pb.x, 2e-4f) << what;
        EXPECT_NEAR(pa.y, pb.y, 2e-4f) << what;
        EXPECT_NEAR(pa.z, pb.z, 2e-4f) << what;
    }
}

// Compares component by component. The default tolerance suits one rotation of a short vector;
// pass a wider one when errors add up.
void expectVec(Vector3 actual, Vector3 expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace

TEST(MathQuaternion, SingleAxisEulerReadsBackInZeroTo360) {
    const struct {
        float in;
        float out;
    } zCases[] = {{0, 0},     {30, 30},     {-30, 330},  {370, 10},    {120, 120},   {119.5f, 119.5f},
                  {120.5f, 120.5f}, {180, 180}, {330, 330}, {359.5f, 359.5f}, {360, 0}, {-360, 0},
                  {-0.00001f, 0},   {720.25f, 0.25f}, {-90, 270}};
    for (const auto& c : zCases) {
        const Vector3 e = Quaternion::Euler(0, 0, c.in).eulerAngles();
        EXPECT_NEAR(e.z, c.out, 2e-3f) << "z " << c.in;
        EXPECT_EQ(e.x, 0.0f) << "z " << c.in;
        EXPECT_EQ(e.y, 0.0f) << "z " << c.in;
        EXPECT_GE(e.z, 0.0f);
        // The upper end is excluded, and the -0.00001 row tests it: adding 360 would round to
        // exactly 360 in a float, so it has to read back as 0.
        EXPECT_LT(e.z, 360.0f);
    }
    // x reads back in [0, 90] or [270, 360); y over the full turn.
    EXPECT_NEAR(Quaternion::Euler(30, 0, 0).eulerAngles().x, 30.0f, 2e-3f);
    // Negative turns come back a full turn higher: -30 + 360 = 330.
    EXPECT_NEAR(Quaternion::Euler(-30, 0, 0).eulerAngles().x, 330.0f, 2e-3f);
    EXPECT_NEAR(Quaternion::Euler(0, 200, 0).eulerAngles().y, 200.0f, 2e-3f);
    EXPECT_NEAR(Quaternion::Euler(0, -45, 0).eulerAngles().y, 315.0f, 2e-3f);
}

TEST(MathQuaternion, IdentityReadsBackAsExactZero) {
    const Vector3 e = Quaternion::identity().eulerAngles();
    EXPECT_EQ(e.x, 0.0f);
    EXPECT_EQ(e.y, 0.0f);
    EXPECT_EQ(e.z, 0.0f);
    // Float noise from a round trip must not turn into 359.99.
    const Quaternion noisy = Quaternion::Euler(0, 0, 33.3f) * Quaternion::Euler(0, 0, -33.3f);
    // An exact comparison, because the leftover angle must be snapped to 0 and not merely be
    // small.
    EXPECT_EQ(noisy.eulerAngles().z, 0.0f);
}

TEST(MathQuaternion, EulerAppliesZThenXThenY) {
    // z first turns right into up, then x turns up into forward.
    expectVec(Quaternion::Euler(90, 0, 90) * Vector3::right(), Vector3::forward());
    // Left-handed: a positive y turn carries forward to right, a positive z turn right to up.
    expectVec(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    expectVec(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    expectVec(Quaternion::Euler(90, 0, 0) * Vector3::up(), Vector3::forward());
    // In a product the right-hand factor acts first, so z stands last.
    const Quaternion composed = Quaternion::Euler(0, 25, 0) * Quaternion::Euler(40, 0, 0) * Quaternion::Euler(0, 0, 70);
    expectSameRotation(Quaternion::Euler(40, 25, 70), composed, "qy * qx * qz");
    expectSameRotation(Quaternion::Euler(Vector3(40, 25, 70)), composed, "Vector3 overload");
}

TEST(MathQuaternion, CombinedEulerRoundTripsThroughRotatedVectors) {
    // All 1331 combinations run, including 90 and 270, where x points straight along the y axis,
    // and 89.9 just beside it.
    const float angles[] = {0, 30, 89.9f, 90, 120, 180, 200, 270, 330, 359, -45};
    for (const float ax : angles) {
        for (const float ay : angles) {
            for (const float az : angles) {
                const Quaternion q = Quaternion::Euler(ax, ay, az);
                const Vector3 e = q.eulerAngles();
                for (const float c : {e.x, e.y, e.z}) {
                    ASSERT_GE(c, 0.0f);
                    ASSERT_LT(c, 360.0f);
                }
                // x covers a half turn and y and z make up for the rest: Euler(120, 0, 0) can read
                // back as 60, 180, 180. The angles may thus differ from the input, and the check
                // below compares rotations instead.
                EXPECT_TRUE(e.x <= 90.0f + 1e-3f || e.x >= 270.0f - 1e-3f) << e.x;
                const std::string what = std::to_string(ax) + " " + std::to_string(ay) + " " + std::to_string(az);
                expectSameRotation(Quaternion::Euler(e), q, what.c_str());
            }
        }
    }
}

TEST(MathQuaternion, ReadBackKeepsAnglesThatNeedNoRewrite) {
    // x lies within 90 degrees of 0 and y and z lie in [0, 360), so these angles already have the
    // form eulerAngles returns and must come back as the same numbers.
    const Vector3 inputs[] = {{10, 20, 30}, {0, 0, 120}, {45, 300, 330}, {80, 179, 1}, {300, 10, 200}};
    for (const Vector3& in : inputs) {
        const Vector3 e = Quaternion::Euler(in).eulerAngles();
        EXPECT_NEAR(e.x, in.x, 2e-3f);
        EXPECT_NEAR(e.y, in.y, 2e-3f);
        EXPECT_NEAR(e.z, in.z, 2e-3f);
    }
}

TEST(MathQuaternion, GimbalLockKeepsTheTurnInZ) {
    // At x = 90 the y and z turns share one axis, so just their difference counts; y reads as 0
    // and z carries it all. That is why the angles read here also match Euler(90, 40, 70) below:
    // 70 - 40 = 30.
    const Vector3 e = Quaternion::Euler(90, 0, 30).eulerAngles();
    EXPECT_NEAR(e.x, 90.0f, 1e-3f);
    EXPECT_EQ(e.y, 0.0f);
    EXPECT_NEAR(e.z, 30.0f, 1e-2f);
    expectSameRotation(Quaternion::Euler(e), Quaternion::Euler(90, 40, 70), "gimbal 90 40 70" ) ;
}

TEST(MathQuaternion, ApproximateEqualityUsesThePlainDot) {
    const Quaternion id = Quaternion::identity();
    const struct {
        Quaternion q;
        bool equal;
    } cases[] = {
        {Quaternion::identity(), true},
        {Quaternion::Euler(0, 0, 0.1f), true},   // dot = cos(0.05 deg) > 0.999999
        {Quaternion::Euler(0, 0, 0.2f), false},  // dot = cos(0.1 deg) < 0.999999
        {Quaternion::Euler(0, 0, 5), false},
        {Quaternion::Euler(0, 0, 360), false},   // same rotation as identity, opposite sign
        {Quaternion(0, 0, 0, -1), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.q == id, c.equal) << c.q.z << " " << c.q.w;
        EXPECT_EQ(c.q != id, !c.equal);
    }
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // Same rotation with every sign flipped: the dot product is -1, so == says no, while Angle
    // ignores the sign and gives 0.
    const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_FALSE(q == negated);
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
}

TEST(MathQuaternion, RotatesVectors) {
    // The axis need not have unit length, as (0, 0, 5) shows. A third of a turn about (1, 1, 1)
    // moves each axis onto the next, and a zero axis means no rotation.
    const struct {
        Quaternion q;
        Vector3 in, out;
    } cases[] = {
        {Quaternion::AngleAxis(90, Vector3::forward()), Vector3::right(), Vector3::up()},
        {Quaternion::AngleAxis(90, Vector3::up()), Vector3::forward(), Vector3::right()},
        {Quaternion::AngleAxis(90, Vector3::right()), Vector3::up(), Vector3::forward()},
        {Quaternion::AngleAxis(180, Vector3(0, 0, 5)), Vector3(1, 2, 3), Vector3(-1, -2, 3)},
        {Quaternion::AngleAxis(120, Vector3(1, 1, 1)), Vector3::right(), Vector3::up()},
        {Quaternion::AngleAxis(45, Vector3::zero()), Vector3(1, 2, 3), Vector3(1, 2, 3)},
        {Quaternion::identity(), Vector3(1, 2, 3), Vector3(1, 2, 3)},
    };
    for (const auto& c : cases) expectVec(c.q * c.in, c.out);
}

TEST(MathQuaternion, InverseAndAngle) {
    const Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity());
    // Two rotations of a longer vector add up more rounding, hence the wider tolerance.
    expectVec(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 30), Quaternion::Euler(0, 0, 100)), 70.0f, 1e-3f);
    // The gap across the wrap is 20, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 350), Quaternion::Euler(0, 0, 10)), 20.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
}

TEST(MathQuaternion, SlerpAndLerpTakeTheShortPathAndClamp) {
    // Built from half angles of 175 and 5 degrees, the two have a negative dot product, cos 170.
    // Unless one sign is flipped, the blend goes the long way round and its middle is a half turn,
    // not the identity.
    const Quaternion a = Quaternion::Euler(0, 0, 350);
    const Quaternion b = Quaternion::Euler(0, 0, 10);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity()), 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Lerp(a, b, 0.5f), Quaternion::identity()), 0.0f, 1e-3f);

    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 0, 90);
    expectSameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 0, 45), "slerp half");
    expectSameRotation(Quaternion::Slerp(from, to, 2.0f), to, "slerp clamps");
    // Without the clamp, t = 2 carries the quarter turn on to a half turn.
    expectSameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 0, 180), "unclamped");
    expectSameRotation(Quaternion::Slerp(from, to, -1.0f), from, "slerp clamps low");
    // Blending the components shortens the quaternion, so Lerp has to bring it back to unit
    // length; the dot of l with itself is its squared length.
    const Quaternion l = Quaternion::Lerp(from, Quaternion::Euler(0, 0, 170), 0.3f);
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-5f);
    // Repeated blending by a factor converges onto the target.
    Quaternion q = from;
    // Each pass covers a tenth of what is left, so the remaining angle shrinks by 0.9^200, far
    // below what == can see.
    for (int i = 0; i < 200; ++i) q = Quaternion::Slerp(q, to, 0.1f);
    EXPECT_TRUE(q == to);
}

TEST(MathQuaternion, RotateTowardsLandsExactly) {
    const Quaternion to = Quaternion::Euler(0, 0, 90);
    const Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), to, 30.0f);
    EXPECT_NEAR(step.eulerAngles().z, 30.0f, 1e-2f);
    Quaternion q = Quaternion::identity();
    // Three steps of 30 cover the 90 degrees, but rounding may leave a sliver; the fourth takes it
    // up. The components then match exactly because arrival returns the target itself.
    for (int i = 0; i < 4; ++i) q = Quaternion::RotateTowards(q, to, 30.0f);
    EXPECT_EQ(q.x, to.x);
    EXPECT_EQ(q.z, to.z);
    EXPECT_EQ(q.w, to.w);
}

TEST(MathQuaternion, FromToAndLookRotation) {
    expectVec(Quaternion::FromToRotation(Vector3::right(), Vector3::up()) * Vector3::right(), Vector3::up());
    // Opposite vectors have a zero cross product and so give no axis; some perpendicular one has
    // to be chosen. The next line repeats this along z with vectors that are not of unit length.
    expectVec(Quaternion::FromToRotation(Vector3::right(), Vector3::left()) * Vector3::right(), Vector3::left());
    expectVec(Quaternion::FromToRotation({0, 0, 2}, {0, 0, -3}) * Vector3::forward(), Vector3::back());
    expectVec(Quaternion::FromToRotation({1, 2, 3}, {-2, 0.5f, 1}) * Vector3(1, 2, 3).normalized(),
              Vector3(-2, 0.5f, 1).normalized());

    EXPECT_TRUE(Quaternion::LookRotation(Vector3::forward(), Vector3::up()) == Quaternion::identity());
    const Quaternion look = Quaternion::LookRotation(Vector3::right(), Vector3::up());
    expectVec(look * Vector3::forward(), Vector3::right());
    expectVec(look * Vector3::up(), Vector3::up());
    // Looking along the up vector leaves no sideways direction to build from, so the forward
    // result is all that is checked here.
    const Quaternion down = Quaternion::LookRotation(Vector3::down(), Vector3::up());
    expectVec(down * Vector3::forward(), Vector3::down());
    // A zero direction points nowhere and gives the identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
}

TEST(MathQuaternion, NormalizeTurnsZeroIntoIdentity) {
    const Quaternion z = Quaternion::Normalize({0, 0, 0, 0});
    EXPECT_EQ(z.w, 1.0f);
    // A length of 1e-7 is treated as zero as well. Scaling it up would give x = 1 and w = 0, a
    // half turn made out of noise.
    EXPECT_EQ(Quaternion(1e-7f, 0, 0, 0).normalized().w, 1.0f);
    const Quaternion n = Quaternion::Normalize({0, 0, 2, 0});
    EXPECT_EQ(n.z, 1.0f);
    EXPECT_EQ(n.w, 0.0f);
    // A non-unit quaternion still reads back the rotation it stands for.
    const Quaternion q = Quaternion::Euler(0, 0, 40);
    EXPECT_NEAR(Quaternion(q.x * 3, q.y * 3, q.z * 3, q.w * 3).eulerAngles().z, 40.0f, 1e-3f);
}
