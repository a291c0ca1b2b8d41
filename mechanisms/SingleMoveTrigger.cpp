/*
 * Sets drop on the linked mover when a PalyerTrigger collider leaves, which lets SingleMove apply
 * its slidPlayerEnafe factor before the last unit of travel; setting Work turns this off.
 */
#include "mechanisms/SingleMoveTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/SingleMove.h"

namespace Kestrune_456 {

void SingleMoveTrigger::onTriggerExit(kestrune::engine::Collider2D& other) { ZoneExit(other.gameObject()); }

void SingleMoveTrigger::ZoneExit(kestrune::engine::Object& other) {
    if (Work || !other.compareTag("PalyerTrigger")) return;
    if (SingleMove* mover = SingleMove_.get()) mover->drop = true;
}

KESTRUNE_COMPONENT(SingleMoveTrigger, t) {
    KESTRUNE_FIELD(t, SingleMove_);
    KESTRUNE_FIELD(t, Work);
}

} // namespace Kestrune_456
