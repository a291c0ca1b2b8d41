/*
 * Records a matching object in Hit and CollitionObject, fed by trigger or contact events as Select
 * chooses. The four engine callbacks filter on Select and pass the object to enter and leave,
 * which change both fields together.
 */
#include "mechanisms/TriggerForName.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void TriggerForName::enter(kestrune::engine::Object& other) {
    if (!other.compareTag(TagName)) return;
    Hit = true;
    // There is a single slot, so a later matching object replaces the earlier one.
    CollitionObject = &other;
}

void TriggerForName::leave(kestrune::engine::Object& other) {
    // An object with another tag leaves the record as it is.
    if (!other.compareTag(TagName)) return;
    Hit = false;
    CollitionObject = nullptr;
}

void TriggerForName::onTriggerEnter(kestrune::engine::Collider2D& other) {
    // With Select at contacts, zone events are dropped here, so the two kinds never mix in one
    // record.
    if (Select == collitions::triggers) enter(other.gameObject());
}
void TriggerForName::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (Select == collitions::triggers) leave(other.gameObject());
}
void TriggerForName::onCollisionEnter(const kestrune::engine::Collision2D& collision) {
    if (Select == collitions::contacts) enter(collision.gameObject());
}
void TriggerForName::onCollisionExit(const kestrune::engine::Collision2D& collision) {
    if (Select == collitions::contacts) leave(collision.gameObject());
}

KESTRUNE_COMPONENT(TriggerForName, t) {
    KESTRUNE_FIELD(t, Select);
    KESTRUNE_FIELD(t, TagName);
    KESTRUNE_FIELD(t, Hit);
    KESTRUNE_FIELD(t, CollitionObject);
}

} // namespace Kestrune_456
