/*
 * Starts one particle system when a collider enters whose object's tag equals tagName; other tags
 * are ignored. onTriggerEnter passes the collider's object to zoneEnter, which keeps no state, so
 * a repeated entry calls play again.
 */
#include "frame/ParticalsTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"

using kestrune::engine::Object;

namespace Kestrune_456 {

void ParticalsTrigger::zoneEnter(const Object& other) {
    if (other.tag() != tagName) return;
    if (kestrune::engine::ParticleSystem* p = OneParticle.get()) {
        p->play(true);
        return;
    }
    // Reached when OneParticle is empty; the path names the zone that lacks the reference, not the
    // object that entered.
    kestrune::engine::Log::warning("add particle for this object ('" +
                                   kestrune::engine::StateDump::pathOf(gameObject()) + "')");
}

void ParticalsTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) { zoneEnter(other.gameObject()); }

KESTRUNE_COMPONENT(ParticalsTrigger, t) {
    KESTRUNE_FIELD(t, OneParticle);
    KESTRUNE_FIELD(t, tagName);
}

} // namespace Kestrune_456
