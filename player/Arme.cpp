/*
 * Turns contacts of the hand's sensor into a reach request: a stay report raises onArmeFrame on
 * the linked IkMenagemant and stores the target's position in ARME_Pos, and an exit lowers the
 * flag. Without that link neither is written.
 */
#include "player/Arme.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/IkMenagemant.h"

namespace Kestrune_456 {

IkMenagemant* Arme::aiming() const {
    if (IkMenagemant* ik = ikMenagemant_.get()) return ik;
    // The serial in the key gives each sensor its own single warning, though stay reports keep
    // coming.
    kestrune::engine::Log::warningOnce("Arme.ikMenagemant_:" + std::to_string(serial()),
                                       "Arme on '" + gameObject().name() +
                                           "': ikMenagemant_ is not set; the arm sensor reports nothing");
    return nullptr;
}

void Arme::onTriggerStay(kestrune::engine::Collider2D& other) {
    const auto& o = other.gameObject();
    const bool zone = o.compareTag("ArmeIkTrigger");
    if (!zone && !o.compareTag("Switch")) return;
    const auto p = o.transform().position();
    if (!zone) {
        // A lever grip counts only once the hand is nearly on it.
        const auto self = transform().position();
        // The test is a square, not a circle: a grip 0.5 away in both x and y passes, one 0.6 away
        // in x alone does not. A far grip changes nothing, so an earlier reach stays as it was.
        if (!(std::fabs(p.x - self.x) < SwitchReach && std::fabs(p.y - self.y) < SwitchReach)) return;
    }
    IkMenagemant* ik = aiming();
    if (!ik) return;
    ik->onArmeFrame = true;
    ARME_Pos = {p.x, p.y};
}

void Arme::onTriggerExit(kestrune::engine::Collider2D& other) {
    const auto& o = other.gameObject();
    // Whatever its distance: a far grip leaving clears the reach until the next stay report.
    if (!o.compareTag("ArmeIkTrigger") && !o.compareTag("Switch")) return;
    if (IkMenagemant* ik = aiming()) ik->onArmeFrame = false;
}

KESTRUNE_COMPONENT(Arme, t) {
    KESTRUNE_FIELD(t, ikMenagemant_);
    KESTRUNE_STATE(t, ARME_Pos);
}

} // namespace Kestrune_456
