/*
 * Passes a start request to the TriggerForRoller of any entering object tagged "Particles
 * Trigger", and ignores tagged objects without one.
 */
#include "mechanisms/TriggerForDustDrops.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/TriggerForRoller.h"

namespace Kestrune_456 {

void TriggerForDustDrops::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Particles Trigger")) return;
    // The roller decides for itself: ParticleOparetor does nothing while its parentOrder is false.
    if (auto* roller = other.gameObject().getComponent<TriggerForRoller>()) roller->ParticleOparetor(true);
}

KESTRUNE_COMPONENT(TriggerForDustDrops, t) { (void)t; }

} // namespace Kestrune_456
