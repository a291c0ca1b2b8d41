#include "mechanisms/TriggerExit.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/TriggerEnter.h"

namespace Kestrune_456 {

void TriggerExit::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("PalyerTrigger")) return;
    if (TriggerEnter* e = _triggerEnter.get())
        if (e->BlockScorpionTrigger) BlockScorpionTrigger = true;
}

KESTRUNE_REGISTER_COMPONENT(TriggerExit, t) {
    t.field("EntrensScorpionTrigger", &TriggerExit::EntrensScorpionTrigger);
    t.field("BlockScorpionTrigger", &TriggerExit::BlockScorpionTrigger);
    t.field("_triggerEnter", &TriggerExit::_triggerEnter);
}

} // namespace Kestrune_456
