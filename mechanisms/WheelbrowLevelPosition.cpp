/*
 * Registers the marker's position and level; it has no behaviour of its own.
 */
#include "mechanisms/WheelbrowLevelPosition.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(WheelbrowLevelPosition, t) {
    KESTRUNE_FIELD(t, SetPosition);
    KESTRUNE_FIELD(t, Level);
}

} // namespace Kestrune_456
