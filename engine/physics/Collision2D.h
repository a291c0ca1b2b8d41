#pragma once
#include <array>
#include <cstdint>

#include "engine/physics/ContactPoint2D.h"

namespace kestrune::engine {

class Collider2D;
class Rigidbody2D;
class Object;
class Transform;
class PhysicsSystem;

// What a collision event tells the receiving side: the other collider (collider), the receiver's
// own collider (otherCollider) and the number of contact points. The points themselves are read
// on first use (most handlers never look at them); valid during the handler call only. Exit
// events carry the last contact count and no points.
class Collision2D {
public:
    static constexpr int kMaxContacts = 8;

    Collider2D* collider = nullptr;      // the other one
    Collider2D* otherCollider = nullptr; // the receiver's own
    int contactCount = 0;

    // Points kept (at most kMaxContacts); normals point from the other collider toward the receiver.
    int pointCount() const;
    const ContactPoint2D& getContact(int i) const;
    // Velocity of the receiver's body relative to the other's at the first contact point.
    Vector2 relativeVelocity() const;

    Rigidbody2D* rigidbody() const;
    Object& gameObject() const;
    Transform& transform() const;

private:
    friend class PhysicsSystem;
    void resolve() const;

    const PhysicsSystem* system_ = nullptr;
    uint32_t slot_ = 0;
    uint64_t pairId_ = 0;
    bool flip_ = false;
    mutable bool resolved_ = true;
    mutable int points_ = 0;
    mutable std::array<ContactPoint2D, kMaxContacts> contacts_{};
    mutable Vector2 relativeVelocity_;
};

} // namespace kestrune::engine
