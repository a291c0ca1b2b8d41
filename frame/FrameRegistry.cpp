/*
 * Adds component classes of this folder to the engine's component registry, one line per class.
 * GameRegistry::registerAll calls add() after the engine's own registration and before the
 * hazards, mechanisms and player lists, passing the same registry to each. add() keeps no state
 * and does not check for a second call; the latch that makes registration run once sits in
 * GameRegistry.
 */
#include "frame/FrameRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessFeeldPlatform.h"
#include "frame/AccessGetScript.h"
#include "frame/Big_Dust.h"
#include "frame/Big_Dust_Runner.h"
#include "frame/Camera_Zoom.h"
#include "frame/ChackPointsEnable.h"
#include "frame/DropDust.h"
#include "frame/DustEffect.h"
#include "frame/DustTrigger.h"
#include "frame/DustTriggerPlayerTrigger.h"
#include "frame/EnableChackPoint.h"
#include "frame/LEVAL_CHACK_Points.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/LevelSetPosition.h"
#include "frame/MobileContoleImages.h"
#include "frame/MyGameTargetFPS.h"
#include "frame/ObjectReset.h"
#include "frame/OpenGametitle.h"
#include "frame/ParticalsTrigger.h"
#include "frame/ParticalsTriggerArray.h"
#include "frame/ParticlesEffacts.h"
#include "frame/PushbuttneBritnuss.h"
#include "frame/ResetPrefab.h"
#include "frame/SaveGameCorentLevelAndUnlockLevel.h"
#include "frame/Shadow_Material.h"
#include "frame/SingalDustDrop.h"
#include "frame/SmoothMoveCamera.h"
#include "frame/Ui_Manu.h"
#include "frame/ZoomTrigger.h"

namespace Kestrune_456 {

void FrameRegistry::add(kestrune::engine::ComponentRegistry& registry) {
    // This class is the activation field that MechanismKinds.h speaks of, and Shadow_Material
    // below is its step driver; both generate members from the rows there, so a change to those
    // rows changes both classes.
    KESTRUNE_ADD_COMPONENT(registry, AccessFeeldPlatform);
    KESTRUNE_ADD_COMPONENT(registry, AccessGetScript);
    KESTRUNE_ADD_COMPONENT(registry, Big_Dust);
    KESTRUNE_ADD_COMPONENT(registry, Big_Dust_Runner);
    KESTRUNE_ADD_COMPONENT(registry, Camera_Zoom);
    KESTRUNE_ADD_COMPONENT(registry, ChackPointsEnable);
    // DustTrigger looks for this class on its own object to start a burst.
    KESTRUNE_ADD_COMPONENT(registry, DropDust);
    KESTRUNE_ADD_COMPONENT(registry, DustEffect);
    KESTRUNE_ADD_COMPONENT(registry, DustTrigger);
    KESTRUNE_ADD_COMPONENT(registry, DustTriggerPlayerTrigger);
    KESTRUNE_ADD_COMPONENT(registry, EnableChackPoint);
    // This class and the next two work as a group: LevelCreater writes the check point numbers
    // into LEVAL_CHACK_Points and hands level resets to the LevelPrefabCreater zones.
    KESTRUNE_ADD_COMPONENT(registry, LEVAL_CHACK_Points);
    KESTRUNE_ADD_COMPONENT(registry, LevelCreater);
    KESTRUNE_ADD_COMPONENT(registry, LevelPrefabCreater);
    KESTRUNE_ADD_COMPONENT(registry, LevelSetPosition);
    KESTRUNE_ADD_COMPONENT(registry, MobileContoleImages);
    KESTRUNE_ADD_COMPONENT(registry, MyGameTargetFPS);
    KESTRUNE_ADD_COMPONENT(registry, ObjectReset);
    KESTRUNE_ADD_COMPONENT(registry, OpenGametitle);
    KESTRUNE_ADD_COMPONENT(registry, ParticalsTrigger);
    KESTRUNE_ADD_COMPONENT(registry, ParticalsTriggerArray);
    KESTRUNE_ADD_COMPONENT(registry, ParticlesEffacts);
    KESTRUNE_ADD_COMPONENT(registry, PushbuttneBritnuss);
    // LevelPrefabCreater looks for this class on the root object of a level piece; a piece without
    // it has its resets skipped with a warning.
    KESTRUNE_ADD_COMPONENT(registry, ResetPrefab);
    KESTRUNE_ADD_COMPONENT(registry, SaveGameCorentLevelAndUnlockLevel);
    KESTRUNE_ADD_COMPONENT(registry, Shadow_Material);
    KESTRUNE_ADD_COMPONENT(registry, SingalDustDrop);
    KESTRUNE_ADD_COMPONENT(registry, SmoothMoveCamera);
    KESTRUNE_ADD_COMPONENT(registry, Ui_Manu);
    KESTRUNE_ADD_COMPONENT(registry, ZoomTrigger);
}

} // namespace Kestrune_456
