#include "engine/render/Material.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

KESTRUNE_COMPONENT(Material, t) { t.field("color", &Material::color); }

} // namespace kestrune::engine
