#include "engine/render/Light2D.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

KESTRUNE_COMPONENT(Light2D, t) {
    t.field("intensity", &Light2D::intensity);
    t.field("outerRadius", &Light2D::outerRadius);
    t.field("color", &Light2D::color);
}

} // namespace kestrune::engine
