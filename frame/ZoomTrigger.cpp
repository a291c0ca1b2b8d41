#include "frame/ZoomTrigger.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(ZoomTrigger, t) { t.field("ZoomFocusSize", &ZoomTrigger::ZoomFocusSize); }

} // namespace Kestrune_456
