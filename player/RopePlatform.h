#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Transform;
}

namespace Kestrune_456 {

// A rope bridge drawn from its rope points: each frame the two ropes sit at their points and the
// deck lies between its two end points, turned to the slope between them.
class RopePlatform : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> Rope1, Rope2, PointRope1, PointRope2, PointBridg1,
        PointBridg2, brige;

    void onFrame() override;
    // The deck's z angle for the line from b to a, folded into -90..90 degrees.
    static float DeckAngle(float ax, float ay, float bx, float by);
};

} // namespace Kestrune_456
