#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class Play_Boy;

// Demo-world stand-in for the title screen's hand-over: the boy's controller starts held (no
// step, no input) until the title releases it. Until the title screen is in the world, this
// releases the referenced boy on its first frame so the level section can be played.
class BoyRelease : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<Play_Boy> boy;

    void onFrame() override;

private:
    bool done_ = false;
};

} // namespace Kestrune_456
