/*
 * Holds a chain of drops for a random 0.5 to 5 seconds, then turns on the physics of every direct
 * child that has a body and detaches the chain. waiting_ keeps a single timer running, and setting
 * Release from elsewhere skips the wait. oneFrame closes the release after its first pass.
 */
#include "hazards/BloodChain.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RIP.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(BloodChain, t) {
    KESTRUNE_FIELD(t, times);
    KESTRUNE_FIELD(t, Release);
    KESTRUNE_FIELD(t, childLenth);
    KESTRUNE_FIELD(t, oneFrame);
}

void BloodChain::onEnable() {
    if (looked_) return;
    looked_ = true;
    times = world().random().Range(0.5f, 5.f);
    // Counted once, at the first enable; the release walks the live child list and does not use
    // this number.
    childLenth = static_cast<int>(transform().children().size());
}

kestrune::engine::Sequence BloodChain::releaseAfter(float seconds) {
    co_await kestrune::engine::WaitForSeconds(seconds);
    waiting_ = false;
    Release = true;
}

void BloodChain::onFrame() {
    if (!Release) {
        if (!waiting_) {
            waiting_ = true;
            startSequence(releaseAfter(times));
        }
        return;
    }
    if (oneFrame) return;
    oneFrame = true;
    for (kestrune::engine::Transform* child : transform().children())
        if (auto* body = child->gameObject().getComponent<kestrune::engine::Rigidbody2D>()) body->setSimulated(true);
    // The drops stay children of the chain, so listing the chain covers them too.
    transform().setParent(nullptr);
    // Off its holder it would outlive the respawn's clean-up: the death's list takes it instead.
    if (kestrune::engine::Object* boy = world().find("++ Player ++"))
        if (auto* rip = boy->getComponent<RIP>()) rip->NewBodyParts.push_back(&transform());
}

} // namespace Kestrune_456
