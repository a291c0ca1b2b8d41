/*
 * Feeds the scorpion its sting target from trigger events: a stay hands over the transform of the
 * boy's sensor, an exit takes it away. Scorpian::bodyAndClaws moves the arm toward it.
 */
#include "hazards/ScopionArmeAttack.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "hazards/Scorpian.h"

namespace Kestrune_456 {

void ScopionArmeAttack::onTriggerStay(kestrune::engine::Collider2D& other) {
    Scorpian* s = _scorpian.get();
    // Hunt blocks a new target because the scorpion drops its own while hunting; otherwise each
    // stay sets it again.
    if (!s || !other.gameObject().compareTag("PalyerTrigger") || s->Hunt) return;
    s->HuntPlayer = &other.transform();
}

void ScopionArmeAttack::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (Scorpian* s = _scorpian.get())
        if (other.gameObject().compareTag("PalyerTrigger")) s->HuntPlayer = nullptr;
}

KESTRUNE_COMPONENT(ScopionArmeAttack, t) { KESTRUNE_FIELD(t, _scorpian); }

} // namespace Kestrune_456
