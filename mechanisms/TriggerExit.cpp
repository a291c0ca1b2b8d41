/*
 * Copies the block flag of a linked TriggerEnter into this component when the player's trigger
 * enters the zone.
 */
#include "mechanisms/TriggerExit.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "mechanisms/TriggerEnter.h"

namespace Kestrune_456 {

void TriggerExit::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("PalyerTrigger")) return;
    // The copy only goes from false to true: a later entry with the partner's flag off leaves it
    // set, and an empty reference changes nothing.
    if (TriggerEnter* e = _triggerEnter.get())
        if (e->BlockScorpionTrigger) BlockScorpionTrigger = true;
}

KESTRUNE_COMPONENT(TriggerExit, t) {
    KESTRUNE_FIELD(t, EntrensScorpionTrigger);
    KESTRUNE_FIELD(t, BlockScorpionTrigger);
    KESTRUNE_FIELD(t, _triggerEnter);
}

} // namespace Kestrune_456
