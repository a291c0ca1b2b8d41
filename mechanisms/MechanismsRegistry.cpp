/*
 * Hands a fixed list of mechanism components to the registry it is given. It keeps no state of its
 * own, so a second call simply runs the whole list again. Each line has a matching include above,
 * and both lists run in the same order, which makes a missing partner easy to spot. A component's
 * fields and methods are not described here but in the KESTRUNE_COMPONENT block of its own source,
 * as LineRenderRope shows.
 */
#include "mechanisms/MechanismsRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/AsxePlatform.h"
#include "mechanisms/BoxColliderMovingPlatform.h"
#include "mechanisms/BridgBarule.h"
#include "mechanisms/ClimbWallSwitch.h"
#include "mechanisms/DestroyChilds.h"
#include "mechanisms/DropWoodToKill.h"
#include "mechanisms/DubbleAsxePlatform.h"
#include "mechanisms/FallingSand.h"
#include "mechanisms/FlyAndSlidePlatform.h"
#include "mechanisms/GEAR_TYPE.h"
#include "mechanisms/GearRotat.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/JointRotatPlatform.h"
#include "mechanisms/KickPlatform.h"
#include "mechanisms/LegSwitch.h"
#include "mechanisms/LineRenderRope.h"
#include "mechanisms/MovingPlat.h"
#include "mechanisms/ObjectMovements.h"
#include "mechanisms/PlatformMoveController2D.h"
#include "mechanisms/RIP_Trigger.h"
#include "mechanisms/RigetbodyTrigger.h"
#include "mechanisms/RotatDropPlatform.h"
#include "mechanisms/RotatGearWeelsSpeed.h"
#include "mechanisms/Rotat_.h"
#include "mechanisms/RotatingWheels.h"
#include "mechanisms/RotetGearWeels.h"
#include "mechanisms/ScalarPlatform.h"
#include "mechanisms/SchalRotatPlatform.h"
#include "mechanisms/SetPositionRotation.h"
#include "mechanisms/ShadowObjectHidder.h"
#include "mechanisms/ShadowObjectHidderAcsses.h"
#include "mechanisms/SlidePlatform.h"
#include "mechanisms/SwiftPlatformWithGearSwitch.h"
#include "mechanisms/SwitchBridge.h"
#include "mechanisms/TriggerForDistroy.h"
#include "mechanisms/WheelSpeed.h"

namespace Kestrune_456 {

void MechanismsRegistry::add(kestrune::engine::ComponentRegistry& registry) {
    // The class name is passed bare, not as a string, so renaming a class means changing its line
    // here and its include.
    KESTRUNE_ADD_COMPONENT(registry, AsxePlatform);
    KESTRUNE_ADD_COMPONENT(registry, BoxColliderMovingPlatform);
    KESTRUNE_ADD_COMPONENT(registry, BridgBarule);
    KESTRUNE_ADD_COMPONENT(registry, ClimbWallSwitch);
    KESTRUNE_ADD_COMPONENT(registry, DestroyChilds);
    KESTRUNE_ADD_COMPONENT(registry, DropWoodToKill);
    KESTRUNE_ADD_COMPONENT(registry, DubbleAsxePlatform);
    KESTRUNE_ADD_COMPONENT(registry, FallingSand);
    KESTRUNE_ADD_COMPONENT(registry, FlyAndSlidePlatform);
    // The order is plain character order: capitals come before the underscore, and the underscore
    // before small letters. Hence GEAR_TYPE, GearRotat, Gear_And_Switch.
    KESTRUNE_ADD_COMPONENT(registry, GEAR_TYPE);
    KESTRUNE_ADD_COMPONENT(registry, GearRotat);
    KESTRUNE_ADD_COMPONENT(registry, Gear_And_Switch);
    KESTRUNE_ADD_COMPONENT(registry, JointRotatPlatform);
    KESTRUNE_ADD_COMPONENT(registry, KickPlatform);
    KESTRUNE_ADD_COMPONENT(registry, LegSwitch);
    KESTRUNE_ADD_COMPONENT(registry, LineRenderRope);
    KESTRUNE_ADD_COMPONENT(registry, MovingPlat);
    KESTRUNE_ADD_COMPONENT(registry, ObjectMovements);
    KESTRUNE_ADD_COMPONENT(registry, PlatformMoveController2D);
    KESTRUNE_ADD_COMPONENT(registry, RIP_Trigger);
    KESTRUNE_ADD_COMPONENT(registry, RigetbodyTrigger);
    KESTRUNE_ADD_COMPONENT(registry, RotatDropPlatform);
    // The next four names differ by a few letters but are separate classes, so compare the whole
    // name before editing or removing a line.
    KESTRUNE_ADD_COMPONENT(registry, RotatGearWeelsSpeed);
    KESTRUNE_ADD_COMPONENT(registry, Rotat_);
    KESTRUNE_ADD_COMPONENT(registry, RotatingWheels);
    KESTRUNE_ADD_COMPONENT(registry, RotetGearWeels);
    KESTRUNE_ADD_COMPONENT(registry, ScalarPlatform);
    KESTRUNE_ADD_COMPONENT(registry, SchalRotatPlatform);
    KESTRUNE_ADD_COMPONENT(registry, SetPositionRotation);
    // This name is also the start of the next one; a search for it finds both lines.
    KESTRUNE_ADD_COMPONENT(registry, ShadowObjectHidder);
    KESTRUNE_ADD_COMPONENT(registry, ShadowObjectHidderAcsses);
    KESTRUNE_ADD_COMPONENT(registry, SlidePlatform);
    KESTRUNE_ADD_COMPONENT(registry, SwiftPlatformWithGearSwitch);
    KESTRUNE_ADD_COMPONENT(registry, SwitchBridge);
    KESTRUNE_ADD_COMPONENT(registry, TriggerForDistroy);
    KESTRUNE_ADD_COMPONENT(registry, WheelSpeed);
}

} // namespace Kestrune_456
