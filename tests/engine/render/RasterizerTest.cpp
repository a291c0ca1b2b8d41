#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/detail/Rasterizer.h"

using namespace kestrune::engine;

namespace {

int channel(uint32_t p, int c) { return static_cast<int>((p >> (16 - 8 * c)) & 255); } // 0 r, 1 g, 2 b

// Every pixel of a rectangle filled with a horizontal ramp matches the ramp computed plainly, for run
// lengths around the four-pixel steps, opaque and half transparent, over a known background.
TEST(Rasterizer, RampsMatchThePlainFormulaForEveryRunLengthOpaqueOrBlended) {
    Rasterizer r;
    r.resize(64, 4);
    for (bool rim : {false, true}) // two rows high: with an outline every pixel is rim, 0.55 as bright
    for (float alpha : {1.0f, 0.5f}) {
        for (int width = 1; width <= 13; ++width) {
            r.clear(Color(0.2f, 0.4f, 0.6f, 1));
            const RenderFrame::Point box[4] = {{3, 1}, {3.0f + width, 1}, {3.0f + width, 3}, {3, 3}};
            const auto shade = RenderFrame::Shade::gradient({3, 2}, Color(0, 0.5f, 1, alpha), {3.0f + width, 2},
                                                            Color(1, 0.5f, 0, alpha));
            r.fillPolygon(box, 4, shade, rim, 1);
            for (int x = 0; x < 64; ++x) {
                const uint32_t p = r.pixel(x, 2);
                const bool inside = x >= 3 && x < 3 + width;
                for (int c = 0; c < 3; ++c) {
                    const float back = (c == 0 ? 0.2f : c == 1 ? 0.4f : 0.6f) * 255.0f;
                    float want = back;
                    if (inside) {
                        const float t = (static_cast<float>(x) + 0.5f - 3.0f) / static_cast<float>(width);
                        const float from = c == 0 ? 0.0f : c == 1 ? 0.5f : 1.0f, to = c == 0 ? 1.0f : c == 1 ? 0.5f : 0.0f;
                        const float src = (from + (to - from) * t) * 255.0f * (rim ? 0.55f : 1.0f);
                        want = src * alpha + back * (1 - alpha);
                    }
                    EXPECT_NEAR(channel(p, c), want, 2.0f)
                        << "rim " << rim << " alpha " << alpha << " width " << width << " x " << x << " channel " << c;
                }
                EXPECT_EQ(p >> 24, 255u);
            }
        }
    }
}

TEST(Rasterizer, LightScalesEachChannelAndSaturatesAtWhite) {
    Rasterizer r;
    r.resize(41, 23); // widths that are not a multiple of four take the plain path at the row ends
    r.clear(Color(0.5f, 0.25f, 1.0f, 1));
    r.applyLight(0.5f, {}, 1);
    EXPECT_NEAR(channel(r.pixel(40, 22), 0), 64, 1);
    EXPECT_NEAR(channel(r.pixel(0, 0), 1), 32, 1);
    r.clear(Color(0.5f, 0.25f, 1.0f, 1));
    RenderFrame::Light bright;
    bright.x = 20;
    bright.y = 11;
    bright.radius = 1000; // nearly flat over the picture
    bright.r = bright.g = bright.b = 3;
    r.applyLight(0.0f, {bright}, 1);
    for (int x : {0, 20, 39, 40}) {
        const uint32_t p = r.pixel(x, 11);
        EXPECT_EQ(channel(p, 2), 255) << "saturates, never wraps: x " << x;
        EXPECT_NEAR(channel(p, 0), 255, 1) << x;
        EXPECT_NEAR(channel(p, 1), 127, 2) << "up to twice as bright: x " << x;
    }
}

} // namespace
