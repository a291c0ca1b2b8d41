/*
 * Calls Dead() on the BodyHit of the very object that entered, if it carries the boy's trigger
 * tag; anything else is ignored.
 */
#include "hazards/DEAD_Trigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/BodyHit.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(DEAD_Trigger, t) {}

void DEAD_Trigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("PalyerTrigger")) return;
    if (auto* hit = other.gameObject().getComponent<BodyHit>()) hit->Dead();
}

} // namespace Kestrune_456
