#include "mechanisms/InDarkEyes.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::WaitForSeconds;

void InDarkEyes::onEnable() {
    // A deactivation ends the blinking (sequences stop with their object); each enable starts it anew.
    timer = 3.0f;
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
        timer = static_cast<float>(world().random().RangeInclusive(3, 6));
        co_await WaitForSeconds{0.3};
        show(true);
    }
}

KESTRUNE_REGISTER_COMPONENT(InDarkEyes, t) {
    t.field("Eye_1", &InDarkEyes::Eye_1);
    t.field("Eye_2", &InDarkEyes::Eye_2);
    t.field("timer", &InDarkEyes::timer);
}

} // namespace Kestrune_456
