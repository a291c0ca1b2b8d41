#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ForceMode2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RigidbodyConstraints2D.h"
#include "engine/physics/RigidbodySleepMode2D.h"
#include "engine/physics/RigidbodyType2D.h"

class b2Body;

namespace kestrune::engine {

template <class T>
class ComponentType;
class Collider2D;
class PhysicsSystem;

// A 2D rigid body. The colliders of its object and of descendants without a body of their own
// belong to it. A dynamic body drives its object's world pose; a write to that transform
// teleports the body (velocity kept, body woken). Angles are in degrees.
class Rigidbody2D : public Component {
public:
    // Masses are kept to 1e-4 .. 1e9: beyond that the inertia Box2D derives overflows.
    static constexpr float kMaxMass = 1e9f;

    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    bool isStatic() const { return bodyType_ == RigidbodyType2D::Static; }

    // Off: the body and its colliders leave the simulation (exit events are sent).
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);

    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);

    Vector2 velocity() const;
    void setVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // The body's pose in the simulation (equal to the transform after each step).
    Vector2 position() const;
    float rotation() const;
    // Kinematic bodies: reach this pose over the next step (velocity derived, then dropped).
    void movePosition(Vector2 target);
    void moveRotation(float degrees);

    void addForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void setSleepMode(RigidbodySleepMode2D mode);
    bool isAwake() const;
    bool isSleeping() const { return !isAwake(); }
    void wakeUp();
    void sleep();

    RigidbodyConstraints2D constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints2D c);
    bool freezeRotation() const { return hasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void setFreezeRotation(bool freeze);

    // Used by every attached collider that has no material of its own.
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void setSharedMaterial(const PhysicsMaterial2D& m);
    bool hasSharedMaterial() const { return hasMaterial_; }

    // Colliders attached now (after the last synchronisation).
    const std::vector<Collider2D*>& attachedColliders() const { return attached_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(ComponentType<Rigidbody2D>& t);

private:
    friend class PhysicsSystem;
    friend class Collider2D;

    bool finite(Vector2 v, const char* what) const;
    bool finite(float v, const char* what) const;

    PhysicsSystem* system_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> attached_;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    PhysicsMaterial2D material_;
    bool hasMaterial_ = false;
    // Values written before the body exists.
    Vector2 startVelocity_;
    float startAngularVelocity_ = 0;

    // Synchronisation state kept by the system.
    uint64_t ownVersion_ = 0;       // transform version after our last write or read
    uint64_t chainVersion_ = 0;     // sum of the ancestors' versions at that time
    float writtenX_ = 0, writtenY_ = 0, writtenAngle_ = 0;
    bool hasMove_ = false, hasMoveRotation_ = false;
    Vector2 moveTarget_;
    float moveRotationTarget_ = 0;
    float frozenX_ = 0, frozenY_ = 0, frozenAngle_ = 0;
    Vector2 savedVelocity_;
    float savedAngular_ = 0;
    bool moved_ = false;
    bool startsAsleep_ = false; // made asleep and not stepped yet
};

} // namespace kestrune::engine
