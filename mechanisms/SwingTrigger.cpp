#include "mechanisms/SwingTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "hazards/SwingKiller.h"

namespace Kestrune_456 {

void SwingTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Send")) return;
    if (SwingKiller* killer = SwingKiller_.get()) killer->Trigg = true;
    if (bIgVehicle_) kestrune::engine::PeerLink::call(bIgVehicle_.get(), PendingPeers::StopAll_of_BIgVehicle);
}

KESTRUNE_COMPONENT(SwingTrigger, t) {
    KESTRUNE_FIELD(t, SwingKiller_);
    KESTRUNE_FIELD(t, bIgVehicle_);
}

} // namespace Kestrune_456
