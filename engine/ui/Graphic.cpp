#include "engine/ui/Graphic.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

KESTRUNE_COMPONENT(Graphic, t) {
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace kestrune::engine
