/*
 * Resolves the hit's collider reference afresh on each call, so a miss, or a reference that no
 * longer yields a collider, gives nullptr instead of a dereference.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace kestrune::engine {

Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Object* RaycastHit2D::gameObject() const {
    Collider2D* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.get();
    return c ? &c->transform() : nullptr;
}

} // namespace kestrune::engine
