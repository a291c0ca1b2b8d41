/*
 * Registers the component and binds WeelSpeed; no per-frame work happens here.
 */
#include "mechanisms/RotatGearWeelsSpeed.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(RotatGearWeelsSpeed, t) { KESTRUNE_FIELD(t, WeelSpeed); }

} // namespace Kestrune_456
