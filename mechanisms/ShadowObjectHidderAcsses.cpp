/*
 * Reads a sprite's colour once, then writes it back with whatever alpha the caller asks for,
 * leaving red, green and blue as first read.
 */
#include "mechanisms/ShadowObjectHidderAcsses.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void ShadowObjectHidderAcsses::onCreate() { take(); }

void ShadowObjectHidderAcsses::take() {
    // A second read would pick up a colour that has already been faded.
    if (taken_) return;
    taken_ = true;
    _renderer = gameObject().getComponent<kestrune::engine::SpriteRenderer>();
    if (_renderer)
        renderVector = _renderer->color;
    else
        kestrune::engine::Log::warning("ShadowObjectHidderAcsses on '" + gameObject().name() +
                                       "': no sprite renderer to fade");
}

void ShadowObjectHidderAcsses::ShadowRenderer(float A) {
    take(); // the fader may reach this before its creation call
    // A replaces the alpha as made and does not scale it: a sprite made at 0.5 and given 1.0 shows
    // at 1.0.
    renderColor = kestrune::engine::Color(renderVector.r, renderVector.g, renderVector.b, A);
    if (_renderer) _renderer->color = renderColor;
}

KESTRUNE_COMPONENT(ShadowObjectHidderAcsses, t) {
    KESTRUNE_FIELD(t, renderColor);
    KESTRUNE_FIELD(t, renderVector);
}

} // namespace Kestrune_456
