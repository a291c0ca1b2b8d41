/*
 * Registers the two fields that Image and Text take over from Graphic.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

KESTRUNE_COMPONENT(Graphic, t) {
    KESTRUNE_FIELD(t, color);
    KESTRUNE_FIELD(t, raycastTarget);
}

} // namespace kestrune::engine
