/*
 * Feeds the two-handed reach: an accepted stay copies the zone object's x and y into TUVEEN_Pos
 * and raises onHeadArmeFrame, and an exit lowers it. IkMenagemant acts on the flag only off the
 * ground and while nothing is pushed.
 */
#include "player/Head_Arme.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/IkMenagemant.h"

namespace Kestrune_456 {

namespace {
bool reachesFor(const kestrune::engine::Object& o) { return o.compareTag("Two Ik Cehck") || o.compareTag("Climb Yallow"); }
} // namespace

// The warning key carries the serial, so two sensors with the reference unset each get their own
// report.
IkMenagemant* Head_Arme::aiming() const {
    if (IkMenagemant* ik = ikMenagemant_.get()) return ik;
    kestrune::engine::Log::warningOnce("Head_Arme.ikMenagemant_:" + std::to_string(serial()),
                                       "Head_Arme on '" + gameObject().name() +
                                           "': ikMenagemant_ is not set; the two-hand sensor reports nothing");
    return nullptr;
}

void Head_Arme::onTriggerStay(kestrune::engine::Collider2D& other) {
    const auto& o = other.gameObject();
    if (!reachesFor(o)) return;
    IkMenagemant* ik = aiming();
    if (!ik) return;
    const auto p = o.transform().position();
    TUVEEN_Pos = {p.x, p.y};
    ik->onHeadArmeFrame = true;
}

// The exit lowers only the flag; TUVEEN_Pos keeps the last reach point.
void Head_Arme::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (!reachesFor(other.gameObject())) return;
    if (IkMenagemant* ik = aiming()) ik->onHeadArmeFrame = false;
}

KESTRUNE_COMPONENT(Head_Arme, t) {
    KESTRUNE_FIELD(t, ikMenagemant_);
    KESTRUNE_STATE(t, TUVEEN_Pos);
}

} // namespace Kestrune_456
