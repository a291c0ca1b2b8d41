/*
 * Each entering collider tagged "Send" causes two independent effects: an unset killer, or a
 * bIgVehicle_ object without a BIgVehicle component, skips only its own effect and leaves the
 * other working.
 */
#include "mechanisms/SwingTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/SwingKiller.h"
#include "mechanisms/BIgVehicle.h"

namespace Kestrune_456 {

void SwingTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Send")) return;
    if (SwingKiller* killer = SwingKiller_.get()) killer->Trigg = true;
    if (auto* vehicle = bIgVehicle_ ? bIgVehicle_->getComponent<BIgVehicle>() : nullptr) vehicle->StopAll();
}

KESTRUNE_COMPONENT(SwingTrigger, t) {
    KESTRUNE_FIELD(t, SwingKiller_);
    KESTRUNE_FIELD(t, bIgVehicle_);
}

} // namespace Kestrune_456
