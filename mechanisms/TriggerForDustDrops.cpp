#include "mechanisms/TriggerForDustDrops.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"

namespace Kestrune_456 {

void TriggerForDustDrops::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Particles Trigger")) return;
    kestrune::engine::PeerLink::call(&other.gameObject(), PendingPeers::ParticleOparetor_of_TriggerForRoller, 1.0);
}

KESTRUNE_COMPONENT(TriggerForDustDrops, t) { (void)t; }

} // namespace Kestrune_456
