/*
 * Draws a random delay once, waits it out in a sequence, then switches the drop's physics on and
 * cuts it loose from its parent. onFrame drives this through three flags: waiting_ keeps a single
 * timer running, Release opens the fall, and released_ makes the fall happen once.
 */
#include "hazards/BLOODS.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RIP.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(BLOODS, t) {
    KESTRUNE_FIELD(t, Release);
    KESTRUNE_FIELD(t, times);
}

void BLOODS::onEnable() {
    if (looked_) return;
    looked_ = true;
    times = world().random().Range(0.5f, 2.f);
}

kestrune::engine::Sequence BLOODS::releaseAfter(float seconds) {
    co_await kestrune::engine::WaitForSeconds(seconds);
    waiting_ = false;
    Release = true;
}

void BLOODS::onFrame() {
    if (!Release) {
        // Without waiting_, each frame of the delay would start another timer.
        if (!waiting_) {
            waiting_ = true;
            startSequence(releaseAfter(times));
        }
        return;
    }
    if (released_) return;
    released_ = true;
    if (auto* body = gameObject().getComponent<kestrune::engine::Rigidbody2D>()) body->setSimulated(true);
    transform().setParent(nullptr);
    // Off its holder it would outlive the respawn's clean-up: the death's list takes it instead.
    if (kestrune::engine::Object* boy = world().find("++ Player ++"))
        if (auto* rip = boy->getComponent<RIP>()) rip->NewBodyParts.push_back(&transform());
}

} // namespace Kestrune_456
