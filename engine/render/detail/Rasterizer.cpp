/*
 * Keeps an opaque ARGB pixel buffer and draws into it row by row: shaded polygons, a coarse light
 * map multiplied over what is already there, and coverage masks in one colour. resize must come
 * first, since it allocates the buffer and builds the per-column tables that applyLight reads.
 * Polygon points and lights come in frame coordinates and are multiplied by scale here, while
 * masks are placed directly in buffer pixels. The heavy loops handle four pixels at a time with
 * SSE2 and fall back to plain loops for the rest.
 */
#include "engine/render/detail/Rasterizer.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrune::engine {
namespace {

// A float still resolves sixteenths of a pixel at this size, so the half-pixel offsets used below
// stay exact.
constexpr float kLimit = 1.0e6f; // pixel coordinates are clamped here before any integer conversion
constexpr int kLightCell = 8;    // pixels per light map cell

// Each channel must already be 0..255, or its bits would spill into the neighbouring channel.
// Alpha is always 255.
inline uint32_t pack(int r, int g, int b) {
    return 0xFF000000u | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}
// Rounded division by 255 without a divide, for x in 0..255 * 255. For 65025 it computes (65153 *
// 257) >> 16 = 255.
inline int div255(int x) { return ((x + 128) * 257) >> 16; }
// Mixes by a / 255: 255 over 0 at a = 128 gives div255(255 * 128) = 128. The two weights add up to
// 255, so the sum stays within div255's range.
inline uint32_t blend(uint32_t dst, int r, int g, int b, int a) {
    if (a >= 255) return pack(r, g, b);
    const int inv = 255 - a;
    const int dr = static_cast<int>((dst >> 16) & 255), dg = static_cast<int>((dst >> 8) & 255),
              db = static_cast<int>(dst & 255);
    return pack(div255(r * a + dr * inv), div255(g * a + dg * inv), div255(b * a + db * inv));
}
inline int clampByte(float v) {
    // The negated test sends NaN to 0 as well, before the cast to int.
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<int>(v + 0.5f);
}
// ceil for values already clamped to +-kLimit: without SSE4.1 std::ceil is a library call.
inline int ceilToInt(float v) {
    // The cast truncates toward zero, so only a positive fraction needs the extra 1: 2.3 gives 2
    // and then 3, while -2.3 gives -2, already its ceiling.
    const int i = static_cast<int>(v);
    return i + (static_cast<float>(i) < v ? 1 : 0);
}
// Infinities are clamped, but a NaN passes through because both comparisons are false, so callers
// test their coordinates with isfinite first.
inline float clampCoord(float v) { return v < -kLimit ? -kLimit : (v > kLimit ? kLimit : v); }

} // namespace

// Sizes below 1 become 1. An unchanged size returns early and keeps the old pixels, so a new frame
// also needs clear; a new size starts out opaque black and rebuilds all the light tables.
void Rasterizer::resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width_) * height_, 0xFF000000u);
    // One cell beyond those that cover the picture, so each pixel has a second cell to blend with:
    // 1280 pixels give 161 cells, and a single pixel still gives 2.
    lightW_ = (width_ + kLightCell - 1) / kLightCell + 1;
    lightH_ = (height_ + kLightCell - 1) / kLightCell + 1;
    light_.assign(static_cast<size_t>(lightW_) * lightH_ * 3, 0.0f);
    // Room for two spread light rows, upper and lower, each with four 16-bit values per pixel.
    lightRow_.assign(static_cast<size_t>(width_) * 8, 0);
    lightCells_.assign(static_cast<size_t>(lightW_) * 3, 0);
    lightCol_.resize(static_cast<size_t>(width_));
    lightWeight_.resize(static_cast<size_t>(width_));
    for (int x = 0; x < width_; ++x) {
        // Cell i has its centre at pixel (i + 0.5) * cell; below the first centre the first cell holds.
        const float f = std::max(0.0f, (x + 0.5f) / kLightCell - 0.5f);
        // Stops at the last cell but one, because applyLight also reads cell i + 1.
        const int i = std::min(static_cast<int>(f), lightW_ - 2);
        lightCol_[static_cast<size_t>(x)] = i;
        // The weight of the right-hand cell in 256ths: pixel 10 has f = 0.8125, so cell 1 counts
        // 208 and cell 0 the other 48.
        lightWeight_[static_cast<size_t>(x)] = static_cast<uint16_t>(std::clamp((f - i) * 256.0f, 0.0f, 256.0f));
    }
}

