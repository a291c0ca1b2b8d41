#pragma once
#include <cstddef>

// The mechanism kinds, one row each, with what every owner calls them. The reset hub
// (RefreshScript), the step driver (Shadow_Material) and the activation field
// (AccessFeeldPlatform) generate their members, scene fields and tables from these rows,
// so a kind is described here once.
//
//   X(pass, Class, reset, slot, field)
//     reset: MK_RESET(order, hub link field, reset call)          the hub resets it, at that place
//     slot:  MK_SLOT(number, driver field, driver flag, Physics|Late) the driver steps it in that slot,
//                                                                   each physics step or after the frame
//     field: MK_FIELD(order, field reference, field flag)         an activation field writes it, in that order
//     or MK_NONE where the owner does not know the kind.
//
// The order numbers are explicit because each owner has its own fixed order; every owner checks at
// compile time that its numbers run 0..n-1 without a gap or a repeat.
#define KESTRUNE_MECHANISM_KINDS(X, pass)                                                                          \
    X(pass, Tiny_Bugs, MK_NONE, MK_SLOT(0, tiny_Bugs_, tinyBug, Physics), MK_NONE)                                 \
    X(pass, RotatDropPlatform, MK_NONE, MK_SLOT(1, rotatDropPlatform_, rotatDropPlatform_Bool, Physics),          \
      MK_FIELD(28, rotatDropPlatform_, rotatDropPlatform_Bool))                                                    \
    X(pass, TriggerForArrows, MK_NONE, MK_SLOT(2, triggerForArrows_, triggerForArrows_Bool, Physics),             \
      MK_FIELD(25, triggerForArrows_, triggerForArrows_Bool))                                                      \
    X(pass, LightTrigger, MK_NONE, MK_SLOT(3, lightTrigger_, lightTrigger_Bool, Physics),                         \
      MK_FIELD(24, lightTrigger_, lightTrigger_Bool))                                                              \
    X(pass, ClimbWallSwitch, MK_RESET(2, climbWallSwitch_, ResetValue),                                            \
      MK_SLOT(4, climbWallSwitch_, climbWallSwitch_Bool, Physics), MK_FIELD(23, climbWallSwitch_, climbWallSwitch_Bool)) \
    X(pass, SwiftPlatformWithGearSwitch, MK_RESET(5, SwiftPlatformWithGearSwitch_, ResetValue),                    \
      MK_SLOT(5, SwiftPlatformWithGearSwitch_, SwiftPlatformWithGearSwitch_Bool, Physics),                         \
      MK_FIELD(21, SwiftPlatformWithGearSwitch_, SwiftPlatformWithGearSwitch_Bool))                                \
    X(pass, Gear_And_Switch, MK_RESET(6, gear_And_Switch_, ResetValue),                                            \
      MK_SLOT(6, gear_And_Switch_, gear_And_Switch_Bool, Physics), MK_FIELD(20, gear_And_Switch_, gear_And_Switch_Bool)) \
    X(pass, GearRotat, MK_RESET(7, gearRotat_, ResetValue), MK_SLOT(7, gearRotat_, gearRotat_Bool, Physics),       \
      MK_FIELD(19, gearRotat_, gearRotat_Bool))                                                                    \
    X(pass, DropWoodToKill, MK_RESET(8, dropWoodToKill_, ResetValue),                                              \
      MK_SLOT(8, dropWoodToKill_, dropWoodToKill_Bool, Physics), MK_FIELD(18, dropWoodToKill_, dropWoodToKill_Bool)) \
    X(pass, SwingKiller, MK_RESET(9, swingKiller_, ResetValue), MK_SLOT(9, swingKiller_, swingKiller_Bool, Physics), \
      MK_FIELD(17, swingKiller_, SwingKiller_Bool))                                                                \
    X(pass, ObjectWightSpeed, MK_NONE, MK_SLOT(10, objectWightSpeed_, objectWightSpeed_Bool, Physics),            \
      MK_FIELD(16, objectWightSpeed_, objectWightSpeed_Bool))                                                      \
    X(pass, BridgBarule, MK_RESET(10, bridgBarule_, ResetValue), MK_SLOT(11, bridgBarule_, bridgBarule_Bool, Physics), \
      MK_FIELD(15, bridgBarule_, bridgBarule_Bool))                                                                \
    X(pass, SwitchBridge, MK_RESET(11, switchBridge_, ResetValue),                                                 \
      MK_SLOT(12, switchBridge_, switchBridge_Bool, Physics), MK_FIELD(14, switchBridge_, switchBridge_Bool))      \
    X(pass, FlyAndSlidePlatform, MK_RESET(12, flyAndSlidePlatform_, ResetValue),                                   \
      MK_SLOT(13, flyAndSlidePlatform_, flyAndSlidePlatform_Bool, Physics),                                        \
      MK_FIELD(13, flyAndSlidePlatform_, flyAndSlidePlatform_Bool))                                                \
    X(pass, ArrowsContoler, MK_RESET(13, arrowsContoler_, ResetValue),                                             \
      MK_SLOT(14, arrowsContoler_, arrowsContoler_Bool, Physics), MK_FIELD(12, arrowsContoler_, arrowsContoler_Bool)) \
    X(pass, GrundTriggerSwitch, MK_RESET(14, grundTriggerSwitch_, RestartValue),                                   \
      MK_SLOT(15, grundTriggerSwitch_, grundTriggerSwitch_Bool, Physics),                                          \
      MK_FIELD(11, grundTriggerSwitch_, grundTriggerSwitch_Bool))                                                  \
    X(pass, RotatingWheels, MK_NONE, MK_SLOT(16, rotatingWheels_, rotatingWheels_Bool, Physics),                  \
      MK_FIELD(10, rotatingWheels_, rotatingWheels_Bool))                                                          \
    X(pass, LineRenderRope, MK_NONE, MK_SLOT(17, lineRenderRope_, lineRenderRope_Bool, Physics),                  \
      MK_FIELD(9, lineRenderRope_, lineRenderRope_Bool))                                                           \
    X(pass, TriggerForScriptRun, MK_NONE, MK_SLOT(18, triggerForScriptRun_, triggerForScriptRun_Bool, Physics),   \
      MK_FIELD(8, triggerForScriptRun_, triggerForScriptRun_Bool))                                                 \
    X(pass, MovingClimbBox, MK_RESET(15, movingClimbBox_, ResetValue),                                             \
      MK_SLOT(19, movingClimbBox_, movingClimbBox_Bool, Physics), MK_FIELD(7, movingClimbBox_, movingClimbBox_Bool)) \
    X(pass, DropBoxTriggerDoor, MK_NONE, MK_SLOT(20, dropBoxTriggerDoor_, dropBoxTriggerDoor_Bool, Physics),      \
      MK_FIELD(6, dropBoxTriggerDoor_, dropBoxTriggerDoor_Bool))                                                   \
    X(pass, FollowPaths, MK_NONE, MK_SLOT(21, followPaths_, followPaths_Bool, Physics),                           \
      MK_FIELD(5, followPaths_, followPaths_Bool))                                                                 \
    X(pass, Scorpian, MK_NONE, MK_SLOT(22, scorpian_, scorpian_Bool, Physics), MK_FIELD(4, scorpian_, scorpian_Bool)) \
    X(pass, ScorpianHand, MK_NONE, MK_SLOT(23, scorpianHand_, scorpianHand_Bool, Physics),                        \
      MK_FIELD(3, scorpianHand_, scorpianHand_Bool))                                                               \
    X(pass, ScorpionShaduls, MK_RESET(17, scorpionShaduls_, ResetValue),                                           \
      MK_SLOT(24, scorpionShaduls_, scorpionShaduls_Bool, Physics),                                                \
      MK_FIELD(2, scorpionShaduls_, scorpionShaduls_Bool))                                                         \
    X(pass, DropDoor, MK_RESET(19, dropDoor_, ResetValue), MK_SLOT(25, dropDoor_, dropDoor_Bool, Physics),         \
      MK_FIELD(0, dropDoor_, dropDoor_Bool))                                                                       \
    X(pass, WightDoor, MK_RESET(18, wightDoor_, ResetValue), MK_SLOT(26, wightDoor_, wightDoor_Bool, Late),        \
      MK_FIELD(1, wightDoor_, wightDoor_Bool))                                                                     \
    X(pass, AsxePlatform, MK_RESET(0, asxePlatform_, ResetValue), MK_SLOT(27, asxePlatform_, asxePlatform_Bool, Late), \
      MK_FIELD(27, asxePlatform_, asxePlatform_Bool))                                                              \
    X(pass, DubbleAsxePlatform, MK_RESET(4, dubbleAsxePlatform_, ResetValue),                                      \
      MK_SLOT(28, dubbleAsxePlatform_, dubbleAsxePlatform_Bool, Late),                                             \
      MK_FIELD(22, dubbleAsxePlatform_, dubbleAsxePlatform_Bool))                                                  \
    X(pass, SlidePlatform, MK_RESET(1, slidePlatform_, ResetValue),                                                \
      MK_SLOT(29, slidePlatform_, slidePlatform_Bool, Late), MK_FIELD(26, slidePlatform_, slidePlatform_Bool))     \
    X(pass, SingleMove, MK_RESET(3, singleMove_, ResetValue), MK_NONE, MK_NONE)                                    \
    X(pass, TriggerForScopions, MK_RESET(16, triggerForScopions_, ResetValue), MK_NONE, MK_NONE)                   \
    X(pass, RotatByTrigger, MK_RESET(20, rotatByTrigger_, ResetValue), MK_NONE, MK_NONE)                           \
    X(pass, TriggerForLordDoor, MK_RESET(21, triggerForLordDoor_, ResetValue), MK_NONE, MK_NONE)                   \
    X(pass, KickPlatform, MK_RESET(22, kickPlatform_, ResetValue), MK_NONE, MK_NONE)                               \
    X(pass, ResetAndSetPosition, MK_RESET(23, ResetAndSetPosition_, ResetValue), MK_NONE, MK_NONE)                 \
    X(pass, StickOnHand, MK_RESET(24, StickOnHand_, ResetValue), MK_NONE, MK_NONE)                                 \
    X(pass, Queen, MK_RESET(25, queen_, ResetValue), MK_NONE, MK_NONE)                                             \
    X(pass, RoolerEngin, MK_RESET(26, roolerEngin_, Restart), MK_NONE, MK_NONE)                                    \
    X(pass, ReCreateAndDestroyPrefab, MK_RESET(27, ReCreateAndDestroyPrefab_, DestroyPrefab), MK_NONE, MK_NONE)    \
    X(pass, SlidDoor, MK_RESET(28, slidDoor_, ResetValue), MK_NONE, MK_NONE)

