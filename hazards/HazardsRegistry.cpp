/*
 * Hands the component classes of the hazards folder to the engine's registry in a single static
 * call. The class keeps no state of its own: what add does depends only on the registry passed in,
 * which the caller owns. The class headers are included here because the macro is given the class
 * names themselves, so a component needs both its include and its line in add.
 */
#include "hazards/HazardsRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "hazards/BLOODS.h"
#include "hazards/BlassBloods.h"
#include "hazards/BloodChain.h"
#include "hazards/BloodParts.h"
#include "hazards/BloodsTimes.h"
#include "hazards/CameraLook.h"
#include "hazards/CloseTome.h"
#include "hazards/DEAD_Trigger.h"
#include "hazards/EnemyGoingToSleep.h"
#include "hazards/FinalBattle.h"
#include "hazards/GetChakPoint.h"
#include "hazards/GiveHandParticle.h"
#include "hazards/GrundTriggerSwitch.h"
#include "hazards/HandGiveParticleTreval.h"
#include "hazards/ImageParticle.h"
#include "hazards/KillingArrows_.h"
#include "hazards/LastCebin.h"
#include "hazards/PlayerAttackAnimation.h"
#include "hazards/Queen.h"
#include "hazards/QueenGiveHand.h"
#include "hazards/QueenShild.h"
#include "hazards/RIP.h"
#include "hazards/RefreshScript.h"
#include "hazards/ScopionArmeAttack.h"
#include "hazards/Scorpian.h"
#include "hazards/ScorpianHand.h"
#include "hazards/SoleTransfar.h"
#include "hazards/Sunset.h"
#include "hazards/SwingKiller.h"
#include "hazards/TriggerForPlayer.h"
#include "hazards/triggeringForScorpian.h"

namespace Kestrune_456 {

// The registry comes in by reference, so there is no null case to handle, and nothing here keeps
// hold of it after the call.
void HazardsRegistry::add(kestrune::engine::ComponentRegistry& registry) {
    // The lines follow plain character order, in which capitals sort before small letters: BLOODS
    // stands before BlassBloods, and RIP before RefreshScript. Keeping to that order makes a
    // missing or doubled entry easy to spot against the include list.
    KESTRUNE_ADD_COMPONENT(registry, BLOODS);
    KESTRUNE_ADD_COMPONENT(registry, BlassBloods);
    KESTRUNE_ADD_COMPONENT(registry, BloodChain);
    KESTRUNE_ADD_COMPONENT(registry, BloodParts);
    KESTRUNE_ADD_COMPONENT(registry, BloodsTimes);
    KESTRUNE_ADD_COMPONENT(registry, CameraLook);
    KESTRUNE_ADD_COMPONENT(registry, CloseTome);
    KESTRUNE_ADD_COMPONENT(registry, DEAD_Trigger);
    KESTRUNE_ADD_COMPONENT(registry, EnemyGoingToSleep);
    KESTRUNE_ADD_COMPONENT(registry, FinalBattle);
    KESTRUNE_ADD_COMPONENT(registry, GetChakPoint);
    KESTRUNE_ADD_COMPONENT(registry, GiveHandParticle);
    KESTRUNE_ADD_COMPONENT(registry, GrundTriggerSwitch);
    KESTRUNE_ADD_COMPONENT(registry, HandGiveParticleTreval);
    KESTRUNE_ADD_COMPONENT(registry, ImageParticle);
    // The trailing underscore is part of the class name; the macro argument has to match the
    // declared name exactly.
    KESTRUNE_ADD_COMPONENT(registry, KillingArrows_);
    KESTRUNE_ADD_COMPONENT(registry, LastCebin);
    KESTRUNE_ADD_COMPONENT(registry, PlayerAttackAnimation);
    KESTRUNE_ADD_COMPONENT(registry, Queen);
    KESTRUNE_ADD_COMPONENT(registry, QueenGiveHand);
    KESTRUNE_ADD_COMPONENT(registry, QueenShild);
    KESTRUNE_ADD_COMPONENT(registry, RIP);
    KESTRUNE_ADD_COMPONENT(registry, RefreshScript);
    KESTRUNE_ADD_COMPONENT(registry, ScopionArmeAttack);
    KESTRUNE_ADD_COMPONENT(registry, Scorpian);
    KESTRUNE_ADD_COMPONENT(registry, ScorpianHand);
    KESTRUNE_ADD_COMPONENT(registry, SoleTransfar);
    KESTRUNE_ADD_COMPONENT(registry, Sunset);
    KESTRUNE_ADD_COMPONENT(registry, SwingKiller);
    KESTRUNE_ADD_COMPONENT(registry, TriggerForPlayer);
    // This name starts with a small letter, which is why it comes last.
    KESTRUNE_ADD_COMPONENT(registry, triggeringForScorpian);
}

} // namespace Kestrune_456
