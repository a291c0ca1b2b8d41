#include "hazards/BloodParts.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(BloodParts, t) {
    t.field("BodyBlaas", &BloodParts::BodyBlaas);
    t.field("BodyParts", &BloodParts::BodyParts);
}

} // namespace Kestrune_456
