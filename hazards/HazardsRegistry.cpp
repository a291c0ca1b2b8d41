#include "hazards/HazardsRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "hazards/BLOODS.h"
#include "hazards/BlassBloods.h"
#include "hazards/BloodChain.h"
#include "hazards/BloodParts.h"
#include "hazards/BloodsTimes.h"
#include "hazards/DEAD_Trigger.h"
#include "hazards/GetChakPoint.h"
#include "hazards/GrundTriggerSwitch.h"
#include "hazards/KillingArrows_.h"
#include "hazards/RIP.h"
#include "hazards/RefreshScript.h"
#include "hazards/ScopionArmeAttack.h"
#include "hazards/Scorpian.h"
#include "hazards/ScorpianHand.h"
#include "hazards/SwingKiller.h"
#include "hazards/TriggerForPlayer.h"
#include "hazards/triggeringForScorpian.h"

namespace Kestrune_456 {

void HazardsRegistry::add(kestrune::engine::ComponentRegistry& registry) {
    KESTRUNE_ADD_COMPONENT(registry, BLOODS);
    KESTRUNE_ADD_COMPONENT(registry, BlassBloods);
    KESTRUNE_ADD_COMPONENT(registry, BloodChain);
    KESTRUNE_ADD_COMPONENT(registry, BloodParts);
    KESTRUNE_ADD_COMPONENT(registry, BloodsTimes);
    KESTRUNE_ADD_COMPONENT(registry, DEAD_Trigger);
    KESTRUNE_ADD_COMPONENT(registry, GetChakPoint);
    KESTRUNE_ADD_COMPONENT(registry, GrundTriggerSwitch);
    KESTRUNE_ADD_COMPONENT(registry, KillingArrows_);
    KESTRUNE_ADD_COMPONENT(registry, RIP);
    KESTRUNE_ADD_COMPONENT(registry, RefreshScript);
    KESTRUNE_ADD_COMPONENT(registry, ScopionArmeAttack);
    KESTRUNE_ADD_COMPONENT(registry, Scorpian);
    KESTRUNE_ADD_COMPONENT(registry, ScorpianHand);
    KESTRUNE_ADD_COMPONENT(registry, SwingKiller);
    KESTRUNE_ADD_COMPONENT(registry, TriggerForPlayer);
    KESTRUNE_ADD_COMPONENT(registry, triggeringForScorpian);
}

} // namespace Kestrune_456
