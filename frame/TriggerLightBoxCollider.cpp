/*
 * Makes a box collider passable while an object with the marker tag is in contact. The enter and
 * exit callbacks share setTrigger, which ignores other tags and switches the box between trigger
 * and solid. As a trigger the box stops no body at all, not just the marked one.
 */
#include "frame/TriggerLightBoxCollider.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/StateDump.h"

namespace Kestrune_456 {

void TriggerLightBoxCollider::onStart() {
    // A box set beforehand is kept; the object's own collider is only the fallback.
    if (!boxCollider) boxCollider = gameObject().getComponent<kestrune::engine::BoxCollider2D>();
    if (!boxCollider)
        kestrune::engine::Log::warningOnce("TriggerLightBoxCollider.box:" + std::to_string(serial()),
                                           "TriggerLightBoxCollider on '" +
                                               kestrune::engine::StateDump::pathOf(gameObject()) +
                                               "': please add BoxCollider2D; nothing is let through");
}

void TriggerLightBoxCollider::setTrigger(const kestrune::engine::Collider2D& other, bool on) {
    if (!other.gameObject().compareTag(kMarkerTag)) return;
    // The reference is resolved at each contact, so a missing or destroyed box makes the call do
    // nothing.
    if (kestrune::engine::BoxCollider2D* box = boxCollider.get()) box->setTrigger(on);
}

void TriggerLightBoxCollider::onTriggerEnter(kestrune::engine::Collider2D& other) { setTrigger(other, true); }
void TriggerLightBoxCollider::onTriggerExit(kestrune::engine::Collider2D& other) { setTrigger(other, false); }

KESTRUNE_COMPONENT(TriggerLightBoxCollider, t) {
    KESTRUNE_FIELD(t, boxCollider);
}

} // namespace Kestrune_456
