/*
 * Clears three hold flags on the referenced boy the first time the component gets a frame, then
 * stays idle.
 */
#include "player/BoyRelease.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

void BoyRelease::onFrame() {
    if (done_) return;
    // Set before the null check, so an unset reference is warned about once and not tried again.
    done_ = true;
    Play_Boy* b = boy.get();
    if (!b) {
        kestrune::engine::Log::warning("BoyRelease on '" + gameObject().name() + "': field 'boy' is not set");
        return;
    }
    b->PlatformeRunning = false;
    b->PlatformeBlockInput = false;
    b->blockKeyControl = false;
}

KESTRUNE_COMPONENT(BoyRelease, t) { KESTRUNE_FIELD(t, boy); }

} // namespace Kestrune_456
