/*
 * Registers ZoomTrigger with the component registry, with ZoomFocusSize as its one field.
 */
#include "frame/ZoomTrigger.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(ZoomTrigger, t) { KESTRUNE_FIELD(t, ZoomFocusSize); }

} // namespace Kestrune_456
