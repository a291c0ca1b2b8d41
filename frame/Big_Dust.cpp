/*
 * Runs the cloud's alpha through a rise and a fade on its own copy of the colour, and writes that
 * copy to the sprite after each frame's step.
 */
#include "frame/Big_Dust.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

using kestrune::engine::SpriteRenderer;

namespace Kestrune_456 {

void Big_Dust::onEnable() {
    // Enabling again must not reread the sprite, so a half-faded cloud goes on from its own
    // colour.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    spriteRenderer = gameObject().getComponent<SpriteRenderer>();
    if (SpriteRenderer* s = spriteRenderer.get()) color = s->color;
}

void Big_Dust::onAfterFrame() {
    const float dt = time().deltaTime();
    if (!braitAndDeme) {
        // Starts from the sprite's alpha: 0.4 needs about 1 s to pass 1.
        color.a += 0.6f * dt;
        if (color.a > 1) braitAndDeme = true;
    } else {
        color.a -= 0.1f * dt;
        if (color.a <= 0) world().destroy(&gameObject());
    }
    if (SpriteRenderer* s = spriteRenderer.get()) s->color = color;
}

KESTRUNE_COMPONENT(Big_Dust, t) { KESTRUNE_FIELD(t, braitAndDeme); }

} // namespace Kestrune_456
