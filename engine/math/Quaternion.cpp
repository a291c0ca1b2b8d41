/*
 * Builds, combines, blends and decomposes rotations stored as four floats. Angles enter and leave
 * in degrees, and the trigonometry runs on half angles, mostly in double, before the result is
 * narrowed to float. Blends and direction-based constructors finish in Normalize or AngleAxis, so
 * rounding drift does not build up in their results. Degenerate input such as a zero axis or a
 * zero direction falls back to identity instead of dividing by zero. Since q and -q are the same
 * rotation, the blends and Angle check the sign of the dot product or discard it.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace kestrune::engine {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// Angles within this many degrees of a full turn read back as 0, so noise around the identity
// never shows up as 359.9999.
constexpr double kWrapSnapDeg = 1e-4;

// fmod keeps the sign of its input, so negative angles are shifted up by one turn: -90 becomes
// 270, and 725 becomes 5.
float wrapDegrees(double deg) {
    deg = std::fmod(deg, 360.0);
    if (deg < 0.0) deg += 360.0;
    if (deg < kWrapSnapDeg || deg > 360.0 - kWrapSnapDeg) return 0.0f;
    const auto out = static_cast<float>(deg);
    return out >= 360.0f ? 0.0f : out;
}

}  // namespace

// A quaternion stores the sine and cosine of half the angle, hence the factor 0.5. Euler(0, 0, 90)
// uses 45 degrees for z and gives z = w = 0.7071 with x = y = 0.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const double hx = xDeg * kDegToRad * 0.5;
    const double hy = yDeg * kDegToRad * 0.5;
    const double hz = zDeg * kDegToRad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz expanded.
    const double qx = cy * sx * cz + sy * cx * sz;
    const double qy = sy * cx * cz - cy * sx * sz;
    const double qz = cy * cx * sz - sy * sx * cz;
    const double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    const double len = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    // The matrix formulas below hold only for unit length, so the value is normalised first; one
    // too short to carry a direction reads as no rotation.
    if (len < 1e-6) return Vector3::zero();
    qx /= len; qy /= len; qz /= len; qw /= len;

    // Elements of R = Ry(b) * Rx(a) * Rz(c) that the decomposition needs.
    const double r02 = 2.0 * (qx * qz + qw * qy);   //  sin b cos a
    const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);  //  cos b cos a
    const double r12 = 2.0 * (qy * qz - qw * qx);   // -sin a
    const double r10 = 2.0 * (qx * qy + qw * qz);   //  cos a sin c
    const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);  //  cos a cos c

    // Being a square root, cosA is never negative, so a stays within -90..90 and reads back as
    // 0..90 or 270..360. A larger x turn returns as an equivalent triple: Euler(100, 0, 0) reads
    // as about (80, 180, 180).
    const double cosA = std::sqrt(r10 * r10 + r11 * r11);
    // atan2 stays accurate near 90 degrees and accepts a sine that rounding pushed slightly above
    // 1, where asin would return NaN.
    const double a = std::atan2(-r12, cosA);
    double b = 0.0;
    double c = 0.0;
    if (cosA > 1e-6) {
        b = std::atan2(r02, r22);
        c = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: y and z turn about the same axis. Keep the turn in z
        // (the axis 2D code reads) and report y as 0.
        const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        // With y fixed at 0, r01 is -sin c and r00 is cos c. Euler(90, 30, 0) therefore reads back
        // as about (90, 0, 330), which is the same rotation.
        const double r01 = 2.0 * (qx * qy - qw * qz);
        c = std::atan2(-r01, r00);
    }
    return {wrapDegrees(a * kRadToDeg), wrapDegrees(b * kRadToDeg), wrapDegrees(c * kRadToDeg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    const double len = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                                 static_cast<double>(axis.z) * axis.z);
    if (len < 1e-6) return identity();
    const double half = angleDeg * kDegToRad * 0.5;
    // Dividing by the length here lets callers pass an axis of another length: 180 degrees about
    // (0, 0, 2) gives s = 0.5, so z = 1 and w = 0.
    const double s = std::sin(half) / len;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    // Rounding in Normalize can leave w just outside -1..1, where both the square root and acos
    // would yield NaN.
    const double w2 = Mathf::Clamp(q.w, -1.0f, 1.0f);
    const double s = std::sqrt(1.0 - w2 * w2);
    angleDeg = wrapDegrees(2.0 * std::acos(w2) * kRadToDeg);
    // s is the sine of the half angle and the length of the vector part. Near zero there is no
    // direction left to recover, so a fixed axis is reported.
    if (s < 1e-6) {
        axis = Vector3::right();
        return;
    }
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

// The product applies r first and then l, so swapping the operands changes the result. No
// normalisation happens here, so long chains of products can drift from unit length.
Quaternion operator*(Quaternion l, Quaternion r) {
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y,
            l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x,
            l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

// Valid only for a unit q, which is not checked. A quarter turn about z on (1, 0, 0) gives t = (0,
// 1.414, 0), and the three terms add up to (0, 1, 0).
Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

Quaternion Quaternion::Inverse(Quaternion q) {
    // Dividing the conjugate by the squared length gives a true inverse even when q is not unit
    // length. The 1e-12 limit is the square of the 1e-6 used by Normalize.
    const float n = Dot(q, q);
    if (n < 1e-12f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // This cutoff corresponds to about 0.16 degrees, so smaller differences read as exactly 0, and
    // RotateTowards then jumps to its target.
    if (dot > 0.999999f) return 0.0f;
    return static_cast<float>(2.0 * std::acos(static_cast<double>(dot)) * kRadToDeg);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = Normalize(a);
    b = Normalize(b);
    double cosTheta = Dot(a, b);
    double sign = 1.0;
    // A negative dot product means the blend would take the long way round. Using -b, the same
    // rotation, also keeps theta at or below 90 degrees, so sinTheta cannot approach zero at the
    // far end.
    if (cosTheta < 0.0) {
        cosTheta = -cosTheta;
        sign = -1.0;
    }
    double wa = 0.0;
    double wb = 0.0;
    if (cosTheta > 0.9999) {
        // Nearly the same rotation: a linear blend is exact enough and avoids dividing by sin(0).
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(Mathf::Min(static_cast<float>(cosTheta), 1.0f));
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    wb *= sign;
    return Normalize({static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                      static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Same sign flip as in SlerpUnclamped. The inputs are not normalised here, so a longer one
    // pulls the blend towards itself.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Returning early on a zero angle also protects the division below. For 90 degrees apart and a
    // limit of 30, t is 1/3; a negative limit gives a negative t and turns away from the target.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 f = fromDirection.normalized();
    const Vector3 t = toDirection.normalized();
    if (f == Vector3::zero() || t == Vector3::zero()) return identity();
    const float d = Vector3::Dot(f, t);
    if (d < -0.999999f) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), f);
        // When f lies along the x axis the first cross product vanishes, and up is then certain to
        // be perpendicular to it. AngleAxis takes care of the axis length.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(f, t);
    // For an angle h between the directions, |c| is sin h and 1 + d is 1 + cos h. Both are 2
    // cos(h/2) times the half-angle terms, and Normalize removes that factor. It fades to zero at
    // 180 degrees, hence the separate branch above.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 zAxis = forward.normalized();
    if (zAxis == Vector3::zero()) return identity();
    Vector3 xAxis = Vector3::Cross(up, zAxis).normalized();
    if (xAxis == Vector3::zero()) {
        // Up is parallel to forward: the turn that carries +z onto forward is as good as any.
        return FromToRotation(Vector3::forward(), zAxis);
    }
    // Recomputed from the other two axes, so the basis is orthonormal even if up is neither unit
    // length nor perpendicular to forward.
    const Vector3 yAxis = Vector3::Cross(zAxis, xAxis);

    // Rotation matrix with columns x, y, z to quaternion.
    const float m00 = xAxis.x, m01 = yAxis.x, m02 = zAxis.x;
    const float m10 = xAxis.y, m11 = yAxis.y, m12 = zAxis.y;
    const float m20 = xAxis.z, m21 = yAxis.z, m22 = zAxis.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves first for a component that is large enough, with s equal to four times
    // it, so no division is by a value near zero. Facing (0, 0, -1) with up +y gives a trace of -1
    // and m11 = 1; the m11 branch then has s = 4 and yields (0, 1, 0, 0).
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = std::sqrt(Dot(q, q));
    // The negated comparison also catches a NaN length, which a plain mag < 1e-6f would let
    // through.
    if (!(mag >= 1e-6f)) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

}  // namespace kestrune::engine
