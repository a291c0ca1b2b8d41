/*
 * Derives one scale factor from the screen size and the reference resolution, and uses it for
 * every conversion between screen pixels and canvas units. It is computed anew on each call, so a
 * changed screen size takes effect at once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {
namespace {

Vector2 screenSize(const World& world) {
    const RenderSettings* s = world.service<RenderSettings>();
    return s ? Vector2(static_cast<float>(s->screenWidth()), static_cast<float>(s->screenHeight())) : Vector2(1280, 720);
}

} // namespace

float Canvas::scaleFactor() const {
    // Written as a negated comparison so that NaN also counts as having no reference resolution.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) return 1.0f;
    const Vector2 screen = screenSize(world());
    // std::clamp would let NaN through, so non-finite values become 0, which matches the width.
    const float m = std::clamp(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f, 0.0f, 1.0f);
    // Blend in log space, so halfway between matching width and height is the geometric mean.
    const float lw = std::log2(screen.x / referenceResolution.x), lh = std::log2(screen.y / referenceResolution.y);
    // With a 1280x720 screen and a 640x720 reference, lw is 1 and lh is 0: m = 0 gives 2, m = 1
    // gives 1, and m = 0.5 gives about 1.41, not 1.5.
    const float s = std::exp2(lw + (lh - lw) * m);
    // A zero-sized screen makes the logarithm minus infinity and ends here as 0 or NaN; returning
    // 1 keeps the divisions by the scale defined.
    return std::isfinite(s) && s > 0 ? s : 1.0f;
}

Vector2 Canvas::canvasSize() const {
    const float s = scaleFactor();
    const Vector2 screen = screenSize(world());
    return {screen.x / s, screen.y / s};
}

Vector2 Canvas::screenToCanvas(Vector2 screen) const { return screen / scaleFactor(); }
Vector2 Canvas::canvasToScreen(Vector2 canvas) const { return canvas * scaleFactor(); }

KESTRUNE_COMPONENT(Canvas, t) {
    KESTRUNE_FIELD(t, sortingOrder);
    KESTRUNE_FIELD(t, referenceResolution);
    KESTRUNE_FIELD(t, matchWidthOrHeight);
}

} // namespace kestrune::engine
