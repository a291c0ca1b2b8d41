/*
 * Turns the trigger events of one floor zone into a number that ElevatorDubble reads when it is
 * reset.
 */
#include "mechanisms/ElevatorFloorAnaliser.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void ElevatorFloorAnaliser::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }
void ElevatorFloorAnaliser::onTriggerExit(kestrune::engine::Collider2D& other) { ZoneExit(other.gameObject()); }

void ElevatorFloorAnaliser::ZoneEnter(kestrune::engine::Object& other) {
    if (other.compareTag("Player")) PlayerInFloor = Floor;
}

void ElevatorFloorAnaliser::ZoneExit(kestrune::engine::Object& other) {
    // Zero is also floor 0's own index, which works because the lift's reset falls back to floor 0
    // anyway.
    if (other.compareTag("Player")) PlayerInFloor = 0;
}

KESTRUNE_COMPONENT(ElevatorFloorAnaliser, t) {
    KESTRUNE_FIELD(t, Floor);
    KESTRUNE_FIELD(t, PlayerInFloor);
}

} // namespace Kestrune_456
