/*
 * Turns a sprite into at most one polygon of the frame: a flat cover over the whole view, or a
 * shape outline mapped from local space through the object's axes into pixels and given a
 * gradient. Sprites that would not show are dropped as early as possible: first by alpha and size,
 * then by their box, then by their real outline.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/ShapeOutline.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {
namespace {

// Only the upper end is capped: 0.9 * 1.15 = 1.035 becomes 1. Alpha passes through unscaled.
Color scaled(const Color& c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

} // namespace

void SpriteRenderer::emit(RenderFrame& frame, const View& view, RenderFrame::SortKey key) const {
    if (color.a <= 0) return;
    if (fullScreen) {
        const RenderFrame::Point screen[4] = {{0, 0}, {view.width, 0}, {view.width, view.height}, {0, view.height}};
        // key is a by-value copy, so changing its pass does not touch the caller's key.
        key.pass = RenderFrame::Pass::Cover;
        frame.addPolygon(key, screen, 4, RenderFrame::Shade::flat(color), false);
        return;
    }
    const float hw = std::fabs(size.x) * 0.5f, hh = std::fabs(size.y) * 0.5f;
    // Written as negations so that a NaN size is dropped along with a zero one.
    if (!(hw > 0) || !(hh > 0)) return;
    const Axes axes = axesOf(transform());
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    // Every outline lies in its size's box: a box wholly off the screen needs no outline at all.
    {
        RenderFrame::Point corners[4];
        const float cx[4] = {-hw, hw, hw, -hw}, cy[4] = {-hh, -hh, hh, hh};
        for (int i = 0; i < 4; ++i) {
            float wx, wy;
            axes.map(cx[i], cy[i], wx, wy);
            const View::Pixel p = view.toPixel(wx, wy);
            corners[i] = {p.x, p.y};
        }
        if (!onScreen(corners, 4, view)) return;
    }
    RenderFrame::Point pts[ShapeOutline::maxPoints];
    const int n = ShapeOutline::make(shape, hw, hh, pts);
    for (int i = 0; i < n; ++i) {
        float wx, wy;
        // The flip comes before the axes, so it mirrors about the object's own centre, whatever
        // its rotation.
        axes.map(pts[i].x * fx, pts[i].y * fy, wx, wy);
        const View::Pixel p = view.toPixel(wx, wy);
        pts[i] = {p.x, p.y};
    }
    // A box can touch the screen where its outline does not, as with the empty corners around a
    // circle.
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

KESTRUNE_COMPONENT(SpriteRenderer, t) {
    t.base<Renderer>();
    KESTRUNE_FIELD(t, size);
    KESTRUNE_FIELD(t, color);
    KESTRUNE_FIELD(t, flipX);
    KESTRUNE_FIELD(t, flipY);
    KESTRUNE_FIELD(t, shape);
    KESTRUNE_FIELD(t, fullScreen);
}

} // namespace kestrune::engine
