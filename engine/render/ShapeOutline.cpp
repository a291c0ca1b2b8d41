/*
 * Writes the corner points of a shape into the caller's buffer, which should have room for
 * maxPoints. Circles and capsules scale tables of cosines and sines built on first use, and the
 * other shapes are written directly. With positive half sizes the points run anticlockwise, y up.
 */
#include "engine/render/ShapeOutline.h"

#include <array>
#include <cmath>

namespace kestrune::engine {
namespace {

constexpr int kCircleSegments = 32;
constexpr int kCapSegments = 15; // per half circle of a capsule: 2 * (15 + 1) points in all
// Callers can size their buffers by maxPoints, so a larger segment count must stop the build. Both
// shapes use all 32 points now.
static_assert(kCircleSegments <= ShapeOutline::maxPoints && 2 * (kCapSegments + 1) <= ShapeOutline::maxPoints);

const std::array<RenderFrame::Point, kCircleSegments>& unitCircle() {
    static const auto table = [] {
        std::array<RenderFrame::Point, kCircleSegments> t{};
        for (int i = 0; i < kCircleSegments; ++i) {
            const double a = 2.0 * M_PI * i / kCircleSegments;
            t[static_cast<size_t>(i)] = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
        }
        return t;
    }();
    return table;
}

// The unit half circles of a capsule: [wide][end][i] = (cos a, sin a), worked out as the outline
// always was, once.
struct CapTable {
    RenderFrame::Point p[2][2][kCapSegments + 1];
};
const CapTable& capTable() {
    static const CapTable table = [] {
        CapTable t{};
        for (int wide = 0; wide < 2; ++wide)
            for (int end = 0; end < 2; ++end)
                for (int i = 0; i <= kCapSegments; ++i) {
                    // A wide capsule sweeps -90 to 90 degrees for its right end and 90 to 270 for
                    // its left; a tall one sweeps 0 to 180 for the top and 180 to 360 for the
                    // bottom.
                    const double a = M_PI * i / kCapSegments + (wide ? -M_PI / 2 : 0.0) + (end == 0 ? 0.0 : M_PI);
                    t.p[wide][end][i] = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
                }
        return t;
    }();
    return table;
}

} // namespace

int ShapeOutline::make(SpriteShape shape, float hw, float hh, RenderFrame::Point* out) {
    switch (shape) {
    case SpriteShape::Circle: {
        const auto& c = unitCircle();
        // Scaling the axes separately gives an ellipse when hw and hh differ.
        for (size_t i = 0; i < c.size(); ++i) out[i] = {c[i].x * hw, c[i].y * hh};
        return kCircleSegments;
    }
    case SpriteShape::Capsule: {
        // Two half circles on the long axis joined by straight sides.
        const bool wide = hw >= hh;
        // The shorter half size is the radius, and reach is how far each cap's centre lies from
        // the middle: hw 3 and hh 1 give radius 1 and centres at x = 2 and -2.
        const float r = wide ? hh : hw;
        const float reach = (wide ? hw : hh) - r;
        int n = 0;
        for (int end = 0; end < 2; ++end) {
            const float sign = end == 0 ? 1.0f : -1.0f;
            const RenderFrame::Point* unit = capTable().p[wide ? 1 : 0][end];
            for (int i = 0; i <= kCapSegments; ++i) {
                const float cx = unit[i].x * r, cy = unit[i].y * r;
                // The straight sides need no points of their own; they are the edges between one
                // cap's last point and the other's first.
                out[n++] = wide ? RenderFrame::Point{cx + sign * reach, cy} : RenderFrame::Point{cx, cy + sign * reach};
            }
        }
        return n;
    }
    case SpriteShape::Triangle:
        out[0] = {-hw, -hh};
        out[1] = {hw, -hh};
        out[2] = {0, hh};
        return 3;
    case SpriteShape::Ramp:
        // The right angle is at the lower right, so the slope climbs from left to right.
        out[0] = {-hw, -hh};
        out[1] = {hw, -hh};
        out[2] = {hw, hh};
        return 3;
    // Shares its case with default, so a value not listed above is outlined as a box.
    case SpriteShape::Box:
    default:
        out[0] = {-hw, -hh};
        out[1] = {hw, -hh};
        out[2] = {hw, hh};
        out[3] = {-hw, hh};
        return 4;
    }
}

} // namespace kestrune::engine
