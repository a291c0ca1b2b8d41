#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"

namespace kestrune::engine {

// Seeded generator with the same sequence on every platform: xoshiro128** seeded through
// splitmix64, with its own integer and float mappings (std:: distributions differ by library).
class Random {
public:
    explicit Random(std::uint64_t seedValue = 1) { seed(seedValue); }

    void seed(std::uint64_t seedValue);

    // Raw 32 random bits.
    std::uint32_t nextUInt();

    // minInclusive..maxExclusive-1. With the bounds reversed (max < min) the range is
    // max+1..min, i.e. the second bound is still the excluded one; equal bounds give min.
    int Range(int minInclusive, int maxExclusive);
    // Both ends included; the bounds may come in either order.
    int RangeInclusive(int a, int b);
    // Both ends reachable; the bounds may come in either order.
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform in the unit disc (length <= 1).
    Vector2 insideUnitCircle();

private:
    // Uniform in 0..bound-1 without modulo bias; bound > 0.
    std::uint32_t below(std::uint32_t bound);
    // Uniform in 0..span where span may be 2^32 - 1.
    std::uint32_t upTo(std::uint32_t span);

    std::uint32_t s_[4] = {0, 0, 0, 0};
};

}  // namespace kestrune::engine
