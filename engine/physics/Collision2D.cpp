/*
 * Gives collision handlers access to the contact, fetching point data from the physics system once
 * and keeping it in mutable members.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace kestrune::engine {

Rigidbody2D* Collision2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
// Unlike rigidbody(), this and transform() need a non-null collider.
Object& Collision2D::gameObject() const { return collider->gameObject(); }
Transform& Collision2D::transform() const { return collider->transform(); }

void Collision2D::resolve() const {
    // The flag starts true, so an event that was not set up for a lookup reports zero points
    // without asking the system.
    if (resolved_) return;
    resolved_ = true;
    if (system_) system_->contactPoints(slot_, pairId_, flip_, contacts_, points_, relativeVelocity_);
}

int Collision2D::pointCount() const {
    resolve();
    return points_;
}

const ContactPoint2D& Collision2D::getContact(int i) const {
    // Resolve before the range check, because it fills points_. An index out of range yields a
    // shared empty contact, so the reference stays valid.
    resolve();
    static const ContactPoint2D none{};
    return (i >= 0 && i < points_) ? contacts_[static_cast<size_t>(i)] : none;
}

Vector2 Collision2D::relativeVelocity() const {
    resolve();
    return relativeVelocity_;
}

} // namespace kestrune::engine
