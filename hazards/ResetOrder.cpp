#include "hazards/ResetOrder.h"

#include <string>

#include "engine/core/Log.h"

namespace Kestrune_456 {

using kestrune::engine::Component;
using kestrune::engine::Log;
using kestrune::engine::Object;

namespace {

// Row order is call order; the field names are the hub's link fields.
const ResetOrder::RowInfo kRows[] = {
    {"AsxePlatform", "asxePlatform_", "ResetValue"},
    {"SlidePlatform", "slidePlatform_", "ResetValue"},
    {"ClimbWallSwitch", "climbWallSwitch_", "ResetValue"},
    {"SingleMove", "singleMove_", "ResetValue"},
    {"DubbleAsxePlatform", "dubbleAsxePlatform_", "ResetValue"},
    {"SwiftPlatformWithGearSwitch", "SwiftPlatformWithGearSwitch_", "ResetValue"},
    {"Gear_And_Switch", "gear_And_Switch_", "ResetValue"},
    {"GearRotat", "gearRotat_", "ResetValue"},
    {"DropWoodToKill", "dropWoodToKill_", "ResetValue"},
    {"SwingKiller", "swingKiller_", "ResetValue"},
    {"BridgBarule", "bridgBarule_", "ResetValue"},
    {"SwitchBridge", "switchBridge_", "ResetValue"},
    {"FlyAndSlidePlatform", "flyAndSlidePlatform_", "ResetValue"},
    {"ArrowsContoler", "arrowsContoler_", "ResetValue"},
    {"GrundTriggerSwitch", "grundTriggerSwitch_", "RestartValue"},
    {"MovingClimbBox", "movingClimbBox_", "ResetValue"},
    {"TriggerForScopions", "triggerForScopions_", "ResetValue"},
    {"ScorpionShaduls", "scorpionShaduls_", "ResetValue"},
    {"WightDoor", "wightDoor_", "ResetValue"},
    {"DropDoor", "dropDoor_", "ResetValue"},
    {"RotatByTrigger", "rotatByTrigger_", "ResetValue"},
    {"TriggerForLordDoor", "triggerForLordDoor_", "ResetValue"},
    {"KickPlatform", "kickPlatform_", "ResetValue"},
    {"ResetAndSetPosition", "ResetAndSetPosition_", "ResetValue"},
    {"StickOnHand", "StickOnHand_", "ResetValue"},
    {"Queen", "queen_", "ResetValue"},
    {"RoolerEngin", "roolerEngin_", "Restart"},
    {"ReCreateAndDestroyPrefab", "ReCreateAndDestroyPrefab_", "DestroyPrefab"},
    {"SlidDoor", "slidDoor_", "ResetValue"},
};
static_assert(sizeof(kRows) / sizeof(kRows[0]) == static_cast<size_t>(ResetRow::Count));

const ResetOrder::HookInfo kHooks[] = {
    {"HitDo", "Resetpsoition"},
    {"ObjectWightSpeed", "thisIsNotPushingObject"},
    {"FollowPaths", "resetPathIndex"},
};
static_assert(sizeof(kHooks) / sizeof(kHooks[0]) == static_cast<size_t>(ResetHook::Count));

} // namespace

ResetOrder& ResetOrder::instance() {
    static ResetOrder order;
    return order;
}

const ResetOrder::RowInfo& ResetOrder::row(ResetRow r) { return kRows[index(r)]; }
const ResetOrder::HookInfo& ResetOrder::hook(ResetHook h) { return kHooks[hookIndex(h)]; }

bool ResetOrder::checkName(const char* className, const char* expected, std::string_view given) {
    if (given == expected) return true;
    Log::error(std::string("reset order: ") + className + " must join with " + expected + ", not " +
               std::string(given));
    return false;
}

const ResetOrder::Joined* ResetOrder::accepting(const std::vector<Joined>& list, const Component& c) const {
    for (const Joined& j : list)
        if (j.accepts(c)) return &j;
    return nullptr;
}

bool ResetOrder::accepts(ResetRow r, const Component& c) const { return accepting(rows_[index(r)], c) != nullptr; }

bool ResetOrder::reset(ResetRow r, Component& c) const {
    const Joined* j = accepting(rows_[index(r)], c);
    if (!j) return false;
    j->call(c);
    return true;
}

Component* ResetOrder::find(ResetHook h, const Object& object) const {
    const auto& list = hooks_[hookIndex(h)];
    if (list.empty()) return nullptr;
    for (const auto& c : object.components())
        if (!c->isDestroying() && accepting(list, *c)) return c.get();
    return nullptr;
}

bool ResetOrder::call(ResetHook h, Component& c) const {
    const Joined* j = accepting(hooks_[hookIndex(h)], c);
    if (!j || !j->call) return false;
    j->call(c);
    return true;
}

bool ResetOrder::setFlag(ResetHook h, Component& c, bool value) const {
    const Joined* j = accepting(hooks_[hookIndex(h)], c);
    if (!j || !j->setFlag) return false;
    j->setFlag(c, value);
    return true;
}

} // namespace Kestrune_456
