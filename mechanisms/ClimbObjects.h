#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// A hanging object that, once dropped, swings with a dying sine and settles.
class ClimbObjects : public kestrune::engine::Component {
public:
    bool Drop = false;
    bool reset = false;
    float Speed = 0.5f;
    float limit = 75.0f;
    float smoothStop = 0.2f;
    float startPosition = 0.0f;
    float suwing = 0.0f;
    float timer = 0.0f;

    void onEnable() override;
    void onPhysicsStep() override;
    bool usable() const { return valid_; }

private:
    void pose(float phase);
    bool ready_ = false;
    bool valid_ = true;
};

} // namespace Kestrune_456
