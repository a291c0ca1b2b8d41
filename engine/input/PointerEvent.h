#pragma once
#include "engine/input/PointerPosition.h"

namespace kestrune::engine {

enum class PointerPhase { Down, Move, Up };

// One pointer change. The mouse is id 0; touch fingers get further ids.
struct PointerEvent {
    int id = 0;
    PointerPosition position;
    PointerPhase phase = PointerPhase::Down;
};

} // namespace kestrune::engine
