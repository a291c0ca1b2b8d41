/*
 * Checks the random generator from two sides: fixed seeds must give a fixed sequence, and draws
 * must cover their ranges evenly without leaving them. The range tests draw many times from one
 * seeded generator, so their outcome is the same on each run. Integer ranges are compared by the
 * exact set of values seen, float ranges by bounds and average.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <set>

using kestrune::engine::Random;
using kestrune::engine::Vector2;

TEST(MathRandom, SequenceIsFixedForASeed) {
    // Pinned values: a change here changes every seeded replay.
    Random r(42);
    const std::uint32_t expected[] = {1776835114u, 4165204688u, 17111135u, 2317295270u, 2792088233u, 2554630222u};
    for (const std::uint32_t e : expected) EXPECT_EQ(r.nextUInt(), e);

    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 32; ++i) {
        const std::uint32_t va = a.nextUInt();
        EXPECT_EQ(va, b.nextUInt());
        differs = differs || va != c.nextUInt();
    }
    EXPECT_TRUE(differs);
    // After 32 draws, seeding again must rewind completely, so the next draw equals the first one
    // of a fresh generator.
    a.seed(7);
    Random fresh(7);
    EXPECT_EQ(a.Range(0, 1000000), fresh.Range(0, 1000000));
    EXPECT_EQ(Random().nextUInt(), Random(1).nextUInt());
}

// The first bound is included and, unless the call is inclusive, the second is not: (2, -2) can
// give 2 but not -2. Equal bounds return that bound.
TEST(MathRandom, IntegerRangesHitExactlyTheirEnds) {
    const struct {
        int a, b;
        bool inclusive;
        std::set<int> values;
    } cases[] = {
        {0, 3, false, {0, 1, 2}},
        {53, 55, false, {53, 54}},
        {2, -2, false, {-1, 0, 1, 2}},  // reversed: the second bound stays excluded
        {5, 5, false, {5}},
        {6, 7, false, {6}},
        {3, 6, true, {3, 4, 5, 6}},
        {6, 3, true, {3, 4, 5, 6}},
        {-1, -1, true, {-1}},
    };
    Random r(123);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(c.inclusive ? r.RangeInclusive(c.a, c.b) : r.Range(c.a, c.b));
        EXPECT_EQ(seen, c.values) << c.a << " " << c.b << (c.inclusive ? " inclusive" : "");
    }
}

TEST(MathRandom, ExtremeIntegerBoundsStayInRange) {
    Random r(9);
    for (int i = 0; i < 1000; ++i) {
        // This span holds 2^32 values, one more than 32 bits can count. Any int is a legal result,
        // so just the call is exercised.
        const int full = r.RangeInclusive(INT_MIN, INT_MAX);
        (void)full;
        const int v = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        const int w = r.Range(INT_MAX, INT_MIN);
        EXPECT_GT(w, INT_MIN);
    }
}

TEST(MathRandom, IntegerDrawsAreUniform) {
    Random r(2024);
    std::map<int, int> counts;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[r.Range(0, 6)];
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [value, count] : counts) {
        // The expected count is 10000 and the tolerance 500, or 5 percent.
        EXPECT_NEAR(count, draws / 6, draws / 6 / 20) << value;
    }
}

TEST(MathRandom, FloatDrawsCoverTheirClosedRange) {
    Random r(5);
    // Both start outside [0, 1], so the first draw replaces them.
    float lo = 2.0f, hi = -1.0f;
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = r.Range(1.1f, 3.5f);
        ASSERT_GE(f, 1.1f);
        ASSERT_LE(f, 3.5f);
        const float g = r.Range(1.0f, 0.5f);
        ASSERT_GE(g, 0.5f);
        ASSERT_LE(g, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
    }
    EXPECT_LT(lo, 1e-3f);
    EXPECT_GT(hi, 1.0f - 1e-3f);
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
    EXPECT_EQ(r.Range(0.25f, 0.25f), 0.25f);
}

TEST(MathRandom, InsideUnitCircleFillsTheDisc) {
    Random r(77);
    int quadrants[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4000; ++i) {
        const Vector2 p = r.insideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        // The signs form an index: negative x adds 1, negative y adds 2, so (-0.5, -0.5) lands in
        // 3. An even spread puts about 1000 points in each.
        ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
    }
    for (const int q : quadrants) EXPECT_GT(q, 800);
}
