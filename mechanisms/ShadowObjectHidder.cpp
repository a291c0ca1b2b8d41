/*
 * Fades a list of shadow sprites between alpha 1 and 0, with RenderValue as their common alpha.
 * The zone hooks or a ShadowHidder call set trigger, and onFrame picks a target from the flags,
 * moves RenderValue towards it and hands each new value to the list.
 */
#include "mechanisms/ShadowObjectHidder.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void ShadowObjectHidder::onStart() {
    // Its outline is a zone the boy's sensor passes through, never a wall.
    if (auto* zone = gameObject().getComponent<kestrune::engine::Collider2D>()) zone->setTrigger(true);
    for (auto& s : AcssesShadows)
        if (s) s->ShadowRenderer(1.0f);
    RenderValue = 1.0f;
}

void ShadowObjectHidder::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }

void ShadowObjectHidder::onTriggerExit(kestrune::engine::Collider2D& other) { ZoneExit(other.gameObject()); }

void ShadowObjectHidder::ZoneEnter(kestrune::engine::Object& other) {
    if (!AccesByScrit && other.compareTag("PalyerTrigger")) trigger = true;
}

void ShadowObjectHidder::ZoneExit(kestrune::engine::Object& other) {
    if (!AccesByScrit && other.compareTag("PalyerTrigger")) trigger = false;
}

void ShadowObjectHidder::onFrame() {
    // Hold wins over Block: with both set the target is 0, while Block alone keeps it at 1 even
    // when trigger is set.
    const float target = (Hold || (trigger && !Block)) ? 0.0f : 1.0f;
    // Alpha changes by 2 per second, so a full fade takes half a second; frames of 0.1 s give 1.0,
    // 0.8, 0.6.
    const float next = kestrune::engine::Mathf::MoveTowards(RenderValue, target, 2.0f * time().deltaTime());
    if (next == RenderValue) return;
    RenderValue = next;
    for (auto& s : AcssesShadows)
        if (s) s->ShadowRenderer(RenderValue);
}

KESTRUNE_COMPONENT(ShadowObjectHidder, t) {
    KESTRUNE_FIELD(t, AccesByScrit);
    KESTRUNE_FIELD(t, AcssesShadows);
    KESTRUNE_FIELD(t, RenderValue);
    KESTRUNE_FIELD(t, trigger);
    KESTRUNE_FIELD(t, Block);
    KESTRUNE_FIELD(t, Hold);
}

} // namespace Kestrune_456
