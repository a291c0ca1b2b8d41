/*
 * Implements the 3D operations that measure, project, limit or smooth vectors. Normalising a very
 * short vector yields zero, a result the quaternion constructors test for to detect a missing
 * direction. SmoothDamp carries its motion between calls in the caller's currentVelocity, so the
 * same variable must be passed back each time.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

namespace kestrune::engine {

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    if (mag > 1e-5f) return *this / mag;
    return zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

float Vector3::Angle(Vector3 from, Vector3 to) {
    const double product = static_cast<double>(from.sqrMagnitude()) * static_cast<double>(to.sqrMagnitude());
    if (product < 1e-30) return 0.0f;
    const double cosine = static_cast<double>(Dot(from, to)) / std::sqrt(product);
    // The clamp absorbs rounding that would push the cosine past 1 and make acos return NaN.
    return static_cast<float>(std::acos(Mathf::Clamp(static_cast<float>(cosine), -1.0f, 1.0f))) * Mathf::Rad2Deg;
}

// axis only decides the sign: the size is the full angle between the vectors, not the angle seen
// along the axis. A zero dot product counts as positive.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqDist = toTarget.sqrMagnitude();
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqDist);
    // Dividing by dist gives a unit direction: from the origin to (3, 4, 0) with a step of 2, the
    // result is (1.2, 1.6, 0).
    return current + toTarget / dist * maxDistanceDelta;
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    // Dividing by the squared length means onNormal need not be unit length. Projecting (3, 4, 0)
    // on (2, 0, 0) scales it by 6 / 4 and gives (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

// Subtracting the part along the normal leaves the part in the plane, (0, 4, 0) for the same
// vectors. With a zero normal Project returns zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    // Comparing squares avoids a square root for vectors already within the limit.
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    const Vector3 originalTo = target;

    // The speed limit caps the length of the step, not each axis.
    const float maxChange = maxSpeed * smoothTime;
    const float sqDist = change.sqrMagnitude();
    if (sqDist > maxChange * maxChange) change = change / std::sqrt(sqDist) * maxChange;
    // The spring aims at this temporary target, which lies at most maxChange from current;
    // originalTo keeps the real one for the crossing test.
    target = current - change;

    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;

    // Never pass the target: stop on it when the step crosses it.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

}  // namespace kestrune::engine
