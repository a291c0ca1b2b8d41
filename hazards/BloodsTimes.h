#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Rigidbody2D;
}

namespace Kestrune_456 {

class RIP;

// A body piece stuck to a crushing surface: once the surfaces no longer hold it, it falls after
// its own random delay (a piece whose delay is a second or more stays where it stuck).
class BloodsTimes : public kestrune::engine::Component {
public:
    int Mask = 0;
    float times = 0;
    bool simulated = false;
    bool block = false;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> body2D;
    kestrune::engine::Ref<RIP> Rip_;

    void onEnable() override;
    void onFrame() override;

private:
    kestrune::engine::Sequence settleAfter(float seconds);
    bool looked_ = false;
    bool waiting_ = false;
};

} // namespace Kestrune_456
