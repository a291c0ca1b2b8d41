#pragma once
#include "engine/ui/PointerEventData.h"

namespace kestrune::engine {

// A component that takes onPointerClick events from the user interface. The event goes to the nearest
// object, from the one under the pointer up to its parents, with an active handler of this kind.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& event) = 0;
};

} // namespace kestrune::engine
