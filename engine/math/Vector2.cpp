/*
 * Implements the 2D operations that need square roots, angles or several steps. Short vectors and
 * zero distances are handled before each division by a length. SmoothDamp is the one operation
 * with state, which the caller keeps in currentVelocity from one call to the next.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"

namespace kestrune::engine {

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    if (mag > 1e-5f) return *this / mag;
    return zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

float Vector2::Angle(Vector2 from, Vector2 to) {
    // In float this product would overflow for two lengths of 1e10 (1e20 * 1e20); double has room
    // for it.
    const double product = static_cast<double>(from.sqrMagnitude()) * static_cast<double>(to.sqrMagnitude());
    if (product < 1e-30) return 0.0f;
    const double cosine = static_cast<double>(Dot(from, to)) / std::sqrt(product);
    // Rounding can put the cosine of parallel vectors just above 1, where acos returns NaN.
    return static_cast<float>(std::acos(Mathf::Clamp(static_cast<float>(cosine), -1.0f, 1.0f))) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // From (1, 0) to (0, -1) the cross term is -1, giving -90. For opposite vectors it is 0, which
    // Sign treats as positive, so the result is +180.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqDist = toTarget.sqrMagnitude();
    // The sign test is needed because squaring would hide a negative step. Such a step moves away
    // from the target instead of landing on it.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqDist);
    return current + toTarget / dist * maxDistanceDelta;
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    // inNormal must be unit length: (1, -1) against (0, 1) has dot -1 and becomes (1, 1).
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    // Also returns on a NaN deltaTime, and leaves currentVelocity untouched.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp: at x = 1 it gives about 0.368. For positive x it
    // stays between 0 and 1, so long frames still damp.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector2 change = current - target;
    const Vector2 originalTo = target;

    // The speed limit caps the length of the step, not each axis.
    const float maxChange = maxSpeed * smoothTime;
    const float sqDist = change.sqrMagnitude();
    if (sqDist > maxChange * maxChange) change = change / std::sqrt(sqDist) * maxChange;
    target = current - change;

    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;

    // Never pass the target: stop on it when the step crosses it.
    const Vector2 origMinusCurrent = originalTo - current;
    const Vector2 outMinusOrig = output - originalTo;
    if (Dot(origMinusCurrent, outMinusOrig) > 0.0f) {
        output = originalTo;
        // output already equals originalTo, so this sets the velocity to zero and the next call
        // starts at rest.
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

}  // namespace kestrune::engine