void Rasterizer::clear(const Color& color) {
    std::fill(pixels_.begin(), pixels_.end(),
              pack(clampByte(color.r * 255.0f), clampByte(color.g * 255.0f), clampByte(color.b * 255.0f)));
}

void Rasterizer::fillPolygon(const RenderFrame::Point* points, uint32_t count, const RenderFrame::Shade& shade,
                             bool outline, float scale) {
    // For each row only the leftmost and rightmost edge crossings are kept, so the polygon must be
    // convex: a notch in its side would be filled in. A pixel is covered when its centre lies
    // between them, with the left and top edges included and the right and bottom ones excluded,
    // so neighbours that share an edge neither overlap nor leave a gap. One non-finite point drops
    // the whole polygon.
    if (count < 3 || width_ <= 0) return;
    float ymin = kLimit, ymax = -kLimit;
    for (uint32_t i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return;
        const float y = clampCoord(points[i].y * scale);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    // Rows whose centre lies in [ymin, ymax), one more on each side for the rim test.
    const int top = ceilToInt(ymin - 0.5f);
    // With ymin 2.5 and ymax 5.5, top is 2 and bottom is 5, so rows 2, 3 and 4 are filled.
    const int bottom = ceilToInt(ymax - 0.5f);
    if (bottom <= 0 || top >= height_ || bottom <= top) return;
    // r0 can be -1 and r1 can be height_ + 1. Those extra rows exist only in the span arrays,
    // where they let a polygon cut off by the screen be measured beyond it, so that no rim appears
    // along the screen's border.
    const int r0 = std::max(top, 0) - 1;
    const int r1 = std::min(bottom, height_) + 1;
    const size_t rows = static_cast<size_t>(r1 - r0);
    // Minimum and maximum start the wrong way round, so a row that no edge crosses can be told
    // apart below and gets an empty span.
    rowMin_.assign(rows, kLimit * 2);
    rowMax_.assign(rows, -kLimit * 2);
    for (uint32_t i = 0; i < count; ++i) {
        const RenderFrame::Point& a = points[i];
        const RenderFrame::Point& b = points[(i + 1) % count];
        float x0 = clampCoord(a.x * scale), y0 = clampCoord(a.y * scale);
        float x1 = clampCoord(b.x * scale), y1 = clampCoord(b.y * scale);
        // A level edge crosses no row centre, and its slope would divide by zero.
        if (y0 == y1) continue;
        // The same ordering for both polygons that share this edge gives them the same crossings.
        if (y0 > y1 || (y0 == y1 && x0 > x1)) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        // Each edge takes the rows whose centre lies in [y0, y1), so where one edge ends at a
        // corner and the next goes on, no row is lost between them.
        const int e0 = std::max(r0, ceilToInt(y0 - 0.5f));
        const int e1 = std::min(r1, ceilToInt(y1 - 0.5f));
        const float slope = (x1 - x0) / (y1 - y0);
        for (int r = e0; r < e1; ++r) {
            // Worked out from the edge's upper end for each row, so rounding errors do not add up
            // along a long edge.
            const float x = x0 + ((static_cast<float>(r) + 0.5f) - y0) * slope;
            const size_t k = static_cast<size_t>(r - r0);
            rowMin_[k] = std::min(rowMin_[k], x);
            rowMax_[k] = std::max(rowMax_[k], x);
        }
    }
    spanL_.resize(rows);
    spanR_.resize(rows);
    for (size_t k = 0; k < rows; ++k) {
        if (rowMin_[k] > rowMax_[k]) {
            spanL_[k] = 0;
            spanR_[k] = 0;
            continue;
        }
        // Crossings at 3.2 and 7.6 give the span [3, 8): pixels 3 to 7, whose centres run from 3.5
        // to 7.5.
        spanL_[k] = ceilToInt(clampCoord(rowMin_[k]) - 0.5f);
        spanR_[k] = ceilToInt(clampCoord(rowMax_[k]) - 0.5f);
    }

    // The shade in buffer pixels.
    float base[4], gx[4], gy[4];
    bool flatX = true;
    for (int c = 0; c < 4; ++c) {
        base[c] = shade.base[c];
        // Slopes come per frame unit and become per buffer pixel: at scale 2, a change of 10 per
        // unit is 5 per pixel. The base belongs to the shared origin and needs no scaling.
        gx[c] = shade.dx[c] / scale;
        gy[c] = shade.dy[c] / scale;
        // When a channel changes by less than half a level across the whole buffer, one colour per
        // row is enough. An upright sprite with a purely vertical gradient takes this path.
        if (std::fabs(gx[c]) * static_cast<float>(width_) >= 0.5f) flatX = false;
    }
    // Where the shade stays within 0..255 over the whole polygon (a linear function peaks at a corner), rows need
    // no clamping and share one step.
    bool inRange = true;
    for (uint32_t i = 0; i < count && inRange; ++i)
        for (int c = 0; c < 4; ++c) {
            const float at = shade.base[c] + shade.dx[c] * points[i].x + shade.dy[c] * points[i].y;
            if (!(at >= 0.0f && at <= 255.0f)) inRange = false;
        }
    int32_t sharedStep[4];
    for (int c = 0; c < 4; ++c) sharedStep[c] = static_cast<int32_t>(gx[c] * 65536.0f);
    constexpr int kRim = 141; // the rim's brightness, 0.55 in 8-bit fixed point

    // One row of the polygon: [xs, xe) covered, [il, ir) inside the rim (xs <= il <= ir <= xe). The colour is
    // set up once per row in 16.16 fixed point: value at pixel x = v + step * (x - xs).
    auto fillRow = [&](uint32_t* row, int xs, int xe, int il, int ir, float yc) {
        const int n = xe - xs;
        int32_t v[4], step[4];
        if (flatX) {
            // Taking the colour at the middle of the row splits the ignored change evenly between
            // its two ends.
            const float xm = 0.5f * static_cast<float>(xs + xe);
            for (int c = 0; c < 4; ++c) {
                v[c] = static_cast<int32_t>(std::clamp(base[c] + gx[c] * xm + gy[c] * yc, 0.0f, 255.0f) * 65536.0f);
                step[c] = 0;
            }
        } else if (inRange) {
            // Half a level added: rounds to nearest, and keeps a value a hair outside 0..255 from wrapping.
            const float x0 = static_cast<float>(xs) + 0.5f;
            for (int c = 0; c < 4; ++c) {
                v[c] = static_cast<int32_t>((base[c] + gx[c] * x0 + gy[c] * yc) * 65536.0f + 32768.0f);
                step[c] = sharedStep[c];
            }
        } else {
            // There are n - 1 steps between the first and last pixel centres, and a single pixel
            // needs none. Only the ends are clamped, with a straight ramp between them: a row that
            // would run from -50 to 150 runs from 0 to 150.
            const float inv = n > 1 ? 65536.0f / static_cast<float>(n - 1) : 0.0f;
            for (int c = 0; c < 4; ++c) {
                const float at = base[c] + gy[c] * yc;
                const float first = std::clamp(at + gx[c] * (static_cast<float>(xs) + 0.5f), 0.0f, 255.0f);
                const float last = std::clamp(at + gx[c] * (static_cast<float>(xe) - 0.5f), 0.0f, 255.0f);
                v[c] = static_cast<int32_t>(first * 65536.0f);
                // Rounded toward zero, so the ramp never leaves the clamped range.
                step[c] = static_cast<int32_t>((last - first) * inv);
            }
        }
        // Channel 3 is alpha. A ramp is linear, so 0 at both ends means the row is invisible
        // throughout, and 255 at both ends means it is opaque throughout and needs no blending.
        if ((v[3] >> 16) <= 0 && ((v[3] + step[3] * (n - 1)) >> 16) <= 0) return;
        const bool opaque = (v[3] >> 16) >= 255 && ((v[3] + step[3] * (n - 1)) >> 16) >= 255;
        auto segment = [&](int from, int to, int k) {
            // Draws [from, to) at brightness k / 256. Offsets count from xs, where v holds its
            // value, so the segments of a row carry on one and the same ramp.
            uint32_t* out = row + xs;
            const int i0 = from - xs, i1 = to - xs;
            if (opaque) {
                int i = i0;
#if defined(__SSE2__)
                // The vector loop has no brightness multiply, so it serves only full brightness;
                // the rim goes through the plain loop below.
                if (k == 256) {
                    // Four pixels at a time: each channel's ramp in 16.16 lanes, packed to ARGB by shifts.
                    auto ramp = [&](int c) {
                        const int32_t at = v[c] + step[c] * i;
                        return _mm_set_epi32(at + 3 * step[c], at + 2 * step[c], at + step[c], at);
                    };
                    __m128i r = ramp(0), g = ramp(1), b = ramp(2);
                    const __m128i r4 = _mm_set1_epi32(step[0] * 4), g4 = _mm_set1_epi32(step[1] * 4),
                                  b4 = _mm_set1_epi32(step[2] * 4);
                    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
                    const __m128i high = _mm_set1_epi32(0x00FF0000);
                    // r's 16.16 value already has its integer part where ARGB wants red.
                    auto pack4 = [&](__m128i rr, __m128i gg, __m128i bb) {
                        return _mm_or_si128(_mm_or_si128(alpha, _mm_and_si128(rr, high)),
                                            _mm_or_si128(_mm_slli_epi32(_mm_srli_epi32(gg, 16), 8),
                                                         _mm_srli_epi32(bb, 16)));
                    };
                    for (; i + 4 <= i1; i += 4) {
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), pack4(r, g, b));
                        r = _mm_add_epi32(r, r4);
                        g = _mm_add_epi32(g, g4);
                        b = _mm_add_epi32(b, b4);
                    }
                    // Stepping back needs a run of at least four, or it would write before the
                    // run's start. A run of 10 from offset 0 is stored as 0-3, 4-7 and 6-9. ramp
                    // reads i by reference, so calling it again gives the values for the new
                    // position.
                    if (i < i1 && i1 - i0 >= 4) {
                        // The last few pixels: the four that end the run again (writing opaque pixels twice is harmless).
                        i = i1 - 4;
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), pack4(ramp(0), ramp(1), ramp(2)));
                        i = i1;
                    }
                }
#endif
                for (; i < i1; ++i) {
                    // At k = 141 a channel of 200 becomes (200 * 141) >> 8 = 110; at 256 it is
                    // unchanged.
                    const auto r = ((static_cast<uint32_t>(v[0] + step[0] * i) >> 16) * static_cast<uint32_t>(k)) >> 8;
                    const auto g = ((static_cast<uint32_t>(v[1] + step[1] * i) >> 16) * static_cast<uint32_t>(k)) >> 8;
                    const auto b = ((static_cast<uint32_t>(v[2] + step[2] * i) >> 16) * static_cast<uint32_t>(k)) >> 8;
                    out[i] = 0xFF000000u | (r << 16) | (g << 8) | b;
                }
                return;
            }
            int i = i0;
