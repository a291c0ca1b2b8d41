#include "mechanisms/RotatGearWeelsSpeed.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(RotatGearWeelsSpeed, t) { t.field("WeelSpeed", &RotatGearWeelsSpeed::WeelSpeed); }

} // namespace Kestrune_456
