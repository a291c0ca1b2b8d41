/*
 * Registers the material's colour as a field of the component.
 */
#include "engine/render/Material.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

KESTRUNE_COMPONENT(Material, t) { KESTRUNE_FIELD(t, color); }

} // namespace kestrune::engine
