/*
 * Shows the intact pieces at once and replaces them with the broken object after thisTime seconds.
 * CreateExident() starts the wait, and ResetExidents() returns to the intact state. swapId_ holds
 * the pending swap, with 0 meaning none, so a new collapse or a reset can cancel it.
 */
#include "mechanisms/DestroySelector.h"

#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/Act.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void DestroySelector::onStart() {
    // An Act set in the scene wins over the one on this object.
    if (!Active) Active = gameObject().getComponent<Act>();
    if (Object* broken = createObject.get()) broken->setActive(false);
}

Sequence DestroySelector::swapLater() {
    co_await WaitForSeconds{thisTime};
    // The wait is over, so the id is dropped and later calls do not try to stop this sequence.
    swapId_ = 0;
    if (auto* a = Active.get()) a->ActviesObject(false);
    if (Object* broken = createObject.get()) broken->setActive(true);
}

void DestroySelector::CreateExident() {
    if (auto* a = Active.get()) a->ActviesObject(true);
    // A second call restarts the wait: with thisTime 1, calls at 0 s and 0.6 s give one swap at
    // 1.6 s.
    if (swapId_ != 0) stopSequence(swapId_);
    swapId_ = startSequence(swapLater());
}

void DestroySelector::ResetExidents() {
    // A swap still waiting would break the pieces the reset has just put back.
    if (swapId_ != 0) stopSequence(swapId_);
    swapId_ = 0;
    if (auto* a = Active.get()) a->ActviesObject(true);
    if (Object* broken = createObject.get()) broken->setActive(false);
}

KESTRUNE_COMPONENT(DestroySelector, t) {
    KESTRUNE_FIELD(t, createObject);
    KESTRUNE_FIELD(t, thisTime);
    KESTRUNE_FIELD(t, Active);
}

} // namespace Kestrune_456