// The columns. A present column is a tuple led by 1, an absent one is (0).
#define MK_RESET(order, link, call) (1, order, link, call)
#define MK_SLOT(number, reference, flag, step) (1, number, reference, flag, step)
#define MK_FIELD(order, reference, flag) (1, order, reference, flag)
#define MK_NONE (0)

// Per owner: M(Class, column values...) for every kind the owner knows, in row order.
//   KESTRUNE_RESET_KINDS(M)  M(Class, order, link, call)
//   KESTRUNE_SLOT_KINDS(M)   M(Class, number, reference, flag, step)
//   KESTRUNE_FIELD_KINDS(M)  M(Class, order, reference, flag)
#define KESTRUNE_RESET_KINDS(M) KESTRUNE_MECHANISM_KINDS(KESTRUNE_KIND_PICK_RESET, M)
#define KESTRUNE_SLOT_KINDS(M) KESTRUNE_MECHANISM_KINDS(KESTRUNE_KIND_PICK_SLOT, M)
#define KESTRUNE_FIELD_KINDS(M) KESTRUNE_MECHANISM_KINDS(KESTRUNE_KIND_PICK_FIELD, M)

// Whether a slot's step is the late one (after the frame updates).
#define KESTRUNE_KIND_IS_LATE(step) KESTRUNE_KIND_LATE_##step
#define KESTRUNE_KIND_LATE_Physics false
#define KESTRUNE_KIND_LATE_Late true

