/*
 * Gathers stateless scalar helpers as static members, so no Mathf object is needed. The
 * interpolation helpers build on one another: Lerp and InverseLerp limit their fraction through
 * Clamp01, which calls the float Clamp. The vector and quaternion code relies on the same helpers
 * for clamped blends and for keeping a cosine inside the domain of acos. The one-line wrappers
 * hand their arguments straight to the cmath functions and keep those functions' domains and error
 * results.
 */
#pragma once
#include <cmath>
#include <limits>

namespace kestrune::engine {

// Scalar helpers with the conventions game code expects: angles in degrees, clamped lerps,
// approach functions that land exactly on their target.
class Mathf {
public:
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // Smallest positive normal float, not the gap between 1 and the next float. It suits a guard
    // against a vanishing divisor; as a tolerance between computed values it would be far too
    // small.
    static constexpr float Epsilon = 1.17549435e-38f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // The lower bound is tested first, so it wins if the bounds are reversed: Clamp(5, 10, 0)
    // gives 10. NaN fails both tests and comes back unchanged.
    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Extrapolates outside 0..1: with a = 10, b = 20 and t = 1.5 this gives 25, where Lerp stops
    // at 20.
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b, so a degenerate range never divides by zero.
    static constexpr float InverseLerp(float a, float b, float value) {
        // Descending ranges work because both differences change sign: InverseLerp(10, 0, 2.5) is
        // -7.5 / -10 = 0.75.
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference target - current, in [-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    // t wrapped into [0, length]; 0 for a non-positive length.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);

    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed = Infinity);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float deltaTime, float maxSpeed = Infinity);

    // Sign(0) is 1.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f) { return std::fabs(f); }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    // A comparison with NaN is false, so b is returned: Min(NaN, 1) is 1 but Min(1, NaN) is NaN.
    // Max behaves the same way.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Round half to even (2.5 -> 2, 3.5 -> 4), independent of the FPU rounding mode.
    static float Round(float f);
    // Integer conversions saturate at the int range and map NaN to 0.
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    static int RoundToInt(float f);

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    // Change of base: Log(8, 2) is ln 8 / ln 2, about 3. A base of 1 makes the divisor zero.
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    // The trigonometric wrappers work in radians, unlike the degree-based angle helpers. Multiply
    // degrees by Deg2Rad first: Sin(30 * Deg2Rad) is about 0.5.
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
};

}  // namespace kestrune::engine
