#pragma once
#include "engine/ui/PointerEventData.h"

namespace kestrune::engine {

// A component that takes onPointerUp events from the user interface. The event goes to the nearest
// object, from the one under the pointer up to its parents, with an active handler of this kind.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& event) = 0;
};

} // namespace kestrune::engine
