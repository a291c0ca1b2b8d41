/*
 * Sets gear angles from the object's straight-line distance to its onStart position, on physics
 * steps while ForLift is set.
 */
#include "mechanisms/RotetGearWeels.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void RotetGearWeels::onStart() { oldPosition = transform().position(); }

void RotetGearWeels::onPhysicsStep() {
    if (!ForLift) return;
    const float d = kestrune::engine::Vector3::Distance(transform().position(), oldPosition);
    // The angle is absolute: 0.5 units with WeelSpeed -1 give -45 degrees, and back at the start
    // the gears return to 0.
    for (const auto& w : Weels)
        if (w) w->transform().setEulerAngles({0.0f, 0.0f, d * 90.0f * w->WeelSpeed});
}

KESTRUNE_COMPONENT(RotetGearWeels, t) {
    KESTRUNE_FIELD(t, ForLift);
    KESTRUNE_FIELD(t, Weels);
    KESTRUNE_FIELD(t, oldPosition);
}

} // namespace Kestrune_456
