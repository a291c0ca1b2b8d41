/*
 * Captures the world pose at start and writes it back on request with z set to 0, so a start at
 * (3, 2, 5) comes back as (3, 2, 0).
 */
#include "mechanisms/SetPositionRotation.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void SetPositionRotation::onStart() {
    positoin = transform().position();
    rotation = transform().rotation();
}

void SetPositionRotation::ResetTransform() {
    transform().setPositionAndRotation({positoin.x, positoin.y, 0.0f}, rotation);
}

KESTRUNE_COMPONENT(SetPositionRotation, t) {
    KESTRUNE_FIELD(t, positoin);
    t.method("ResetTransform", &SetPositionRotation::ResetTransform);
}

} // namespace Kestrune_456