#if defined(__SSE2__)
            if (k == 256) {
                // Four pixels at a time in 16-bit lanes: src * a + dst * (255 - a) fits, and so does the exact
                // division by 255 ((x + 128 + ((x + 128) >> 8)) >> 8).
                auto ramp = [&](int c) {
                    const int32_t at = v[c] + step[c] * i;
                    return _mm_set_epi32(at + 3 * step[c], at + 2 * step[c], at + step[c], at);
                };
                __m128i r = ramp(0), g = ramp(1), b = ramp(2), a = ramp(3);
                const __m128i r4 = _mm_set1_epi32(step[0] * 4), g4 = _mm_set1_epi32(step[1] * 4),
                              b4 = _mm_set1_epi32(step[2] * 4), a4 = _mm_set1_epi32(step[3] * 4);
                const __m128i high = _mm_set1_epi32(0x00FF0000), zero = _mm_setzero_si128();
                const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
                const __m128i opaqueAlpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
                auto mix = [&](__m128i src, __m128i dst, __m128i alpha) {
                    // The largest intermediate value, 65025 + 128 + 254 = 65407, still fits an
                    // unsigned 16-bit lane. 200 over 100 at alpha 128 gives 150.
                    __m128i x = _mm_add_epi16(_mm_mullo_epi16(src, alpha),
                                              _mm_mullo_epi16(dst, _mm_sub_epi16(full, alpha)));
                    x = _mm_add_epi16(x, half);
                    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
                };
                for (; i + 4 <= i1; i += 4) {
                    const __m128i src = _mm_or_si128(_mm_and_si128(r, high),
                                                     _mm_or_si128(_mm_slli_epi32(_mm_srli_epi32(g, 16), 8),
                                                                  _mm_srli_epi32(b, 16)));
                    // Copies each pixel's alpha into all four of its bytes, 0x80 becoming
                    // 0x80808080, so that after unpacking every colour byte meets its own pixel's
                    // alpha.
                    __m128i al = _mm_srli_epi32(a, 16);
                    al = _mm_or_si128(al, _mm_slli_epi32(al, 8));
                    al = _mm_or_si128(al, _mm_slli_epi32(al, 16));
                    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
                    const __m128i lo = mix(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero),
                                           _mm_unpacklo_epi8(al, zero));
                    const __m128i hi = mix(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero),
                                           _mm_unpackhi_epi8(al, zero));
                    // The alpha byte went through the mix with 0 as its source, so it has to be
                    // set back to 255 here.
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                                     _mm_or_si128(_mm_packus_epi16(lo, hi), opaqueAlpha));
                    r = _mm_add_epi32(r, r4);
                    g = _mm_add_epi32(g, g4);
                    b = _mm_add_epi32(b, b4);
                    a = _mm_add_epi32(a, a4);
                }
            }
