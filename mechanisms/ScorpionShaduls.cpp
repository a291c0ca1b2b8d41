/*
 * Three public flags decide which of the three scorpion objects are active. A fixed step runs the
 * walkers and then apply, which compares each flag with the value last shown, so setActive runs
 * only on a change unless it is forced. The first enable disables the level box and calls
 * ResetValue, which returns the flags to the entrance stage, flags the walkers for reset and
 * refreshes the trigger.
 */
#include "mechanisms/ScorpionShaduls.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/AccessGetScript.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/FollowPaths.h"
#include "mechanisms/TriggerEnter.h"

namespace Kestrune_456 {

void ScorpionShaduls::onEnable() {
    // Later enables stop here, so switching the object off and on neither restarts the encounter
    // nor disables the level box again.
    if (ready_) return;
    ready_ = true;
    if (AccessGetScript* access = AccessGetScript::Of(*this))
        if (kestrune::engine::Transform* box = access->Level56_OB.get())
            LevelBox = box->gameObject().getComponent<kestrune::engine::BoxCollider2D>();
    if (!LevelBox)
        kestrune::engine::Log::warningOnce("ScorpionShaduls LevelBox " + gameObject().name(),
                                           "ScorpionShaduls on '" + gameObject().name() +
                                               "': the level root's 'Level56_OB' has no box collider; the chase opens nothing");
    if (auto* box = LevelBox.get()) box->setEnabled(false);
    ResetValue();
}

void ScorpionShaduls::apply(bool force) {
    auto show = [](kestrune::engine::Object* o, bool on) {
        if (o) o->setActive(on);
    };
    // force is needed for the first pass: the remembered values start false, so a false flag would
    // look unchanged and an object left active by the scene would stay visible.
    if (force || EntrensScorpionAction != entrnce) {
        entrnce = EntrensScorpionAction;
        show(EntrensScorpion.get(), entrnce);
    }
    if (force || BlockScorpionAction != block) {
        block = BlockScorpionAction;
        show(BlockScorpion.get(), block);
    }
    if (force || FallowScorpionAction != follow) {
        follow = FallowScorpionAction;
        show(FallowScorpion.get(), follow);
        // Only showing the chaser touches the box; hiding it leaves the box as it is.
        if (follow)
            if (auto* box = LevelBox.get()) box->setEnabled(true);
    }
}

void ScorpionShaduls::FixedUpdateMe() {
    // Walkers go first, so a flag changed during their step is shown in the same call.
    for (FollowPaths* w : {followPaths_1.get(), followPaths_2.get(), followPaths_3.get()})
        if (w) w->FixedUpdateMe();
    apply(false);
}

void ScorpionShaduls::ResetValue() {
    EntrensScorpionAction = true;
    BlockScorpionAction = FallowScorpionAction = false;
    apply(true);
    for (FollowPaths* w : {followPaths_1.get(), followPaths_2.get(), followPaths_3.get()})
        if (w) w->reset = true;
    if (TriggerEnter* e = _triggerEnter.get()) e->Refresh();
}

KESTRUNE_COMPONENT(ScorpionShaduls, t) {
    KESTRUNE_RESET_ORDER(ScorpionShaduls);
    KESTRUNE_FIELD(t, EntrensScorpion);
    KESTRUNE_FIELD(t, BlockScorpion);
    KESTRUNE_FIELD(t, FallowScorpion);
    KESTRUNE_FIELD(t, followPaths_1);
    KESTRUNE_FIELD(t, followPaths_2);
    KESTRUNE_FIELD(t, followPaths_3);
    KESTRUNE_FIELD(t, _triggerEnter);
    KESTRUNE_FIELD(t, EntrensScorpionAction);
    KESTRUNE_FIELD(t, BlockScorpionAction);
    KESTRUNE_FIELD(t, FallowScorpionAction);
    t.method("FixedUpdateMe", &ScorpionShaduls::FixedUpdateMe);
    t.method("ResetValue", &ScorpionShaduls::ResetValue);
}

} // namespace Kestrune_456