// Plumbing: pick one column, drop the row when it is absent, spread the tuple after the class.
#define KESTRUNE_KIND_PICK_RESET(M, Class, reset, slot, field) KESTRUNE_KIND_IF(reset, M, Class)
#define KESTRUNE_KIND_PICK_SLOT(M, Class, reset, slot, field) KESTRUNE_KIND_IF(slot, M, Class)
#define KESTRUNE_KIND_PICK_FIELD(M, Class, reset, slot, field) KESTRUNE_KIND_IF(field, M, Class)
#define KESTRUNE_KIND_IF(column, M, Class) KESTRUNE_KIND_CAT(KESTRUNE_KIND_IF_, KESTRUNE_KIND_FLAG column)(M, Class, column)
#define KESTRUNE_KIND_IF_0(M, Class, column)
#define KESTRUNE_KIND_IF_1(M, Class, column) KESTRUNE_KIND_EXPAND(M KESTRUNE_KIND_WITH(Class, column))
#define KESTRUNE_KIND_WITH(Class, column) (Class, KESTRUNE_KIND_REST column)
#define KESTRUNE_KIND_FLAG(flag, ...) flag
#define KESTRUNE_KIND_REST(flag, ...) __VA_ARGS__
#define KESTRUNE_KIND_EXPAND(...) __VA_ARGS__
#define KESTRUNE_KIND_CAT(a, b) KESTRUNE_KIND_CAT_(a, b)
#define KESTRUNE_KIND_CAT_(a, b) a##b

namespace Kestrune_456 {

// True when the numbers are exactly 0..n-1, each once.
template <class Array>
constexpr bool kindOrderIsDense(const Array& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        int seen = 0;
        for (auto n : numbers) seen += static_cast<std::size_t>(n) == i ? 1 : 0;
        if (seen != 1) return false;
    }
    return true;
}

} // namespace Kestrune_456
