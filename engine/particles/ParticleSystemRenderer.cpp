/*
 * Turns the live particles of the ParticleSystem on the same object into flat squares in pixel
 * coordinates. emit() only reads them, and tests size and alpha before it computes a position, so
 * invisible ones cost little.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

void ParticleSystemRenderer::describe(ComponentType<ParticleSystemRenderer>& t) {
    t.base<Renderer>();
    KESTRUNE_FIELD(t, sizeScale);
}

KESTRUNE_COMPONENT(ParticleSystemRenderer, t) { ParticleSystemRenderer::describe(t); }

void ParticleSystemRenderer::emit(RenderFrame& frame, const View& view, RenderFrame::SortKey key) const {
    const ParticleSystem* system = gameObject().getComponent<ParticleSystem>();
    if (!system || system->particleCount() == 0 || !system->isActiveAndEnabled()) return;
    for (const Particle& p : system->particles()) {
        const float half = 0.5f * p.size * sizeScale * view.pixelsPerUnit;
        // Skips squares with a half size of 0.05 pixels or less; the negated test also catches
        // NaN.
        if (!(half > 0.05f) || !std::isfinite(half)) continue;
        Color c = p.color;
        // Fade over the last quarter of the life, so particles do not blink out.
        const float left = p.lifetime > 0 ? (p.lifetime - p.age) / p.lifetime : 0;
        // The factor falls from 1 to 0: with a lifetime of 4 and an age of 3.5, left is 0.125 and
        // alpha is halved.
        if (left < 0.25f) c.a *= left > 0 ? left * 4 : 0;
        if (!(c.a > 0)) continue;
        const Vector3 w = system->worldPosition(p);
        const View::Pixel at = view.toPixel(w.x, w.y);
        const RenderFrame::Point pts[4] = {
            {at.x - half, at.y - half}, {at.x + half, at.y - half}, {at.x + half, at.y + half}, {at.x - half, at.y + half}};
        if (!onScreen(pts, 4, view)) continue;
        frame.addPolygon(key, pts, 4, RenderFrame::Shade::flat(c), false);
    }
}

} // namespace kestrune::engine
