/*
 * Registers GEAR_TYPE and binds its one field, Info_time.
 */
#include "mechanisms/GEAR_TYPE.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(GEAR_TYPE, t) { KESTRUNE_FIELD(t, Info_time); }

} // namespace Kestrune_456
