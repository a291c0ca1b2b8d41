/*
 * Boxes that touch the platform are reparented to its transform, so they move with it, and pass to
 * nulParant when contact ends. Both collision handlers ask carried() which transform to move, so
 * entry and exit act on the same one. The trigger handlers are separate: contacts tagged Elevator
 * write a ground value to the boy through boyGround().
 */
#include "mechanisms/BoxColliderMovingPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

void BoxColliderMovingPlatform::onStart() {
    if (!Boy)
        if (AccessGetScript* access = AccessGetScript::Of(*this)) Boy = access->BOY;
}

kestrune::engine::Transform* BoxColliderMovingPlatform::carried(kestrune::engine::Object& body) const {
    if (body.compareTag("BoxObject")) return &body.transform();
    // Null means the body is not carried, and both collision handlers then leave its parent alone.
    if (!body.compareTag("RoolerBox")) return nullptr;
    // A roller box rides with its whole rig, which is its parent.
    kestrune::engine::Transform* rig = body.transform().parent();
    if (!rig)
        kestrune::engine::Log::warningOnce("BoxColliderMovingPlatform:rooler:" + body.name(),
                                           "BoxColliderMovingPlatform on '" + gameObject().name() +
                                               "': the RoolerBox '" + body.name() + "' has no parent rig; not carried");
    return rig;
}

void BoxColliderMovingPlatform::onCollisionEnter(const kestrune::engine::Collision2D& collision) {
    if (kestrune::engine::Transform* t = carried(collision.gameObject())) t->setParent(&transform());
}

// A box is released only while it is still this platform's child. If it slid from platform A to B
// and B's enter came first, A's exit finds B as the parent and leaves it there.
void BoxColliderMovingPlatform::onCollisionExit(const kestrune::engine::Collision2D& collision) {
    if (kestrune::engine::Transform* t = carried(collision.gameObject()))
        if (t->parent() == &transform()) t->setParent(nulParant.get());
}

// Boy may still be unset here, so it is looked up two parents above the sensor and kept for later
// calls; if nothing is found, no value is written.
void BoxColliderMovingPlatform::boyGround(kestrune::engine::Object& sensor, float value) {
    if (!Boy) {
        kestrune::engine::Transform* p = sensor.transform().parent();
        kestrune::engine::Transform* g = p ? p->parent() : nullptr;
        if (g) Boy = g->gameObject().getComponent<Play_Boy>();
    }
    if (Play_Boy* b = Boy.get()) b->GraundValue = value;
}

void BoxColliderMovingPlatform::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("Elevator")) boyGround(other.gameObject(), 1.0f);
}

void BoxColliderMovingPlatform::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("Elevator")) boyGround(other.gameObject(), 0.08f);
}

KESTRUNE_COMPONENT(BoxColliderMovingPlatform, t) {
    KESTRUNE_FIELD(t, nulParant);
    KESTRUNE_FIELD(t, Boy);
}

} // namespace Kestrune_456
