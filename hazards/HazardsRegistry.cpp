#include "hazards/HazardsRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "hazards/BLOODS.h"
#include "hazards/BlassBloods.h"
#include "hazards/BloodChain.h"
#include "hazards/BloodParts.h"
#include "hazards/BloodsTimes.h"
#include "hazards/DEAD_Trigger.h"
#include "hazards/GetChakPoint.h"
#include "hazards/RIP.h"
#include "hazards/RefreshScript.h"

namespace Kestrune_456 {

void HazardsRegistry::add(kestrune::engine::ComponentRegistry& registry) {
    KESTRUNE_ADD_COMPONENT(registry, BLOODS);
    KESTRUNE_ADD_COMPONENT(registry, BlassBloods);
    KESTRUNE_ADD_COMPONENT(registry, BloodChain);
    KESTRUNE_ADD_COMPONENT(registry, BloodParts);
    KESTRUNE_ADD_COMPONENT(registry, BloodsTimes);
    KESTRUNE_ADD_COMPONENT(registry, DEAD_Trigger);
    KESTRUNE_ADD_COMPONENT(registry, GetChakPoint);
    KESTRUNE_ADD_COMPONENT(registry, RIP);
    KESTRUNE_ADD_COMPONENT(registry, RefreshScript);
}

} // namespace Kestrune_456
