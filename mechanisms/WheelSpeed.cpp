/*
 * Registers the wheel's Speed field; there is no behaviour here.
 */
#include "mechanisms/WheelSpeed.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(WheelSpeed, t) { KESTRUNE_FIELD(t, Speed); }

} // namespace Kestrune_456