#endif
            // The last one to three pixels end up here, since blending an overlapping group of
            // four, as the opaque branch stores one, would apply the colour twice to some pixels.
            for (; i < i1; ++i) {
                const int a = (v[3] + step[3] * i) >> 16, inv = 255 - a;
                const int r = (((v[0] + step[0] * i) >> 16) * k) >> 8;
                const int g = (((v[1] + step[1] * i) >> 16) * k) >> 8;
                const int b = (((v[2] + step[2] * i) >> 16) * k) >> 8;
                const uint32_t d = out[i];
                out[i] = pack(div255(r * a + static_cast<int>((d >> 16) & 255) * inv),
                              div255(g * a + static_cast<int>((d >> 8) & 255) * inv),
                              div255(b * a + static_cast<int>(d & 255) * inv));
            }
        };
        // Without an outline, il = xs and ir = xe leave both rim segments empty. For an all-rim
        // row, il = ir = xe makes the first segment cover everything.
        segment(xs, il, kRim);
        segment(il, ir, 256);
        segment(ir, xe, kRim);
    };

    // Leaves out the extra row at each end, so spans k - 1 and k + 1 exist for every row drawn.
    for (int r = std::max(r0 + 1, 0); r < std::min(r1 - 1, height_); ++r) {
        const size_t k = static_cast<size_t>(r - r0);
        const int l = spanL_[k], rr = spanR_[k];
        if (l >= rr) continue;
        // Only xs and xe are cut to the screen. The rim is worked out from the uncut l and rr:
        // with l = -5, il starts at -4 and is clamped to 0, so a sprite running off the left side
        // gets no rim there.
        const int xs = std::max(l, 0), xe = std::min(rr, width_);
        if (xs >= xe) continue;
        uint32_t* row = pixels_.data() + static_cast<size_t>(r) * width_;
        const float yc = static_cast<float>(r) + 0.5f;
        if (!outline) {
            fillRow(row, xs, xe, xs, xe, yc);
            continue;
        }
        // Inside the rim: covered here, on both neighbouring rows, and not at this row's ends.
        int il = l + 1, ir = rr - 1;
        const int ul = spanL_[k - 1], ur = spanR_[k - 1];
        const int dl = spanL_[k + 1], dr = spanR_[k + 1];
        if (ul >= ur || dl >= dr) il = ir; // the row above or below is empty: the whole row is rim
        else {
            // For a row [10, 20) with [12, 18) above and [8, 22) below, il is 12 and ir is 18, so
            // pixels 10, 11, 18 and 19 become rim.
            il = std::max({il, ul, dl});
            ir = std::min({ir, ur, dr});
        }
        if (il >= ir) il = ir = xe; // all rim
        il = std::clamp(il, xs, xe);
        // Clamped against the final il, which keeps the order fillRow relies on.
        ir = std::clamp(ir, il, xe);
        fillRow(row, xs, xe, il, ir, yc);
    }
}

