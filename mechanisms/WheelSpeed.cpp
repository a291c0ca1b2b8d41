#include "mechanisms/WheelSpeed.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(WheelSpeed, t) { t.field("Speed", &WheelSpeed::Speed); }

} // namespace Kestrune_456
