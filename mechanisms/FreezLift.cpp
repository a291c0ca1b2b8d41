/*
 * Counts the rope edges inside a trigger zone and keeps Revese set on the linked lift while that
 * count is above zero. The trigger callbacks just pass the object on to ZoneEnter() and
 * ZoneExit().
 */
#include "mechanisms/FreezLift.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/ElevatorDubble.h"

namespace Kestrune_456 {

void FreezLift::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }
void FreezLift::onTriggerExit(kestrune::engine::Collider2D& other) { ZoneExit(other.gameObject()); }

void FreezLift::ZoneEnter(kestrune::engine::Object& other) {
    if (!other.compareTag("Rope Edge")) return;
    ++inside_;
    if (ElevatorDubble* lift = elevatorDubble_.get()) lift->Revese = true;
}

void FreezLift::ZoneExit(kestrune::engine::Object& other) {
    if (!other.compareTag("Rope Edge")) return;
    if (inside_ > 0) --inside_;
    // With two edges inside, the first exit takes the count from 2 to 1 and the lift stays held;
    // the second releases it.
    if (inside_ == 0)
        if (ElevatorDubble* lift = elevatorDubble_.get()) lift->Revese = false;
}

KESTRUNE_COMPONENT(FreezLift, t) { KESTRUNE_FIELD(t, elevatorDubble_); }

} // namespace Kestrune_456
