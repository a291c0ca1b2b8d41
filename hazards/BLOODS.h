#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// A blood drop that hangs for a random while, then falls on its own.
class BLOODS : public kestrune::engine::Component {
public:
    bool Release = false;
    float times = 0;

    void onEnable() override;
    void onFrame() override;

private:
    kestrune::engine::Sequence releaseAfter(float seconds);
    bool looked_ = false;
    bool waiting_ = false;
    bool released_ = false;
};

} // namespace Kestrune_456
