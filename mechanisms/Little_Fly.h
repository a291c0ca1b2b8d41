#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

// One fly of a swarm: it darts to random goals around the swarm.
class Little_Fly : public kestrune::engine::Component {
public:
    kestrune::engine::Vector2 NextPosition{};
    bool newPos = false;
    kestrune::engine::Vector2 ref_Itam{};

    // One step; the area is the half extent around the swarm (the fly's parent) where goals are drawn.
    void UpdateFly(kestrune::engine::Vector2 flyAara_);
};

} // namespace Kestrune_456
