#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

// A cut-scene camera point: while MoveCamera is set it jumps to StartPosition once, then
// travels toward EndPosition at 5 units per second.
class SmoothMoveCamera : public kestrune::engine::Component {
public:
    bool MoveCamera = false;
    kestrune::engine::Vector3 StartPosition{};
    kestrune::engine::Vector3 EndPosition{};
    bool moveFrame = false;

    void onFrame() override;
};

} // namespace Kestrune_456
