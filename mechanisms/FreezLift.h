#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class ElevatorDubble;

// A stop zone: while a rope edge is inside it, its elevator stands (Revese).
class FreezLift : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<ElevatorDubble> elevatorDubble_;

    void ZoneEnter(kestrune::engine::Object& other);
    void ZoneExit(kestrune::engine::Object& other);
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    int inside_ = 0; // rope edges inside; several can overlap the zone at once
};

} // namespace Kestrune_456
