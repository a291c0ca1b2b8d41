#include "player/PlatformDark.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(PlatformDark, t) { t.field("PlayerDarkValue", &PlatformDark::PlayerDarkValue); }

} // namespace Kestrune_456
