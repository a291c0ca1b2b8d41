/*
 * Counts entries of objects tagged "Send" and raises a body's gravity scale at the second, until
 * ResetValue lowers it. Entries come through onTriggerEnter or a direct call to ZoneEnter; that
 * method and ResetValue run the one-time setup themselves, so neither depends on onStart having
 * run.
 */
#include "mechanisms/TriggerForLordDoor.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/ResetOrder.h"

namespace Kestrune_456 {

void TriggerForLordDoor::onStart() { firstEnable(); }

void TriggerForLordDoor::firstEnable() {
    if (ready_) return;
    ready_ = true;
    kestrune::engine::Transform* parent = transform().parent();
    // A body already assigned to RB wins; the parent's is only the fallback.
    if (!RB && parent) RB = parent->gameObject().getComponent<kestrune::engine::Rigidbody2D>();
    if (!RB)
        kestrune::engine::Log::warning("TriggerForLordDoor on '" + gameObject().name() +
                                       "': its parent has no Rigidbody2D; please add one. The sand weighs nothing");
}

void TriggerForLordDoor::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }

void TriggerForLordDoor::ZoneEnter(kestrune::engine::Object& other) {
    firstEnable();
    // Counting stops at 2, so changer goes 0, 1, 2 and a third entry does nothing until a reset.
    if (changer > 1 || !other.compareTag("Send")) return;
    ++changer;
    if (changer == 2)
        if (auto* body = RB.get()) body->setGravityScale(3.0f);
}

void TriggerForLordDoor::ResetValue() {
    firstEnable();
    // The scale returns to a fixed 1.5, not to a value saved from the body at the start.
    if (auto* body = RB.get()) body->setGravityScale(1.5f);
    changer = 0;
}

KESTRUNE_COMPONENT(TriggerForLordDoor, t) {
    KESTRUNE_RESET_ORDER(TriggerForLordDoor);
    KESTRUNE_FIELD(t, changer);
    KESTRUNE_FIELD(t, RB);
    t.method("ResetValue", &TriggerForLordDoor::ResetValue);
}

} // namespace Kestrune_456
