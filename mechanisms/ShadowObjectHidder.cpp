#include "mechanisms/ShadowObjectHidder.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void ShadowObjectHidder::onStart() {
    for (auto& s : AcssesShadows)
        if (s) s->ShadowRenderer(1.0f);
    RenderValue = 1.0f;
}

void ShadowObjectHidder::ZoneEnter(kestrune::engine::Object& other) {
    if (!AccesByScrit && other.compareTag("PalyerTrigger")) trigger = true;
}

void ShadowObjectHidder::ZoneExit(kestrune::engine::Object& other) {
    if (!AccesByScrit && other.compareTag("PalyerTrigger")) trigger = false;
}

void ShadowObjectHidder::onFrame() {
    const float target = (Hold || (trigger && !Block)) ? 0.0f : 1.0f;
    const float next = kestrune::engine::Mathf::MoveTowards(RenderValue, target, 2.0f * time().deltaTime());
    if (next == RenderValue) return;
    RenderValue = next;
    for (auto& s : AcssesShadows)
        if (s) s->ShadowRenderer(RenderValue);
}

KESTRUNE_REGISTER_COMPONENT(ShadowObjectHidder, t) {
    t.field("AccesByScrit", &ShadowObjectHidder::AccesByScrit);
    t.field("AcssesShadows", &ShadowObjectHidder::AcssesShadows);
    t.field("RenderValue", &ShadowObjectHidder::RenderValue);
    t.field("trigger", &ShadowObjectHidder::trigger);
    t.field("Block", &ShadowObjectHidder::Block);
    t.field("Hold", &ShadowObjectHidder::Hold);
}

} // namespace Kestrune_456
