/*
 * Turns zone overlaps into two values the aiming step reads: HEAD_Pos, refreshed on each accepted
 * stay so that a moving zone is followed, and IkMenagemant::onHeadFrame, raised by a stay and
 * cleared by an exit.
 */
#include "player/Head.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/IkMenagemant.h"

namespace Kestrune_456 {

namespace {
bool looksAt(const kestrune::engine::Object& o) { return o.compareTag("HeadIkTrigger") || o.compareTag("Climb Yallow"); }
} // namespace

IkMenagemant* Head::aiming() const {
    if (IkMenagemant* ik = ikMenagemant.get()) return ik;
    kestrune::engine::Log::warningOnce("Head.ikMenagemant:" + std::to_string(serial()),
                                       "Head on '" + gameObject().name() +
                                           "': ikMenagemant is not set; the head sensor reports nothing");
    return nullptr;
}

void Head::onTriggerStay(kestrune::engine::Collider2D& other) {
    const auto& o = other.gameObject();
    if (!looksAt(o)) return;
    IkMenagemant* ik = aiming();
    if (!ik) return;
    const auto p = o.transform().position();
    HEAD_Pos = {p.x, p.y};
    ik->onHeadFrame = true;
}

// With two matching zones inside, the exit of one clears the flag although the other remains; the
// next stay from the other raises it again.
void Head::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (!looksAt(other.gameObject())) return;
    if (IkMenagemant* ik = aiming()) ik->onHeadFrame = false;
}

KESTRUNE_COMPONENT(Head, t) {
    KESTRUNE_FIELD(t, ikMenagemant);
    KESTRUNE_STATE(t, HEAD_Pos);
}

} // namespace Kestrune_456