void Rasterizer::applyLight(float darkness, const std::vector<RenderFrame::Light>& lights, float scale) {
    // Fills a map of 8 by 8 pixel cells with the ambient level, adds every light to it, then
    // multiplies the pixels by the map blended between cells. Light adds up freely in the map and
    // is capped at 2 when spread, so it can at most double a pixel. It works on whatever has been
    // drawn so far, and a second call would light the same pixels again.
    const float ambient = std::clamp(1.0f - darkness, 0.0f, 1.0f);
    std::fill(light_.begin(), light_.end(), ambient);
    for (const RenderFrame::Light& l : lights) {
        // A zero radius would make inv2 divide by zero below.
        if (!std::isfinite(l.x) || !std::isfinite(l.y) || !std::isfinite(l.radius) || !(l.radius > 0)) continue;
        const float cx = clampCoord(l.x * scale) / kLightCell;
        const float cy = clampCoord(l.y * scale) / kLightCell;
        const float rad = std::min(l.radius * scale / kLightCell, kLimit);
        const float inv2 = 1.0f / (rad * rad);
        // Only the cells in the light's bounding box, cut to the map, are visited.
        const int i0 = std::max(0, static_cast<int>(std::floor(cx - rad)));
        const int i1 = std::min(lightW_ - 1, static_cast<int>(std::ceil(cx + rad)));
        const int j0 = std::max(0, static_cast<int>(std::floor(cy - rad)));
        const int j1 = std::min(lightH_ - 1, static_cast<int>(std::ceil(cy + rad)));
        for (int j = j0; j <= j1; ++j) {
            const float dy = static_cast<float>(j) + 0.5f - cy;
            float* cell = light_.data() + (static_cast<size_t>(j) * lightW_ + i0) * 3;
            for (int i = i0; i <= i1; ++i, cell += 3) {
                const float dx = static_cast<float>(i) + 0.5f - cx;
                // Falls from 1 at the centre to 0 at the radius without a square root. Squaring it
                // softens the outer edge: at half the radius, 1 - 0.25 = 0.75 gives a weight of
                // 0.5625.
                const float f = 1.0f - (dx * dx + dy * dy) * inv2;
                if (f <= 0) continue;
                const float w = f * f;
                cell[0] += l.r * w;
                cell[1] += l.g * w;
                cell[2] += l.b * w;
            }
        }
    }
    if (lights.empty()) {
        // No light on the screen: the ambient level alone, the same everywhere.
        const auto k = static_cast<uint32_t>(ambient * 256.0f);
        size_t i = 0;
#if defined(__SSE2__)
        // Ambient is at most 1: the 16-bit products (at most 255 * 256) cannot overflow.
        const __m128i zero = _mm_setzero_si128(), kk = _mm_set1_epi16(static_cast<short>(k));
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; i + 4 <= pixels_.size(); i += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels_.data() + i));
            const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), kk), 8);
            const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), kk), 8);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels_.data() + i),
                             _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
        }
