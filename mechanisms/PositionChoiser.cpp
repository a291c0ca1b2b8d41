/*
 * Sets the object's local position from a 2D point, with z forced to 0, together with its local
 * Euler angles.
 */
#include "mechanisms/PositionChoiser.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void PositionChoiser::SetPosition(kestrune::engine::Vector2 postion, kestrune::engine::Vector3 rotation) {
    transform().setLocalPosition({postion.x, postion.y, 0.0f});
    transform().setLocalEulerAngles(rotation);
}

KESTRUNE_COMPONENT(PositionChoiser, t) {}

} // namespace Kestrune_456
