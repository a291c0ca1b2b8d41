/*
 * Draws a polyline as one four-cornered polygon per segment. emit() walks the points twice: first
 * to measure the whole length, then to turn the distance covered so far into the fraction that
 * sets width and colour at both ends of each segment.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

// A negative count is treated as 0, since the cast would turn it into a huge size.
void LineRenderer::setPositionCount(int count) { positions.resize(static_cast<size_t>(count < 0 ? 0 : count)); }

void LineRenderer::setPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        // The key holds the object's name, so objects with the same name share one warning.
        Log::warningOnce("LineRenderer.index." + gameObject().name(),
                         "LineRenderer on '" + gameObject().name() + "': no point " + std::to_string(index) + " of " +
                             std::to_string(positionCount()));
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0, 0, 0);
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::emit(RenderFrame& frame, const View& view, RenderFrame::SortKey key) const {
    const size_t n = positions.size();
    if (n < 2) return;
    // A loop adds the segment from the last point back to the first; i % n below wraps the index
    // for it.
    const size_t segments = loop ? n : n - 1;
    const Axes axes = axesOf(transform());
    auto world = [&](size_t i, float& x, float& y) {
        const Vector3& p = positions[i % n];
        if (useWorldSpace) {
            x = p.x;
            y = p.y;
        } else {
            axes.map(p.x, p.y, x, y);
        }
    };
    float total = 0;
    for (size_t i = 0; i < segments; ++i) {
        float ax, ay, bx, by;
        world(i, ax, ay);
        world(i + 1, bx, by);
        total += std::hypot(bx - ax, by - ay);
    }
    // Stops when all points coincide or a coordinate is not finite, which also keeps the divisions
    // by total valid.
    if (!(total > 0) || !std::isfinite(total)) return;
    float along = 0;
    for (size_t i = 0; i < segments; ++i) {
        float ax, ay, bx, by;
        world(i, ax, ay);
        world(i + 1, bx, by);
        const float len = std::hypot(bx - ax, by - ay);
        // Repeated points have no direction, and the normal would divide by zero.
        if (!(len > 0)) continue;
        // Segments of length 3 and 1 cover 0 to 0.75 and 0.75 to 1. along grows before the screen
        // test, so segments off screen do not shift the colours of later ones.
        const float t0 = along / total, t1 = (along + len) / total;
        along += len;
        const float w0 = (startWidth + (endWidth - startWidth) * t0) * 0.5f;
        const float w1 = (startWidth + (endWidth - startWidth) * t1) * 0.5f;
        // Unit normal to the left of the segment: direction (1,0) gives (0,1). Half the width goes
        // to each side.
        const float nx = -(by - ay) / len, ny = (bx - ax) / len;
        const View::Pixel q[4] = {view.toPixel(ax + nx * w0, ay + ny * w0), view.toPixel(bx + nx * w1, by + ny * w1),
                                  view.toPixel(bx - nx * w1, by - ny * w1), view.toPixel(ax - nx * w0, ay - ny * w0)};
        const RenderFrame::Point pts[4] = {{q[0].x, q[0].y}, {q[1].x, q[1].y}, {q[2].x, q[2].y}, {q[3].x, q[3].y}};
        if (!onScreen(pts, 4, view)) continue;
        // The gradient runs along the centre line, between the segment's ends in pixels.
        const View::Pixel pa = view.toPixel(ax, ay), pb = view.toPixel(bx, by);
        frame.addPolygon(key, pts, 4,
                         RenderFrame::Shade::gradient({pa.x, pa.y}, Color::LerpUnclamped(startColor, endColor, t0),
                                                      {pb.x, pb.y}, Color::LerpUnclamped(startColor, endColor, t1)),
                         false);
    }
}

KESTRUNE_COMPONENT(LineRenderer, t) {
    t.base<Renderer>();
    KESTRUNE_FIELD(t, positions);
    KESTRUNE_FIELD(t, useWorldSpace);
    KESTRUNE_FIELD(t, loop);
    KESTRUNE_FIELD(t, startWidth);
    KESTRUNE_FIELD(t, endWidth);
    KESTRUNE_FIELD(t, startColor);
    KESTRUNE_FIELD(t, endColor);
}

} // namespace kestrune::engine
