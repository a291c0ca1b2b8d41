/*
 * Tells the sound hub when the sensor is inside this zone, and where the zone lies. The distance
 * is horizontal and is measured here only on entry.
 */
#include "frame/DustFallingSoundVolume.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/Camera_Zoom.h"

namespace Kestrune_456 {

void DustFallingSoundVolume::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (inside || !other.gameObject().compareTag(kSensorTag)) return;
    Camera_Zoom* hub = Camera_Zoom::For(*this);
    if (!hub) return;
    // Set only once a hub is found, so an entry without one leaves the zone ready to try again.
    // While it is set, further sensor entries are ignored.
    inside = true;
    const float x = transform().position().x;
    hub->dustFallingPos = x;
    hub->dustFallingVolume = std::fabs(x - hub->transform().position().x);
    hub->DustFalling = true;
}

void DustFallingSoundVolume::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (!inside || !other.gameObject().compareTag(kSensorTag)) return;
    inside = false;
    if (Camera_Zoom* hub = Camera_Zoom::For(*this)) hub->DustFalling = false;
}

KESTRUNE_COMPONENT(DustFallingSoundVolume, t) { KESTRUNE_FIELD(t, inside); }

} // namespace Kestrune_456
