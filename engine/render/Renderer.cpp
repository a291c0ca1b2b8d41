/*
 * Gives renderers two shared helpers, one reducing a transform to a 2D affine map and one testing
 * points against the screen, and registers the sorting fields.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

Renderer::Axes Renderer::axesOf(const Transform& t) {
    const Transform::WorldPoints& w = t.worldPoints();
    const Vector3& o = w.origin;
    const Vector3& x = w.x;
    const Vector3& y = w.y;
    Axes a;
    a.ox = o.x;
    a.oy = o.y;
    // An axis is its world point minus the origin: origin (2, 1) and x point (2, 3) give (0, 2), a
    // quarter turn at scale 2.
    a.xx = x.x - o.x;
    a.xy = x.y - o.y;
    a.yx = y.x - o.x;
    a.yy = y.y - o.y;
    return a;
}

// Needs at least one point, as the first is read unconditionally. A box that only touches an edge
// counts as on screen.
bool Renderer::onScreen(const RenderFrame::Point* points, uint32_t count, const View& view) {
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (uint32_t i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x);
        x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y);
        y1 = std::max(y1, points[i].y);
    }
    return x1 >= 0 && y1 >= 0 && x0 <= view.width && y0 <= view.height;
}

KESTRUNE_COMPONENT(Renderer, t) {
    KESTRUNE_FIELD(t, sortingLayer);
    KESTRUNE_FIELD(t, sortingOrder);
}

} // namespace kestrune::engine
