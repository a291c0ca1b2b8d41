/*
 * Hands the entering object to ZoneEnter, which raises farstMove on the linked mover for the tag
 * PalyerTrigger; an unset mover is skipped, and nothing here lowers the flag again.
 */
#include "mechanisms/TriggerForSingleMove.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/SingleMove.h"

namespace Kestrune_456 {

void TriggerForSingleMove::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }

void TriggerForSingleMove::ZoneEnter(kestrune::engine::Object& other) {
    if (!other.compareTag("PalyerTrigger")) return;
    if (SingleMove* mover = singleMove_.get()) mover->farstMove = true;
}

KESTRUNE_COMPONENT(TriggerForSingleMove, t) { KESTRUNE_FIELD(t, singleMove_); }

} // namespace Kestrune_456
