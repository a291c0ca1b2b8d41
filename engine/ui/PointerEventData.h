#pragma once
#include "engine/math/Vector2.h"

namespace kestrune::engine {

// One pointer event as the user interface hands it to handlers. Positions are screen pixels,
// origin bottom-left, y up. The mouse is pointer 0, fingers count from 1, scripted pads are 100+.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;         // since the last event of this pointer
    Vector2 pressPosition; // where it went down
};

} // namespace kestrune::engine
