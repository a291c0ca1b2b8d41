#include "mechanisms/GEAR_TYPE.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(GEAR_TYPE, t) { t.field("Info_time", &GEAR_TYPE::Info_time); }

} // namespace Kestrune_456