#endif
        for (; i < pixels_.size(); ++i) {
            uint32_t& p = pixels_[i];
            const uint32_t r = (((p >> 16) & 255) * k) >> 8, g = (((p >> 8) & 255) * k) >> 8, b = ((p & 255) * k) >> 8;
            p = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
        return;
    }
    // Each light map row is spread to every pixel column once, as the pixels' own channel order (B, G, R, unused)
    // in 1.7 fixed point (0..256 for 0..2); each pixel row then blends two such rows and multiplies, four pixels at
    // a time where SSE2 is there. The products fit in 16 bits and saturate to 255 when packed.
    const size_t w = static_cast<size_t>(width_);
    auto spread = [&](int j, uint16_t* out) {
        const float* cells = light_.data() + static_cast<size_t>(j) * lightW_ * 3;
        uint16_t* fixed = lightCells_.data();
        for (size_t i = 0; i < static_cast<size_t>(lightW_) * 3; ++i)
            fixed[i] = static_cast<uint16_t>(std::clamp(cells[i], 0.0f, 2.0f) * 128.0f);
        // Columns come in runs that share their two cells (lightCol_ only grows along the row).
        for (size_t x = 0; x < w;) {
            // lightCol_ stops at lightW_ - 2, so the right-hand cell at i + 3 is still inside this
            // row.
            const size_t i = static_cast<size_t>(lightCol_[x]) * 3;
            size_t end = x + 1;
            while (end < w && lightCol_[end] == lightCol_[x]) ++end;
            const uint32_t r0 = fixed[i], g0 = fixed[i + 1], b0 = fixed[i + 2];
            const uint32_t r1 = fixed[i + 3], g1 = fixed[i + 4], b1 = fixed[i + 5];
            for (size_t k = x; k < end; ++k) {
                // Cells of 128 and 256 with w1 = 64 give (128 * 192 + 256 * 64) >> 8 = 160, a
                // light level of 1.25.
                const uint32_t w1 = lightWeight_[k], w0 = 256 - w1;
                uint16_t* o = out + 4 * k;
                o[0] = static_cast<uint16_t>((b0 * w0 + b1 * w1) >> 8);
                o[1] = static_cast<uint16_t>((g0 * w0 + g1 * w1) >> 8);
                o[2] = static_cast<uint16_t>((r0 * w0 + r1 * w1) >> 8);
                o[3] = 0;
            }
            x = end;
        }
    };
    uint16_t* upper = lightRow_.data();
    uint16_t* lower = upper + 4 * w;
    int spreadRow = -1; // the light map row now in `upper`
    for (int y = 0; y < height_; ++y) {
        const float fy = std::max(0.0f, (y + 0.5f) / kLightCell - 0.5f);
        const int j = std::min(static_cast<int>(fy), lightH_ - 2);
        // Weights are in 128ths, not 256ths as for the columns: light values reach 256, and 256 *
        // 128 fits a 16-bit lane where 256 * 256 would not. Row 10 has fy = 0.8125, so t is 104
        // and s is 24.
        const auto t = static_cast<uint16_t>(std::clamp(fy - static_cast<float>(j), 0.0f, 1.0f) * 128.0f);
        if (j != spreadRow) {
            // Moving down one map row, the old lower row becomes the new upper one, so only one
            // row has to be spread. The test on spreadRow keeps the first pass, where j is 0 and
            // spreadRow is -1, from swapping in a row that has not been spread yet.
            if (j == spreadRow + 1 && spreadRow >= 0) std::swap(upper, lower);
            else spread(j, upper);
            spread(j + 1, lower);
            spreadRow = j;
        }
        uint32_t* row = pixels_.data() + static_cast<size_t>(y) * w;
        const uint16_t s = static_cast<uint16_t>(128 - t);
        size_t x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i ws = _mm_set1_epi16(static_cast<short>(s)), wt = _mm_set1_epi16(static_cast<short>(t));
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        auto lit = [&](__m128i pixels16, const uint16_t* u, const uint16_t* l) {
            const __m128i k = _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(u)), ws),
                              _mm_mullo_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(l)), wt)),
                7);
            return _mm_srli_epi16(_mm_mullo_epi16(pixels16, k), 7);
        };
        for (; x + 4 <= w; x += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i a = lit(_mm_unpacklo_epi8(p, zero), upper + 4 * x, lower + 4 * x);
            // Each half holds two pixels of four values, so the upper half reads its light eight
            // values further on.
            const __m128i b = lit(_mm_unpackhi_epi8(p, zero), upper + 4 * x + 8, lower + 4 * x + 8);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_or_si128(_mm_packus_epi16(a, b), opaque));
        }
