#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// One floor of a multi-floor elevator: its index (given by the elevator) and whether the boy stands in
// its zone (that index while he does, 0 otherwise).
class ElevatorFloorAnaliser : public kestrune::engine::Component {
public:
    int Floor = 0;
    int PlayerInFloor = 0;

    void ZoneEnter(kestrune::engine::Object& other);
    void ZoneExit(kestrune::engine::Object& other);
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
