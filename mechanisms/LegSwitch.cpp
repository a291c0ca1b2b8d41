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
    rotater += (target - rotater) * kestrune::engine::Mathf::Clamp01(speed * time().deltaTime());
    auto e = transform().eulerAngles();
    e.z = rotater;
    transform().setEulerAngles(e);
}

KESTRUNE_COMPONENT(LegSwitch, t) {
    t.field("curentRotation", &LegSwitch::curentRotation);
    t.field("speed", &LegSwitch::speed);
    t.field("rotat", &LegSwitch::rotat);
    t.field("rotation", &LegSwitch::rotation);
    t.field("rotater", &LegSwitch::rotater);
}

} // namespace Kestrune_456
