/*
 * Turns one 64-bit seed into a repeatable stream of 32-bit words and maps those words to integers,
 * floats and points. All draws go through nextUInt, which advances the four shared state words, so
 * adding, removing or reordering calls changes each later result. Integer ranges reach it through
 * below, which may consume several words per result.
 */
#include "engine/math/Random.h"

namespace kestrune::engine {

namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1..31, because shifting a 32-bit value by 32 is undefined.
constexpr std::uint32_t rotl(std::uint32_t v, int k) { return (v << k) | (v >> (32 - k)); }

// value() draws one of 2^24 + 1 evenly spaced steps; every step is exact in a float.
constexpr std::uint32_t kUnitSteps = 1u << 24;

}  // namespace

void Random::seed(std::uint64_t seedValue) {
    std::uint64_t state = seedValue;
    const std::uint64_t a = splitmix64(state);
    const std::uint64_t b = splitmix64(state);
    // Two 64-bit outputs fill the four words, low half first. Changing this order would change the
    // sequence of each seed.
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    // The all-zero state is a fixed point of the generator.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Random::nextUInt() {
    // The result comes from the state before it advances, and t must be saved before s_[1] is
    // modified. The XOR steps feed one another, so their order is part of the sequence.
    const std::uint32_t result = rotl(s_[1] * 5u, 7) * 9u;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

std::uint32_t Random::below(std::uint32_t bound) {
    // Reject the top sliver of the 32-bit range that would make some results more likely.
    const std::uint32_t threshold = (0u - bound) % bound;  // 2^32 mod bound
    for (;;) {
        const std::uint32_t r = nextUInt();
        // For bound 6 the threshold is 4, so raw values 0..3 are redrawn. The 4294967292 values
        // left divide evenly by 6.
        if (r >= threshold) return r % bound;
    }
}

std::uint32_t Random::upTo(std::uint32_t span) {
    // span + 1 would wrap to 0 here and below would take a remainder by zero; the full range needs
    // no mapping.
    if (span == 0xFFFFFFFFu) return nextUInt();
    return below(span + 1u);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Equal bounds return without drawing, so the generator does not advance.
    if (maxExclusive == minInclusive) return minInclusive;
    if (maxExclusive > minInclusive) {
        // The 64-bit subtraction keeps the widest int range from overflowing; its span still fits
        // in 32 unsigned bits.
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(static_cast<std::int64_t>(minInclusive) + below(span));
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(minInclusive) - maxExclusive);
    // Range(5, 2) has span 3 and gives 2 + 1 + 0..2, that is 3..5.
    return static_cast<int>(static_cast<std::int64_t>(maxExclusive) + 1 + below(span));
}

int Random::RangeInclusive(int a, int b) {
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    // RangeInclusive(7, 3) sorts to 3 and 7 and adds 0..4. Equal bounds still consume a draw,
    // unlike Range.
    return static_cast<int>(static_cast<std::int64_t>(lo) + upTo(span));
}

float Random::value() { return static_cast<float>(upTo(kUnitSteps)) / static_cast<float>(kUnitSteps); }

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = value();
    // Interpolating at t = 1 could round to a neighbour of the bound, so the exact value is
    // returned.
    if (t == 1.0f) return maxInclusive;
    const float r = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding must not carry a draw past either bound.
    const float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    const float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    return r < lo ? lo : (r > hi ? hi : r);
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        // Points in the corners of the square are redrawn, which keeps the density even. About 79%
        // of tries succeed, so the number of draws varies.
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace kestrune::engine
