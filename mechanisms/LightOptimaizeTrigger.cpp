/*
 * Switches a list of lights on and off as the object tagged PalyerTrigger enters and leaves; until
 * the first such event they stay as the scene set them.
 */
#include "mechanisms/LightOptimaizeTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

// Empty entries in the list are skipped.
void LightOptimaizeTrigger::setLights(bool on) {
    for (auto& light : lights)
        if (auto* l = light.get()) l->setEnabled(on);
}

void LightOptimaizeTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) setLights(true);
}

void LightOptimaizeTrigger::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) setLights(false);
}

KESTRUNE_COMPONENT(LightOptimaizeTrigger, t) { KESTRUNE_FIELD(t, lights); }

} // namespace Kestrune_456
