#pragma once
#include "engine/ui/PointerEventData.h"

namespace kestrune::engine {

// A component that takes onPointerDown events from the user interface. The event goes to the nearest
// object, from the one under the pointer up to its parents, with an active handler of this kind.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& event) = 0;
};

} // namespace kestrune::engine
