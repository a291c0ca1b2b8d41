/*
 * Registers the light's intensity, outer radius and colour as fields of the component.
 */
#include "engine/render/Light2D.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

KESTRUNE_COMPONENT(Light2D, t) {
    KESTRUNE_FIELD(t, intensity);
    KESTRUNE_FIELD(t, outerRadius);
    KESTRUNE_FIELD(t, color);
}

} // namespace kestrune::engine
