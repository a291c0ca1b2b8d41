/*
 * Defines a small 2D value type passed by copy, with its arithmetic mostly inline and constexpr.
 * Instance methods and compound operators work on the object itself, while static functions and
 * free operators return new values. Operations needing more than simple arithmetic are only
 * declared here. The tolerant equality is shared by all comparisons through ==, including checks
 * against zero().
 */
#pragma once
#include <cmath>
#include <limits>

namespace kestrune::engine {

// 2D vector. Equality is approximate (squared distance below 1e-10) because game code compares
// positions that were computed, not assigned.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Index 0 selects x and each other index selects y, without a range check.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Zero vector when the magnitude is 1e-5 or less.
    Vector2 normalized() const;
    // Changes the vector in place; one too short to normalise becomes zero, so its direction is
    // lost.
    void normalize() { *this = normalized(); }

    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
    constexpr Vector2& operator/=(float d) { x /= d; y /= d; return *this; }

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Normalize(Vector2 v) { return v.normalized(); }
    // Unsigned angle in degrees, 0 when either vector has (near) zero length.
    static float Angle(Vector2 from, Vector2 to);
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // t is not limited: from (0, 0) to (10, 4) with t = 1.5 gives (15, 6). At t = 1 rounding may
    // leave a result slightly off b.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Lands exactly on target once it is within maxDelta; never overshoots.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    // Max does the same with the larger values.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // currentVelocity is read and rewritten by each call. Keep one variable per moving value and
    // pass it back unchanged; sharing it would mix two motions.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
// Does not test for zero, so callers must check a length before dividing by it, as normalized()
// does.
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
// Two vectors less than about 1e-5 apart compare equal. This is not transitive, so it must not
// serve as a key comparison in sorted or hashed containers. Around 1000, neighbouring floats are
// about 6e-5 apart, so there it amounts to an exact comparison. A vector holding NaN does not
// equal even itself.
constexpr bool operator==(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 9.99999944e-11f;
}
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace kestrune::engine
