/*
 * Passes the player components to a ComponentRegistry, one macro line per class. The registry
 * belongs to the caller and is filled in place; nothing is kept here between calls. Each
 * registered class has its own header included above, because the macro is given the class by
 * name, so a new component needs both an include and a line in add. The header only
 * forward-declares ComponentRegistry, which is why its full definition is included here.
 */
#include "player/PlayerRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/Arme.h"
#include "player/BlockLift.h"
#include "player/BodyHit.h"
#include "player/BodyTuochRAYS.h"
#include "player/CharectorSpritPosition.h"
#include "player/FaceRotat.h"
#include "player/FlipRaysClimbing.h"
#include "player/GetUpdateFrame.h"
#include "player/GravityChanger.h"
#include "player/Head.h"
#include "player/Head_Arme.h"
#include "player/IkMenagemant.h"
#include "player/InDarkTrigger.h"
#include "player/InObjectPointPosition.h"
#include "player/Joystick.h"
#include "player/LadderWallClimb.h"
#include "player/MovingPlatformStick.h"
#include "player/ObjectController.h"
#include "player/ObjectWightSpeed.h"
#include "player/PlatformDark.h"
#include "player/Play_Boy.h"
#include "player/pullingDoor.h"
#include "player/Raycast_BoxCollider.h"
#include "player/RayCastsClimb.h"
#include "player/RopePlatform.h"
#include "player/SlidDownPlayer.h"
#include "player/SwitchMove.h"
#include "player/SwitchTrigger.h"
#include "player/TriggersClimbing.h"
#include "player/VariableJoystick.h"

namespace Kestrune_456 {

// Both lists run in the same order, which makes a class that has an include but no registration
// line easy to spot. There is no branch and no duplicate check at this level, so a class written
// twice is handed over twice.
void PlayerRegistry::add(kestrune::engine::ComponentRegistry& registry) {
    KESTRUNE_ADD_COMPONENT(registry, Arme);
    KESTRUNE_ADD_COMPONENT(registry, BlockLift);
    KESTRUNE_ADD_COMPONENT(registry, BodyHit);
    KESTRUNE_ADD_COMPONENT(registry, BodyTuochRAYS);
    KESTRUNE_ADD_COMPONENT(registry, CharectorSpritPosition);
    KESTRUNE_ADD_COMPONENT(registry, FaceRotat);
    KESTRUNE_ADD_COMPONENT(registry, FlipRaysClimbing);
    KESTRUNE_ADD_COMPONENT(registry, GetUpdateFrame);
    KESTRUNE_ADD_COMPONENT(registry, GravityChanger);
    KESTRUNE_ADD_COMPONENT(registry, Head);
    KESTRUNE_ADD_COMPONENT(registry, Head_Arme);
    KESTRUNE_ADD_COMPONENT(registry, IkMenagemant);
    KESTRUNE_ADD_COMPONENT(registry, InDarkTrigger);
    KESTRUNE_ADD_COMPONENT(registry, InObjectPointPosition);
    KESTRUNE_ADD_COMPONENT(registry, Joystick);
    KESTRUNE_ADD_COMPONENT(registry, LadderWallClimb);
    KESTRUNE_ADD_COMPONENT(registry, MovingPlatformStick);
    KESTRUNE_ADD_COMPONENT(registry, ObjectController);
    KESTRUNE_ADD_COMPONENT(registry, ObjectWightSpeed);
    KESTRUNE_ADD_COMPONENT(registry, PlatformDark);
    KESTRUNE_ADD_COMPONENT(registry, Play_Boy);
    KESTRUNE_ADD_COMPONENT(registry, pullingDoor);
    KESTRUNE_ADD_COMPONENT(registry, Raycast_BoxCollider);
    // RayCastsClimb names FlipRaysClimbing as its base in its own field list; that base is
    // registered further up.
    KESTRUNE_ADD_COMPONENT(registry, RayCastsClimb);
    KESTRUNE_ADD_COMPONENT(registry, RopePlatform);
    KESTRUNE_ADD_COMPONENT(registry, SlidDownPlayer);
    KESTRUNE_ADD_COMPONENT(registry, SwitchMove);
    KESTRUNE_ADD_COMPONENT(registry, SwitchTrigger);
    KESTRUNE_ADD_COMPONENT(registry, TriggersClimbing);
    KESTRUNE_ADD_COMPONENT(registry, VariableJoystick);
}

} // namespace Kestrune_456

