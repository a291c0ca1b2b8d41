#include "mechanisms/MechanismsRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/DropDoor.h"
#include "mechanisms/ElevatorDubble.h"
#include "mechanisms/ElevatorFloorAnaliser.h"
#include "mechanisms/Elevetor.h"
#include "mechanisms/FreezLift.h"
#include "mechanisms/GEAR_TYPE.h"
#include "mechanisms/GearRotat.h"
#include "mechanisms/GearSwitchRotatThisObjectRotat.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/GeatOpenByWeight.h"
#include "mechanisms/LegSwitch.h"
#include "mechanisms/LineRendarTrigger.h"
#include "mechanisms/LineRenderRope.h"
#include "mechanisms/LineRenderRopeWaves.h"
#include "mechanisms/MoveThings.h"
#include "mechanisms/MoveUpWheel.h"
#include "mechanisms/ObjectMovements.h"
#include "mechanisms/PushPlatform.h"
#include "mechanisms/RefreshPlatform.h"
#include "mechanisms/ReliseBlokeBox.h"
#include "mechanisms/RigetbodyTrigger.h"
#include "mechanisms/RotatGearWeelsSpeed.h"
#include "mechanisms/Rotat_.h"
#include "mechanisms/RotatingWheels.h"
#include "mechanisms/RotetGearWeels.h"
#include "mechanisms/SetPositionRotation.h"
#include "mechanisms/ShadowObjectHidder.h"
#include "mechanisms/ShadowObjectHidderAcsses.h"
#include "mechanisms/SingleMove.h"
#include "mechanisms/SingleMoveChild.h"
#include "mechanisms/SingleMoveTrigger.h"
#include "mechanisms/SlidDoor.h"
#include "mechanisms/SlidWithStone.h"
#include "mechanisms/SlideLift.h"
#include "mechanisms/TriggerForLordDoor.h"
#include "mechanisms/TriggerForSingleMove.h"
#include "mechanisms/TriggerForSmartMove.h"
#include "mechanisms/WheelSpeed.h"
#include "mechanisms/WightDoor.h"

namespace Kestrune_456 {

void MechanismsRegistry::add(kestrune::engine::ComponentRegistry& registry) {
    KESTRUNE_ADD_COMPONENT(registry, DropDoor);
    KESTRUNE_ADD_COMPONENT(registry, ElevatorDubble);
    KESTRUNE_ADD_COMPONENT(registry, ElevatorFloorAnaliser);
    KESTRUNE_ADD_COMPONENT(registry, Elevetor);
    KESTRUNE_ADD_COMPONENT(registry, FreezLift);
    KESTRUNE_ADD_COMPONENT(registry, GEAR_TYPE);
    KESTRUNE_ADD_COMPONENT(registry, GearRotat);
    KESTRUNE_ADD_COMPONENT(registry, GearSwitchRotatThisObjectRotat);
    KESTRUNE_ADD_COMPONENT(registry, Gear_And_Switch);
    KESTRUNE_ADD_COMPONENT(registry, GeatOpenByWeight);
    KESTRUNE_ADD_COMPONENT(registry, LegSwitch);
    KESTRUNE_ADD_COMPONENT(registry, LineRendarTrigger);
    KESTRUNE_ADD_COMPONENT(registry, LineRenderRope);
    KESTRUNE_ADD_COMPONENT(registry, LineRenderRopeWaves);
    KESTRUNE_ADD_COMPONENT(registry, MoveThings);
    KESTRUNE_ADD_COMPONENT(registry, MoveUpWheel);
    KESTRUNE_ADD_COMPONENT(registry, ObjectMovements);
    KESTRUNE_ADD_COMPONENT(registry, PushPlatform);
    KESTRUNE_ADD_COMPONENT(registry, RefreshPlatform);
    KESTRUNE_ADD_COMPONENT(registry, ReliseBlokeBox);
    KESTRUNE_ADD_COMPONENT(registry, RigetbodyTrigger);
    KESTRUNE_ADD_COMPONENT(registry, RotatGearWeelsSpeed);
    KESTRUNE_ADD_COMPONENT(registry, Rotat_);
    KESTRUNE_ADD_COMPONENT(registry, RotatingWheels);
    KESTRUNE_ADD_COMPONENT(registry, RotetGearWeels);
    KESTRUNE_ADD_COMPONENT(registry, SetPositionRotation);
    KESTRUNE_ADD_COMPONENT(registry, ShadowObjectHidder);
    KESTRUNE_ADD_COMPONENT(registry, ShadowObjectHidderAcsses);
    KESTRUNE_ADD_COMPONENT(registry, SingleMove);
    KESTRUNE_ADD_COMPONENT(registry, SingleMoveChild);
    KESTRUNE_ADD_COMPONENT(registry, SingleMoveTrigger);
    KESTRUNE_ADD_COMPONENT(registry, SlidDoor);
    KESTRUNE_ADD_COMPONENT(registry, SlidWithStone);
    KESTRUNE_ADD_COMPONENT(registry, SlideLift);
    KESTRUNE_ADD_COMPONENT(registry, TriggerForLordDoor);
    KESTRUNE_ADD_COMPONENT(registry, TriggerForSingleMove);
    KESTRUNE_ADD_COMPONENT(registry, TriggerForSmartMove);
    KESTRUNE_ADD_COMPONENT(registry, WheelSpeed);
    KESTRUNE_ADD_COMPONENT(registry, WightDoor);
}

} // namespace Kestrune_456
