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

} // namespace Kestrune_456
