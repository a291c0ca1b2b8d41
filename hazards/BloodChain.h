#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// A chain of blood drops that hangs for a random while, then lets all of them fall.
class BloodChain : public kestrune::engine::Component {
public:
    float times = 0;
    bool Release = false;
    int childLenth = 0;
    bool oneFrame = false;

    void onEnable() override;
    void onFrame() override;

private:
    kestrune::engine::Sequence releaseAfter(float seconds);
    bool looked_ = false;
    bool waiting_ = false;
};

} // namespace Kestrune_456
