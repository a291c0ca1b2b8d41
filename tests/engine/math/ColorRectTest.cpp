/*
 * Checks blending, arithmetic and approximate equality of Color, and the edges of Rect. Color
 * results are compared with Color's own ==, so the first test also fixes how far apart two colours
 * may be and still count as equal.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

using kestrune::engine::Color;
using kestrune::engine::Rect;
using kestrune::engine::Vector2;

TEST(MathColor, LerpClampsAndEqualityIsApproximate) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), -1.0f), Color::clear());
    // Unclamped blending runs past the end: 0 + (0.5 - 0) * 2 = 1 for red, while alpha stays 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color(0.5f, 0, 0, 1), 2.0f), Color::red());
    // A difference of 0.000005 is still equal; 0.001 on the next line is not.
    EXPECT_EQ(Color(1, 1, 1, 1), Color(1, 1, 1, 1.000005f));
    EXPECT_NE(Color(1, 1, 1, 1), Color(1, 1, 1, 0.999f));
    EXPECT_EQ(Color(), Color::white());
    EXPECT_EQ(Color(0.5f, 1, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0), Color(0.25f, 0.5f, 0.2f, 0));
    EXPECT_EQ(Color::white() * 0.5f, 0.5f * Color::white());
    // 0.2 + 0.1 - 0.3 need not be exactly 0 in floats, so this relies on the tolerance.
    EXPECT_EQ(Color(0.2f, 0.2f, 0.2f, 0.2f) + Color(0.1f, 0.1f, 0.1f, 0.1f) - Color(0.3f, 0.3f, 0.3f, 0.3f),
              Color::clear());
}

TEST(MathRect, ContainsIncludesMinEdgesOnly) {
    // Position 10, 20 and size 4, 2: x runs from 10 up to but not including 14, y from 20 up to
    // but not including 22.
    const Rect r(10, 20, 4, 2);
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {{{10, 20}, true},  {{13.99f, 21.99f}, true}, {{14, 21}, false}, {{12, 22}, false},
                 {{9.99f, 21}, false}, {{12, 21}, true}};
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_EQ(r.center(), Vector2(12, 21));
    EXPECT_EQ(r.min(), Vector2(10, 20));
    EXPECT_EQ(r.max(), Vector2(14, 22));
    // A rectangle of negative width contains nothing: -1 lies between 0 and -5, yet it is below
    // the x where the rectangle starts.
    EXPECT_FALSE(Rect(0, 0, -5, 5).Contains({-1, 1}));
    EXPECT_EQ(Rect(Vector2(1, 2), Vector2(3, 4)), Rect(1, 2, 3, 4));
}
