/*
 * Runs an endless blink sequence, restarted on each enable, that hides both eye sprites briefly
 * between random waits.
 */
#include "mechanisms/InDarkEyes.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"

namespace Kestrune_456 {

using kestrune::engine::WaitForSeconds;

void InDarkEyes::onEnable() {
    // A deactivation ends the blinking (sequences stop with their object); each enable starts it anew.
    timer = 3.0f;
    // The object may have been deactivated in the 0.3 s with the eyes hidden, so they are shown
    // again first.
    show(true);
    startSequence(blink());
}

void InDarkEyes::show(bool on) {
    if (auto* e = Eye_1.get()) e->setEnabled(on);
    if (auto* e = Eye_2.get()) e->setEnabled(on);
}

kestrune::engine::Sequence InDarkEyes::blink() {
    for (;;) {
        co_await WaitForSeconds{timer};
        show(false);
        // Drawn while the eyes are shut, this sets the wait before the next blink.
        timer = static_cast<float>(world().random().RangeInclusive(3, 6));
        co_await WaitForSeconds{0.3};
        show(true);
    }
}

KESTRUNE_COMPONENT(InDarkEyes, t) {
    KESTRUNE_FIELD(t, Eye_1);
    KESTRUNE_FIELD(t, Eye_2);
    KESTRUNE_FIELD(t, timer);
}

} // namespace Kestrune_456
