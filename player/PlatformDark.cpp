/*
 * Registers PlayerDarkValue as the one field of the PlatformDark component.
 */
#include "player/PlatformDark.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(PlatformDark, t) { KESTRUNE_FIELD(t, PlayerDarkValue); }

} // namespace Kestrune_456
