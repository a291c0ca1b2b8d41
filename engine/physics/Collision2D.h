#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint2D.h"

namespace kestrune::engine {

class Collider2D;
class Rigidbody2D;
class Object;
class Transform;

// What a collision event tells the receiving side: the other collider (collider), the receiver's
// own collider (otherCollider), the contact points and their count.
class Collision2D {
public:
    static constexpr int kMaxContacts = 8;

    Collider2D* collider = nullptr;      // the other one
    Collider2D* otherCollider = nullptr; // the receiver's own
    int contactCount = 0;
    std::array<ContactPoint2D, kMaxContacts> contacts{};
    // Velocity of the receiver's body relative to the other's at the first contact point.
    Vector2 relativeVelocity;

    Rigidbody2D* rigidbody() const;
    Object& gameObject() const;
    Transform& transform() const;
    const ContactPoint2D& getContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

} // namespace kestrune::engine
