/*
 * Passes the boy's presence in a claw zone on to the scorpion that owns it. onStart finds the
 * Scorpian by climbing the parent chain, and the trigger callbacks switch its
 * nailMovementAnimation on and off. Without a Scorpian they do nothing.
 */
#include "mechanisms/ScopionHand.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "hazards/Scorpian.h"

namespace Kestrune_456 {

void ScopionHand::onStart() {
    // The claw zone sits five levels inside the scorpion's rig.
    const kestrune::engine::Transform* t = &transform();
    // The climb stops at null when there are fewer than five parents. A parantScopion bound from
    // the scene is then kept; a full climb replaces it with whatever the lookup finds.
    for (int i = 0; i < 5 && t; ++i) t = t->parent();
    if (t) parantScopion = t->gameObject().getComponent<Scorpian>();
    if (!parantScopion)
        kestrune::engine::Log::warningOnce("ScopionHand " + gameObject().name(),
                                           "ScopionHand on '" + gameObject().name() +
                                               "': no Scorpian five levels up; the claws do not snap here");
}

void ScopionHand::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (Scorpian* s = parantScopion.get())
        if (other.gameObject().compareTag("PalyerTrigger")) s->nailMovementAnimation = true;
}

void ScopionHand::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (Scorpian* s = parantScopion.get())
        if (other.gameObject().compareTag("PalyerTrigger")) s->nailMovementAnimation = false;
}

KESTRUNE_COMPONENT(ScopionHand, t) { KESTRUNE_FIELD(t, parantScopion); }

} // namespace Kestrune_456
