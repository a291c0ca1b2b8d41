#pragma once
#include "engine/core/Component.h"

namespace kestrune::engine {

// Marks the rectangle a scripted drag pad works: while Input::pad(pad) is held, the user
// interface puts a pointer at this rectangle's centre (taken when the pad goes down) plus the
// pad's offset in pixels, so the pad's own pointer handlers see a finger there.
// Pad 0 is "pad1" of input scripts (the move pad), pad 1 is "pad2".
class PadTarget : public Component {
public:
    int pad = 0;
};

} // namespace kestrune::engine
