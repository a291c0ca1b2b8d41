/*
 * Registers the pad number that UiSystem compares with the pad pressed.
 */
#include "engine/ui/PadTarget.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

KESTRUNE_COMPONENT(PadTarget, t) { KESTRUNE_FIELD(t, pad); }

} // namespace kestrune::engine
