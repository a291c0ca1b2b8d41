/*
 * Passes contacts on as flags in RIP: a "Dead" zone holds EnableBodyTuochRAYS up between enter and
 * exit, while DeadBody is only ever raised here. Without a linked RIP the contacts and Dead do
 * nothing.
 */
#include "player/BodyHit.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RIP.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(BodyHit, t) {
    KESTRUNE_FIELD(t, RIP_);
    KESTRUNE_FIELD(t, unlockValue);
    t.method("Dead", &BodyHit::Dead);
}

void BodyHit::Dead() {
    if (RIP_) RIP_->DeadBody = true;
}

void BodyHit::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!RIP_) return;
    if (other.gameObject().compareTag("Dead")) RIP_->EnableBodyTuochRAYS = true;
    if (other.gameObject().compareTag("Dead Zone For Box")) RIP_->DeadBody = true;
}

void BodyHit::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (RIP_ && other.gameObject().compareTag("Dead")) RIP_->EnableBodyTuochRAYS = false;
}

} // namespace Kestrune_456
