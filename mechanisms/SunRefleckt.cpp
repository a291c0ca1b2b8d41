/*
 * Turns a light beam with its mirror and flickers the mirror's glow while the boy is in the
 * trigger. The callbacks keep trigger, and onFrame does nothing without it, so when he leaves the
 * beam keeps its last angle and the glow its last alpha.
 */
#include "mechanisms/SunRefleckt.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/BlinkingGlow.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void SunRefleckt::onStart() {
    if (Transform* glow = transform().child(0)) LightReflectAnimation = glow->gameObject().getComponent<SpriteRenderer>();
    color_ = Color(1, 1, 1, 0);
    if (auto* s = LightReflectAnimation.get()) s->color = color_;
    if (!lightRotat)
        Log::warning("SunRefleckt on '" + gameObject().name() + "': no beam in lightRotat; the mirror turns alone");
}

void SunRefleckt::onTriggerEnter(Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) trigger = true;
}

void SunRefleckt::onTriggerExit(Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) trigger = false;
}

void SunRefleckt::onFrame() {
    if (!trigger) return;
    // A reflected ray turns by twice the mirror's turn: a mirror at 20 degrees puts the beam at
    // 40.
    if (Object* beam = lightRotat.get()) beam->transform().setEulerAngles(transform().eulerAngles() * 2.0f);
    // step() works on from the alpha it last gave, so color_ has to persist between frames.
    color_.a = BlinkingGlow::step(color_.a, animationTimer, lightBlinkingSpeed, time().deltaTime(), world().random());
    if (auto* s = LightReflectAnimation.get()) s->color = color_;
}

KESTRUNE_COMPONENT(SunRefleckt, t) {
    KESTRUNE_FIELD(t, lightRotat);
    KESTRUNE_STATE(t, trigger);
    KESTRUNE_STATE(t, color_);
    KESTRUNE_STATE(t, animationTimer);
    KESTRUNE_STATE(t, lightBlinkingSpeed);
}

} // namespace Kestrune_456
