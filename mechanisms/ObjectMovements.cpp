/*
 * Two helpers that keep no state of their own: an ease whose phase lives in the caller's flag, and
 * a rotation taken from two points.
 */
#include "mechanisms/ObjectMovements.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::Mathf;

float ObjectMovements::ObjectRotation(float corent, float max, float min, float startSpeed, float andSpeed,
                                      bool& _changer) const {
    const float dt = time().deltaTime();
    // Each call covers a fraction of the remaining way: from 20 toward 30 with dt 0.02 and
    // startSpeed 5 it returns 21. At 28 the flag clears and min becomes the goal.
    if (_changer && std::fabs(corent) < std::fabs(max) - 2.0f)
        return corent + (max - corent) * Mathf::Clamp01(dt * startSpeed);
    _changer = false;
    return corent + (min - corent) * Mathf::Clamp01(dt * andSpeed);
}

kestrune::engine::Quaternion ObjectMovements::PointRotation(kestrune::engine::Vector2 orgin,
                                                            kestrune::engine::Vector2 target) {
    const float deg = std::atan2(orgin.y - target.y, orgin.x - target.x) * Mathf::Rad2Deg;
    return kestrune::engine::Quaternion::Euler(0.0f, 0.0f, deg);
}

KESTRUNE_COMPONENT(ObjectMovements, t) {}

} // namespace Kestrune_456
