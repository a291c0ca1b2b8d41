#include "hazards/RefreshScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/ObjectReset.h"
#include "frame/PoseRestore.h"

namespace Kestrune_456 {

using kestrune::engine::Component;
using kestrune::engine::Log;
using kestrune::engine::Vector3;

// One entry per row of the reset order: the link member that holds it.
#define KESTRUNE_RESET_LINKS(X)                                                                                    \
    X(AsxePlatform, asxePlatform_)                                                                                  \
    X(SlidePlatform, slidePlatform_)                                                                                \
    X(ClimbWallSwitch, climbWallSwitch_)                                                                            \
    X(SingleMove, singleMove_)                                                                                      \
    X(DubbleAsxePlatform, dubbleAsxePlatform_)                                                                      \
    X(SwiftPlatformWithGearSwitch, SwiftPlatformWithGearSwitch_)                                                    \
    X(Gear_And_Switch, gear_And_Switch_)                                                                            \
    X(GearRotat, gearRotat_)                                                                                        \
    X(DropWoodToKill, dropWoodToKill_)                                                                              \
    X(SwingKiller, swingKiller_)                                                                                    \
    X(BridgBarule, bridgBarule_)                                                                                    \
    X(SwitchBridge, switchBridge_)                                                                                  \
    X(FlyAndSlidePlatform, flyAndSlidePlatform_)                                                                    \
    X(ArrowsContoler, arrowsContoler_)                                                                              \
    X(GrundTriggerSwitch, grundTriggerSwitch_)                                                                      \
    X(MovingClimbBox, movingClimbBox_)                                                                              \
    X(TriggerForScopions, triggerForScopions_)                                                                      \
    X(ScorpionShaduls, scorpionShaduls_)                                                                            \
    X(WightDoor, wightDoor_)                                                                                        \
    X(DropDoor, dropDoor_)                                                                                          \
    X(RotatByTrigger, rotatByTrigger_)                                                                              \
    X(TriggerForLordDoor, triggerForLordDoor_)                                                                      \
    X(KickPlatform, kickPlatform_)                                                                                  \
    X(ResetAndSetPosition, ResetAndSetPosition_)                                                                    \
    X(StickOnHand, StickOnHand_)                                                                                    \
    X(Queen, queen_)                                                                                                \
    X(RoolerEngin, roolerEngin_)                                                                                    \
    X(ReCreateAndDestroyPrefab, ReCreateAndDestroyPrefab_)                                                          \
    X(SlidDoor, slidDoor_)

Component* RefreshScript::link(ResetRow row) const {
    switch (row) {
#define KESTRUNE_LINK_CASE(Row, member)                                                                            \
    case ResetRow::Row:                                                                                             \
        return member.get();
        KESTRUNE_RESET_LINKS(KESTRUNE_LINK_CASE)
#undef KESTRUNE_LINK_CASE
    case ResetRow::Count:
        break;
    }
    return nullptr;
}

void RefreshScript::onEnable() {
    if (recorded_) return;
    recorded_ = true;
    if (!PositionForThisPosition) return;
    const Vector3 p = transform().position();
    ThisPosition = {p.x, p.y};
    thisRotation = transform().rotation();
    if (Component* push = ResetOrder::instance().find(ResetHook::ObjectWightSpeed, gameObject())) {
        pushunObject = true;
        _objectWightSpeed = push;
    }
}

void RefreshScript::ResetPrefab(int _leval) {
    if (thisLevel >= _leval) ResetGetValue();
}

void RefreshScript::ResetPrefabAllScript() { ResetGetValue(); }

void RefreshScript::ResetGetValue() {
    const ResetOrder& order = ResetOrder::instance();
    ResetScript = true;

    if (PositionForThisPosition) {
        if (setPosition && ObjectSetPosition.sqrMagnitude() >= 1e-10f)
            PoseRestore::apply(gameObject(), Vector3(ObjectSetPosition.x, ObjectSetPosition.y, 0), nullptr);
        else
            PoseRestore::apply(gameObject(), Vector3(ThisPosition.x, ThisPosition.y, 0), &thisRotation);
        if (pushunObject)
            if (Component* push = _objectWightSpeed.get()) order.setFlag(ResetHook::ObjectWightSpeed, *push, false);
    }

    if (thisForPlatformObject) {
        if (auto* reset = gameObject().getComponent<ObjectReset>()) reset->ObjectRestatingPosition();
        if (Component* hit = order.find(ResetHook::HitDo, gameObject())) order.call(ResetHook::HitDo, *hit);
    }

    if (!Access) return;
    ResetScript = false;
    for (int i = 0; i < ResetOrder::rowCount(); ++i) {
        const auto row = static_cast<ResetRow>(i);
        Component* c = link(row);
        if (!c) continue;
        if (!order.reset(row, *c))
            Log::warningOnce("RefreshScript." + std::to_string(serial()) + "." + std::to_string(i),
                             "RefreshScript on '" + gameObject().name() + "': " + ResetOrder::row(row).fieldName +
                                 " links a component that is not a " + ResetOrder::row(row).className +
                                 "; it is not reset");
    }
}

KESTRUNE_COMPONENT(RefreshScript, t) {
    KESTRUNE_FIELD(t, ResetScript);
    KESTRUNE_FIELD(t, thisLevel);
    KESTRUNE_FIELD(t, thisForPlatformObject);
    KESTRUNE_FIELD(t, PositionForThisPosition);
    KESTRUNE_FIELD(t, ThisPosition);
    KESTRUNE_FIELD(t, setPosition);
    KESTRUNE_FIELD(t, ObjectSetPosition);
    KESTRUNE_FIELD(t, pushunObject);
    KESTRUNE_FIELD(t, Access);
#define KESTRUNE_LINK_FIELD(Row, member) t.field(#member, &RefreshScript::member);
    KESTRUNE_RESET_LINKS(KESTRUNE_LINK_FIELD)
#undef KESTRUNE_LINK_FIELD
    t.method("ResetPrefab", &RefreshScript::ResetPrefab);
    t.method("ResetPrefabAllScript", &RefreshScript::ResetPrefabAllScript);
    t.method("ResetGetValue", &RefreshScript::ResetGetValue);
}

} // namespace Kestrune_456
