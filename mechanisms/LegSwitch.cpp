/*
 * Eases the object's z angle toward one of two angles, chosen by a flag that the trigger events of
 * the object tagged Player raise and lower.
 */
#include "mechanisms/LegSwitch.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void LegSwitch::onStart() { rotation = rotater = transform().eulerAngles().z; }

void LegSwitch::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }

void LegSwitch::onTriggerExit(kestrune::engine::Collider2D& other) { ZoneExit(other.gameObject()); }

void LegSwitch::ZoneEnter(kestrune::engine::Object& other) {
    if (other.compareTag("Player")) rotat = true;
}

void LegSwitch::ZoneExit(kestrune::engine::Object& other) {
    if (other.compareTag("Player")) rotat = false;
}

void LegSwitch::onFrame() {
    const float target = rotat ? curentRotation : rotation;
    // Covers a share of the remaining angle, so it slows near the target: from 0 to 20 with speed
    // 1 and frames of 0.1 it goes to 2, then 3.8. The clamp prevents overshoot on long frames. The
    // difference is plain, so 350 to 10 turns back through 340 degrees.
    rotater += (target - rotater) * kestrune::engine::Mathf::Clamp01(speed * time().deltaTime());
    auto e = transform().eulerAngles();
    e.z = rotater;
    transform().setEulerAngles(e);
}

KESTRUNE_COMPONENT(LegSwitch, t) {
    KESTRUNE_FIELD(t, curentRotation);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, rotat);
    KESTRUNE_FIELD(t, rotation);
    KESTRUNE_FIELD(t, rotater);
}

} // namespace Kestrune_456