#endif
        for (; x < w; ++x) {
            const uint32_t d = row[x];
            const uint16_t* u = upper + 4 * x;
            const uint16_t* l = lower + 4 * x;
            uint32_t out = 0xFF000000u;
            for (uint32_t c = 0; c < 3; ++c) {
                // Light 128 above and 192 below with t = 64 gives k = 160, so a channel of 200
                // becomes 250. At k = 256 it would reach 400 and is capped at 255.
                const uint32_t k = (u[c] * s + l[c] * t) >> 7;
                out |= std::min<uint32_t>(255, (((d >> (8 * c)) & 255) * k) >> 7) << (8 * c);
            }
            row[x] = out;
        }
    }
}

void Rasterizer::blendCoverage(const uint32_t* argb, int pitchPixels, int w, int h, int x, int y,
                               const Color& color) {
    // Paints one colour through a mask: only the top byte of each source pixel is used, as
    // coverage, and its own colour is ignored.
    const int r = clampByte(color.r * 255.0f), g = clampByte(color.g * 255.0f), b = clampByte(color.b * 255.0f);
    const int alpha = clampByte(color.a * 255.0f);
    if (alpha <= 0) return;
    // Cuts the mask to the buffer. At x = -3 its first three columns are skipped; 10 columns at x
    // = 95 in a width of 100 keep five. A mask wholly outside leaves an empty range.
    const int sx0 = std::max(0, -x), sy0 = std::max(0, -y);
    const int sx1 = std::min(w, width_ - x), sy1 = std::min(h, height_ - y);
    for (int sy = sy0; sy < sy1; ++sy) {
        const uint32_t* src = argb + static_cast<size_t>(sy) * pitchPixels;
        uint32_t* row = pixels_.data() + static_cast<size_t>(y + sy) * width_ + x;
        for (int sx = sx0; sx < sx1; ++sx) {
            const int cover = static_cast<int>(src[sx] >> 24);
            if (cover == 0) continue;
            // Coverage and the colour's alpha multiply: 128 and 128 give div255(16384) = 64.
            row[sx] = blend(row[sx], r, g, b, div255(cover * alpha));
        }
    }
}

} // namespace kestrune::engine
