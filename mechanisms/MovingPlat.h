#pragma once
#include "engine/math/Vector3.h"
#include "player/Raycast_BoxCollider.h"

namespace Kestrune_456 {

// A moving platform that carries what stands on it (or hangs under it) by casting its vertical rays
// along its own motion each rendered frame and moving every body they hit with it.
class MovingPlat : public Raycast_BoxCollider {
public:
    kestrune::engine::Vector3 oldPosition{};

    void MoveOassanger(kestrune::engine::Vector3 velocity);

    void onStart() override;
    void onFrame() override;
};

} // namespace Kestrune_456
