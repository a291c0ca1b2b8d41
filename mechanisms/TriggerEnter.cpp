/*
 * Switches the ScorpionShaduls action flags when the tagged collider enters, with the partner
 * TriggerExit's flags choosing the change; without that partner nothing happens. Refresh puts the
 * zone flags back but leaves the action flags alone.
 */
#include "mechanisms/TriggerEnter.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "mechanisms/ScorpionShaduls.h"
#include "mechanisms/TriggerExit.h"

namespace Kestrune_456 {

void TriggerEnter::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("PalyerTrigger")) return;
    TriggerExit* exit = _triggerExit.get();
    ScorpionShaduls* stages = _scorpionShaduls.get();
    if (!exit) return;
    if (exit->EntrensScorpionTrigger) {
        if (stages) {
            stages->EntrensScorpionAction = false;
            stages->BlockScorpionAction = true;
        }
        // Set even when no ScorpionShaduls is linked.
        BlockScorpionTrigger = true;
    }
    // Not an else: if both partner flags are set, this runs last, so BlockScorpionAction ends
    // false and FallowScorpionAction true.
    if (exit->BlockScorpionTrigger && stages) {
        stages->BlockScorpionAction = false;
        stages->FallowScorpionAction = true;
    }
}

void TriggerEnter::Refresh() {
    if (TriggerExit* exit = _triggerExit.get()) {
        exit->EntrensScorpionTrigger = true;
        exit->BlockScorpionTrigger = false;
    }
    BlockScorpionTrigger = false;
}

KESTRUNE_COMPONENT(TriggerEnter, t) {
    KESTRUNE_FIELD(t, BlockScorpionTrigger);
    KESTRUNE_FIELD(t, _triggerExit);
    KESTRUNE_FIELD(t, _scorpionShaduls);
    t.method("Refresh", &TriggerEnter::Refresh);
}

} // namespace Kestrune_456
