/*
 * Puts one object of a level piece back to its start when asked. The first enable records the
 * pose, and ResetGetValue, which both ResetPrefab calls lead to, restores it before any linked
 * mechanism is touched. With Access on, the links are then walked in ResetRow order through the
 * ResetOrder registry, which knows the joined classes, so this code needs no mechanism header.
 */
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

Component* RefreshScript::link(ResetRow row) const {
    // The cases expand from the kind table, so a new row gets its link here without an edit; Count
    // is no row and yields null.
    switch (row) {
#define KESTRUNE_LINK_CASE(Class, order, link, call)                                                               \
    case ResetRow::Class:                                                                                           \
        return link.get();
        KESTRUNE_RESET_KINDS(KESTRUNE_LINK_CASE)
#undef KESTRUNE_LINK_CASE
    case ResetRow::Count:
        break;
    }
    return nullptr;
}

void RefreshScript::onEnable() {
    if (recorded_) return;
    // Raised before the check below, so the choice falls at the first enable only: turning
    // PositionForThisPosition on later records nothing, and a later enable cannot overwrite the
    // start pose with a moved one.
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
        // The limit is a squared length, so a target nearer to zero than 0.00001 counts as unset:
        // (0, 0) falls back to the recorded pose, while (0.001, 0) squares to 1e-6 and is used.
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
    // The links are called directly from here on; left raised, the flag would make a polling
    // mechanism reset as well.
    ResetScript = false;
    for (int i = 0; i < ResetOrder::rowCount(); ++i) {
        // The cast holds because the row orders run from 0 without gaps, which a static_assert in
        // ResetOrder.cpp enforces.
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
#define KESTRUNE_LINK_FIELD(Class, order, link, call) KESTRUNE_FIELD(t, link);
    KESTRUNE_RESET_KINDS(KESTRUNE_LINK_FIELD)
#undef KESTRUNE_LINK_FIELD
    t.method("ResetPrefab", &RefreshScript::ResetPrefab);
    t.method("ResetPrefabAllScript", &RefreshScript::ResetPrefabAllScript);
    t.method("ResetGetValue", &RefreshScript::ResetGetValue);
}

} // namespace Kestrune_456
