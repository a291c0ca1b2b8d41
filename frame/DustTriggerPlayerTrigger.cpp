/*
 * Calls play on the listed particle systems at each entry of an object tagged "Player", with no
 * latch or delay between entries; empty references in the list are passed over.
 */
#include "frame/DustTriggerPlayerTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

using kestrune::engine::Object;
using kestrune::engine::ParticleSystem;

namespace Kestrune_456 {

void DustTriggerPlayerTrigger::zoneEnter(const Object& other) {
    if (other.tag() != "Player") return;
    for (auto& p : Particls)
        if (ParticleSystem* s = p.get()) s->play(true);
}

void DustTriggerPlayerTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) { zoneEnter(other.gameObject()); }

KESTRUNE_COMPONENT(DustTriggerPlayerTrigger, t) { KESTRUNE_FIELD(t, Particls); }

} // namespace Kestrune_456
