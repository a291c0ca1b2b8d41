#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {
namespace {

constexpr int kCircleSegments = 32;
constexpr int kCapSegments = 12; // per half circle of a capsule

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

Color scaled(const Color& c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

// The shape's outline in local units, centred, of the given half extents.
int shapePoints(SpriteShape shape, float hw, float hh, RenderFrame::Point* out) {
    switch (shape) {
    case SpriteShape::Circle: {
        const auto& c = unitCircle();
        for (int i = 0; i < kCircleSegments; ++i) out[i] = {c[static_cast<size_t>(i)].x * hw, c[static_cast<size_t>(i)].y * hh};
        return kCircleSegments;
    }
    case SpriteShape::Capsule: {
        // Two half circles on the long axis joined by straight sides.
        const bool wide = hw >= hh;
        const float r = wide ? hh : hw;
        const float reach = (wide ? hw : hh) - r;
        int n = 0;
        for (int end = 0; end < 2; ++end) {
            const float sign = end == 0 ? 1.0f : -1.0f;
            for (int i = 0; i <= kCapSegments; ++i) {
                const double a = M_PI * i / kCapSegments + (wide ? -M_PI / 2 : 0.0) + (end == 0 ? 0.0 : M_PI);
                const float cx = static_cast<float>(std::cos(a)) * r, cy = static_cast<float>(std::sin(a)) * r;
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
        out[0] = {-hw, -hh};
        out[1] = {hw, -hh};
        out[2] = {hw, hh};
        return 3;
    case SpriteShape::Box:
    default:
        out[0] = {-hw, -hh};
        out[1] = {hw, -hh};
        out[2] = {hw, hh};
        out[3] = {-hw, hh};
        return 4;
    }
}

} // namespace

void SpriteRenderer::emit(RenderFrame& frame, const View& view, RenderFrame::SortKey key) const {
    if (color.a <= 0) return;
    if (fullScreen) {
        const RenderFrame::Point screen[4] = {{0, 0}, {view.width, 0}, {view.width, view.height}, {0, view.height}};
        key.pass = RenderFrame::Pass::Cover;
        frame.addPolygon(key, screen, 4, RenderFrame::Shade::flat(color), false);
        return;
    }
    const float hw = std::fabs(size.x) * 0.5f, hh = std::fabs(size.y) * 0.5f;
    if (!(hw > 0) || !(hh > 0)) return;
    RenderFrame::Point pts[2 * (kCapSegments + 1) + kCircleSegments];
    const int n = shapePoints(shape, hw, hh, pts);
    const Axes axes = axesOf(transform());
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    for (int i = 0; i < n; ++i) {
        float wx, wy;
        axes.map(pts[i].x * fx, pts[i].y * fy, wx, wy);
        const View::Pixel p = view.toPixel(wx, wy);
        pts[i] = {p.x, p.y};
    }
    if (!onScreen(pts, static_cast<uint32_t>(n), view)) return;
    // Light from the top of the sprite: its top edge brighter, its bottom darker.
    float tx, ty, bx, by;
    axes.map(0, hh * fy, tx, ty);
    axes.map(0, -hh * fy, bx, by);
    const View::Pixel top = view.toPixel(tx, ty), bottom = view.toPixel(bx, by);
    const auto shade = RenderFrame::Shade::gradient({top.x, top.y}, scaled(color, 1.15f), {bottom.x, bottom.y},
                                                    scaled(color, 0.75f));
    frame.addPolygon(key, pts, static_cast<uint32_t>(n), shade, true);
}

KESTRUNE_REGISTER_COMPONENT(SpriteRenderer, t) {
    t.base<Renderer>();
    t.field("size", &SpriteRenderer::size);
    t.field("color", &SpriteRenderer::color);
    t.field("flipX", &SpriteRenderer::flipX);
    t.field("flipY", &SpriteRenderer::flipY);
    t.field("shape", &SpriteRenderer::shape);
    t.field("fullScreen", &SpriteRenderer::fullScreen);
}

} // namespace kestrune::engine
