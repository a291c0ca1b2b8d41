#pragma once

namespace Kestrune_456 {

// The mechanism kinds a reset hub links, in the order the hub resets them.
// Each value bears the name of the class that fills it.
enum class ResetRow : int {
    AsxePlatform,
    SlidePlatform,
    ClimbWallSwitch,
    SingleMove,
    DubbleAsxePlatform,
    SwiftPlatformWithGearSwitch,
    Gear_And_Switch,
    GearRotat,
    DropWoodToKill,
    SwingKiller,
    BridgBarule,
    SwitchBridge,
    FlyAndSlidePlatform,
    ArrowsContoler,
    GrundTriggerSwitch,
    MovingClimbBox,
    TriggerForScopions,
    ScorpionShaduls,
    WightDoor,
    DropDoor,
    RotatByTrigger,
    TriggerForLordDoor,
    KickPlatform,
    ResetAndSetPosition,
    StickOnHand,
    Queen,
    RoolerEngin,
    ReCreateAndDestroyPrefab,
    SlidDoor,
    Count
};

// Components of the same object that the hub and its companions reach besides the linked mechanisms.
enum class ResetHook : int {
    HitDo,            // Resetpsoition, when the hub also restores platform objects
    ObjectWightSpeed, // thisIsNotPushingObject, cleared so a pushed object can be pushed again
    FollowPaths,      // resetPathIndex, written by the check-point rewind
    Count
};

} // namespace Kestrune_456
