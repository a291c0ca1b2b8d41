/*
 * Turns a mesh held as vertices and index triples into flat-coloured screen polygons, one per
 * triangle. On each emit the vertices go from the object's space to the world through Axes and
 * then to pixels through the view, and a triangle whose bounding box misses the screen is dropped.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

void MeshRenderer::setVertex(int index, const Vector3& v) {
    // An index outside the current vertices is ignored, so this never grows the mesh; setVertices
    // decides the count.
    if (index >= 0 && static_cast<size_t>(index) < vertices_.size()) vertices_[static_cast<size_t>(index)] = v;
}

void MeshRenderer::clear() {
    vertices_.clear();
    triangles_.clear();
}

Color MeshRenderer::drawColor() const {
    const Material* m = material.get();
    return m ? m->color : color;
}

void MeshRenderer::emit(RenderFrame& frame, const View& view, RenderFrame::SortKey key) const {
    const Color c = drawColor();
    if (triangles_.size() < 3 || c.a <= 0) return;
    const Axes axes = axesOf(transform());
    const auto shade = RenderFrame::Shade::flat(c);
    const size_t nv = vertices_.size();
    // Stopping at t + 2 leaves out an incomplete last triple: with 7 indices t takes 0 and 3, and
    // index 6 is unused.
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        RenderFrame::Point pts[3];
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            const int i = triangles_[t + static_cast<size_t>(k)];
            // Checked at drawing time because vertices and triangles are set separately, in either
            // order.
            if (i < 0 || static_cast<size_t>(i) >= nv) {
                ok = false;
                break;
            }
            const Vector3& v = vertices_[static_cast<size_t>(i)];
            float wx, wy;
            axes.map(v.x, v.y, wx, wy);
            const View::Pixel p = view.toPixel(wx, wy);
            pts[k] = {p.x, p.y};
        }
        if (!ok) {
            Log::warningOnce("MeshRenderer.index." + std::to_string(serial()),
                             "MeshRenderer on '" + gameObject().name() + "': triangle " + std::to_string(t / 3) +
                                 " names a vertex beyond the " + std::to_string(nv) + " it has; skipped");
            continue;
        }
        if (onScreen(pts, 3, view)) frame.addPolygon(key, pts, 3, shade, false);
    }
}

KESTRUNE_COMPONENT(MeshRenderer, t) {
    t.base<Renderer>();
    KESTRUNE_FIELD(t, color);
    KESTRUNE_FIELD(t, material);
}

} // namespace kestrune::engine
