#pragma once
#include "engine/ui/PointerEventData.h"

namespace kestrune::engine {

// A component that takes onDrag events from the user interface. The event goes to the nearest
// object, from the one under the pointer up to its parents, with an active handler of this kind.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& event) = 0;
};

} // namespace kestrune::engine
