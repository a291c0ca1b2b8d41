#include "mechanisms/RotatGearWeelsSpeed.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_REGISTER_COMPONENT(RotatGearWeelsSpeed, t) { t.field("WeelSpeed", &RotatGearWeelsSpeed::WeelSpeed); }

} // namespace Kestrune_456
