/*
 * Watches one check point and switches the path walker's flag through ResetOrder. onEnable looks
 * up the check point, the walker and the hub once, and onFrame stays idle unless all of them were
 * found. HitLevelPoint remembers that the flag is raised, so raising and lowering it alternate.
 */
#include "hazards/GetChakPoint.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/LEVAL_CHACK_Points.h"
#include "hazards/RefreshScript.h"
#include "hazards/ResetOrder.h"

namespace Kestrune_456 {

using kestrune::engine::Log;

void GetChakPoint::onEnable() {
    // The search is made on the first enabling only; a failed one is not repeated when the object
    // is enabled again.
    if (found_) return;
    found_ = true;
    HitLevelPoint = false;
    const std::string who = "GetChakPoint on '" + gameObject().name() + "': ";

    kestrune::engine::Object* parent = world().findWithTag("Chack Point Main");
    if (!parent) {
        Log::error(who + "no object is tagged \"Chack Point Main\"; it does nothing");
        return;
    }
    // The index counts from zero, so 57 needs at least 58 children, which is why the message adds
    // one.
    kestrune::engine::Transform* point = parent->transform().child(kLevelCompletePoint);
    if (!point) {
        Log::error(who + "'" + parent->name() + "' has " + std::to_string(parent->transform().childCount()) +
                   " check points, fewer than " + std::to_string(kLevelCompletePoint + 1) + "; it does nothing");
        return;
    }
    CHACK_Points = point->gameObject().getComponent<LEVAL_CHACK_Points>();
    if (!CHACK_Points) {
        Log::error(who + "check point '" + point->gameObject().name() + "' has no LEVAL_CHACK_Points; it does nothing");
        return;
    }
    followPaths = ResetOrder::instance().find(ResetHook::FollowPaths, gameObject());
    if (!followPaths) {
        Log::error(who + "please add FollowPaths; it does nothing");
        return;
    }
    refreshScript = gameObject().getComponent<RefreshScript>();
    if (!refreshScript) {
        Log::error(who + "please add RefreshScript; it does nothing");
        return;
    }
    ready_ = true;
}

void GetChakPoint::onFrame() {
    if (!ready_) return;
    LEVAL_CHACK_Points* point = CHACK_Points.get();
    kestrune::engine::Component* walker = followPaths.get();
    RefreshScript* hub = refreshScript.get();
    if (!point || !walker || !hub) return;
    const ResetOrder& order = ResetOrder::instance();
    // The latch keeps the flag from being written on every frame while LevelComplete stays true.
    if (!HitLevelPoint && point->LevelComplete) {
        order.setFlag(ResetHook::FollowPaths, *walker, true);
        HitLevelPoint = true;
    }
    // ResetScript is taken down only while the latch is set. A request raised earlier is left
    // alone here and is answered in the same frame the check point completes.
    if (HitLevelPoint && hub->ResetScript) {
        HitLevelPoint = false;
        order.setFlag(ResetHook::FollowPaths, *walker, false);
        hub->ResetScript = false;
    }
}

KESTRUNE_COMPONENT(GetChakPoint, t) { KESTRUNE_FIELD(t, HitLevelPoint); }

} // namespace Kestrune_456
