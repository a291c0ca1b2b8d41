/*
 * Creates the template's copy at start and swaps it for a new one in DestroyPrefab, with
 * wheelIndex as a lock that a timed sequence opens again.
 */
#include "mechanisms/ReCreateAndDestroyPrefab.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/ResetOrder.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void ReCreateAndDestroyPrefab::onStart() { CreatePrefab(); }

void ReCreateAndDestroyPrefab::CreatePrefab() {
    if (WheelPrefab.empty()) return;
    if (Object* copy = world().instantiate(WheelPrefab.name, &transform())) {
        copy->transform().setLocalPosition({});
        wheelPrefabObject = copy;
    }
}

Sequence ReCreateAndDestroyPrefab::unblockLater() {
    // A swap at 0 s makes a call at 1 s do nothing; one at 2.5 s swaps again.
    co_await WaitForSeconds{2.0};
    wheelIndex = 0;
}

void ReCreateAndDestroyPrefab::DestroyPrefab() {
    if (wheelIndex == 0) {
        if (Object* old = wheelPrefabObject.get()) world().destroy(old);
        // Cleared first because CreatePrefab leaves the reference untouched when it makes no copy.
        wheelPrefabObject = kestrune::engine::Ref<kestrune::engine::Object>{};
        CreatePrefab();
        startSequence(unblockLater());
    }
    wheelIndex = 1;
}

KESTRUNE_COMPONENT(ReCreateAndDestroyPrefab, t) {
    KESTRUNE_RESET_ORDER(ReCreateAndDestroyPrefab);
    KESTRUNE_FIELD(t, WheelPrefab);
    KESTRUNE_STATE(t, wheelIndex);
}

} // namespace Kestrune_456
