#include "engine/ui/PadTarget.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

KESTRUNE_COMPONENT(PadTarget, t) { t.field("pad", &PadTarget::pad); }

} // namespace kestrune::engine
