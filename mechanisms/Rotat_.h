#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// Spins its object about z at Speed degrees per second while _start is set.
class Rotat_ : public kestrune::engine::Component {
public:
    float Speed = 1.0f;
    bool _start = false;
    float smoothStart = 0.0f;

    void onStart() override;
    void onFrame() override;
};

} // namespace Kestrune_456
