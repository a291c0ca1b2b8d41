/*
 * Counts contacts that arrive while the boy's BrokeGroundHit flag is up, and triggers the rope
 * once there are enough.
 */
#include "mechanisms/HookTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "mechanisms/Rops_D.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

void HookTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (!playar) playar = other.gameObject().getComponentInParent<Play_Boy>();
    Play_Boy* boy = playar.get();
    if (!boy || !boy->BrokeGroundHit) return;
    ++ropeBrokenHits;
    // Five landings leave the rope alone; the sixth sets its_Trigger.
    if (ropeBrokenHits > 5)
        if (Rops_D* r = Rope.get()) r->its_Trigger = true;
    // Using up the flag keeps one landing from being counted again on the next contact.
    boy->BrokeGroundHit = false;
}

KESTRUNE_COMPONENT(HookTrigger, t) {
    KESTRUNE_STATE(t, ropeBrokenHits);
    KESTRUNE_FIELD(t, Rope);
}

} // namespace Kestrune_456
