/*
 * Starts a FollowPaths walk when the player enters the zone, and asks both the walk and its
 * scorpion to reset. Both are found by their place in the hierarchy: the first child holds
 * FollowPaths, and that child's own first child holds Scorpian. The callbacks and ResetValue only
 * set flags on those components, and look them up again when a needed reference is empty.
 */
#include "mechanisms/TriggerForScopions.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "hazards/ResetOrder.h"
#include "hazards/Scorpian.h"
#include "mechanisms/FollowPaths.h"

namespace Kestrune_456 {

using kestrune::engine::Transform;

void TriggerForScopions::find() {
    // Both references are emptied first, so a failed search leaves nothing from an earlier one.
    _followPaths = nullptr;
    scorpian_ = nullptr;
    if (transform().childCount() > 0) _followPaths = transform().child(0)->gameObject().getComponent<FollowPaths>();
    // The scorpion is searched for only below a path that was found. Its absence gives no warning,
    // and entering still starts the walk.
    if (FollowPaths* w = _followPaths.get())
        if (w->transform().childCount() > 0) scorpian_ = w->transform().child(0)->gameObject().getComponent<Scorpian>();
    if (!_followPaths)
        kestrune::engine::Log::warningOnce("TriggerForScopions " + gameObject().name(),
                                           "TriggerForScopions on '" + gameObject().name() +
                                               "': its first child has no FollowPaths; entering starts nothing");
}

void TriggerForScopions::onStart() { find(); }

void TriggerForScopions::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("PalyerTrigger")) return;
    // Shown by the stages with the boy already inside, the zone can report him before its start call.
    if (!_followPaths) find();
    if (FollowPaths* w = _followPaths.get()) {
        w->StartMove = true;
        // Chasing is only ever raised here; with ChasingSound off it keeps its value.
        if (ChasingSound) w->Chasing = true;
    }
}

void TriggerForScopions::onTriggerStay(kestrune::engine::Collider2D& other) {
    // Shown again around a boy who stands still, the zone may not see him enter; his staying counts the same.
    FollowPaths* w = _followPaths.get();
    // The StartMove test keeps this from repeating while the walk is on, and onTriggerEnter does
    // the tag check. With no path nothing happens, so a staying body does not cause repeated
    // searches.
    if (w && !w->StartMove) onTriggerEnter(other);
}

void TriggerForScopions::ResetValue() {
    FollowPaths* w = _followPaths.get();
    Scorpian* s = scorpian_.get();
    // A reset needs both parts. If either is missing, this call only searches, and the flags are
    // set by a later call once both are found.
    if (!w || !s) {
        find();
        return;
    }
    s->Reset = true;
    w->reset = true;
}

KESTRUNE_COMPONENT(TriggerForScopions, t) {
    KESTRUNE_RESET_ORDER(TriggerForScopions);
    KESTRUNE_FIELD(t, _followPaths);
    KESTRUNE_FIELD(t, scorpian_);
    KESTRUNE_FIELD(t, ChasingSound);
    t.method("ResetValue", &TriggerForScopions::ResetValue);
}

} // namespace Kestrune_456
