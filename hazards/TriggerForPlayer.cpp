/*
 * Clears EndRopeJoint on the linked rope when a collider with one of two tags enters. Other tags
 * are ignored, and with ropeBeat unset the entry does nothing.
 */
#include "hazards/TriggerForPlayer.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "mechanisms/Rops_D.h"

namespace Kestrune_456 {

void TriggerForPlayer::onTriggerEnter(kestrune::engine::Collider2D& other) {
    const auto& o = other.gameObject();
    if (!o.compareTag("PalyerTrigger") && !o.compareTag("BoxObject")) return;
    if (Rops_D* rope = ropeBeat.get()) rope->EndRopeJoint = false;
}

KESTRUNE_COMPONENT(TriggerForPlayer, t) { KESTRUNE_FIELD(t, ropeBeat); }

} // namespace Kestrune_456
