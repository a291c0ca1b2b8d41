#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

// Base of the path walkers: an ease that turns for good once near its peak, and a look-away rotation.
class ObjectMovements : public kestrune::engine::Component {
public:
    // Eases toward max while _changer is set and |corent| < |max| - 2; from then on (clearing
    // _changer) toward min.
    float ObjectRotation(float corent, float max, float min, float startSpeed, float andSpeed, bool& _changer) const;
    // Rotation about z whose +x axis points from target toward orgin.
    static kestrune::engine::Quaternion PointRotation(kestrune::engine::Vector2 orgin, kestrune::engine::Vector2 target);
};

} // namespace Kestrune_456
