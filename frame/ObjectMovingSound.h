#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// A follower of its own x (or y) at `Speed` units per second: while it lags the object by more than
// 0.005 the object is moving, and the hub's wood-slide (`Wood`) or little-stone (`Stone`) loop sounds.
class ObjectMovingSound : public kestrune::engine::Component {
public:
    float Speed = 1;
    bool YPositionMoveSound = false;
    bool Wood = false;
    bool Stone = false;
    float followPosition = 0;
    bool moving = false;

    void onStart() override;
    void onPhysicsStep() override;

private:
    float own() const;
    void setChannel(bool on);
};

} // namespace Kestrune_456
