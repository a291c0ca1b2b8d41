#include "engine/physics/Collision2D.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace kestrune::engine {

Rigidbody2D* Collision2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Object& Collision2D::gameObject() const { return collider->gameObject(); }
Transform& Collision2D::transform() const { return collider->transform(); }

} // namespace kestrune::engine
