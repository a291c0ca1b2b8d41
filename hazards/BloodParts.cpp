/*
 * Registers BloodParts and its two fields; it has no behaviour of its own.
 */
#include "hazards/BloodParts.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(BloodParts, t) {
    KESTRUNE_FIELD(t, BodyBlaas);
    KESTRUNE_FIELD(t, BodyParts);
}

} // namespace Kestrune_456
