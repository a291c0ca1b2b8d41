/*
 * Latches BrockTheline when an object with the wanted tag enters; LineRenderRope reads the flag at
 * each step and clears it in ResetRope.
 */
#include "mechanisms/LineRendarTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void LineRendarTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }

void LineRendarTrigger::ZoneEnter(kestrune::engine::Object& other) {
    // An empty TagName matches nothing, so such a zone never cuts.
    if (!TagName.empty() && other.compareTag(TagName)) BrockTheline = true;
}

KESTRUNE_COMPONENT(LineRendarTrigger, t) {
    KESTRUNE_FIELD(t, BrockTheline);
    KESTRUNE_FIELD(t, TagName);
}

} // namespace Kestrune_456
