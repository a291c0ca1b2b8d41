/*
 * Lights a glow sprite while a sunbeam touches the reflector and hands the light to the next
 * surface. The trigger callbacks set LightFace; onFrame raises smoothRiflects, then lets the glow
 * flicker and keeps the next surface's LightFace on, or fades the glow once the beam is gone.
 */
#include "mechanisms/StandedLightReflect.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/BlinkingGlow.h"
#include "mechanisms/LightReflect.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void StandedLightReflect::onStart() {
    if (Transform* glow = transform().child(0)) LightAbsorSprit = glow->gameObject().getComponent<SpriteRenderer>();
    LightAbsorColor = Color(1, 1, 1, 0);
    if (auto* s = LightAbsorSprit.get()) s->color = LightAbsorColor;
}

void StandedLightReflect::onTriggerEnter(Collider2D& other) {
    if (other.gameObject().compareTag("Sun Light Reflect")) LightFace = true;
}

void StandedLightReflect::onTriggerExit(Collider2D& other) {
    if (!other.gameObject().compareTag("Sun Light Reflect")) return;
    LightFace = false;
    // onFrame only switches the next surface on, so it has to be switched off here.
    if (auto* next = StandLightReflect.get()) next->LightFace = false;
    oneFram = false;
}

void StandedLightReflect::onFrame() {
    const float dt = time().deltaTime();
    if (LightFace) {
        if (smoothRiflects < 0.9f) {
            smoothRiflects += dt;
            // Half of the timer: the rise ends near alpha 0.45, where the flicker takes over.
            LightAbsorColor.a = smoothRiflects / 2.0f;
        } else {
            LightAbsorColor.a =
                BlinkingGlow::step(LightAbsorColor.a, animationTimer, lightBlinkingSpeed, dt, world().random());
            oneFram = true;
            if (auto* next = StandLightReflect.get()) next->LightFace = true;
        }
    } else if (smoothRiflects > 0.0f) {
        // The flicker leaves smoothRiflects alone, so the fade starts near 0.45 whatever the last
        // flicker alpha was; a rise cut short at 0.4 fades from 0.2.
        smoothRiflects -= dt;
        if (smoothRiflects < 0.0f) smoothRiflects = 0.0f;
        LightAbsorColor.a = smoothRiflects / 2.0f;
    }
    if (auto* s = LightAbsorSprit.get()) s->color = LightAbsorColor;
}

KESTRUNE_COMPONENT(StandedLightReflect, t) {
    KESTRUNE_FIELD(t, StandLightReflect);
    KESTRUNE_STATE(t, LightFace);
    KESTRUNE_STATE(t, LightAbsorColor);
    KESTRUNE_STATE(t, smoothRiflects);
    KESTRUNE_STATE(t, oneFram);
}

} // namespace Kestrune_456
