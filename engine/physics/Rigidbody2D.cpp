/*
 * Holds a body's settings and passes them to Box2D once a b2Body exists. Until onCreate registers
 * the component, system_ is null and setters only store; reads use stored or transform values
 * while body_ is null. Afterwards, changes to type, simulation, mass or constraints mark the body
 * dirty for the PhysicsSystem, while drag, gravity scale and velocity go straight to it.
 * Non-finite numbers are refused in the setters, because one NaN would spread through the solver.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {
namespace {
constexpr float kDegPerRad = 57.29577951308232f;
}

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

bool Rigidbody2D::finite(Vector2 v, const char* what) const {
    if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
    Log::warning("Rigidbody2D on '" + gameObject().name() + "': refused a non-finite " + what);
    return false;
}

bool Rigidbody2D::finite(float v, const char* what) const {
    if (std::isfinite(v)) return true;
    Log::warning("Rigidbody2D on '" + gameObject().name() + "': refused a non-finite " + what);
    return false;
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (type != RigidbodyType2D::Dynamic && type != RigidbodyType2D::Kinematic && type != RigidbodyType2D::Static) {
        Log::warning("Rigidbody2D on '" + gameObject().name() + "': refused an unknown body type");
        return;
    }
    if (type == bodyType_) return;
    // The new type is stored before the body is marked, so the system finds it whenever it handles
    // the mark.
    bodyType_ = type;
    if (system_) system_->bodyDirty(*this);
}

void Rigidbody2D::setSimulated(bool on) {
    if (on == simulated_) return;
    simulated_ = on;
    if (system_) system_->bodyDirty(*this);
}

void Rigidbody2D::setMass(float mass) {
    if (!finite(mass, "mass")) return;
    // Out-of-range masses are pulled in rather than refused: 0 and -5 become 0.0001, 2e9 becomes
    // 1e9.
    mass_ = mass > 0.0001f ? (mass < kMaxMass ? mass : kMaxMass) : 0.0001f;
    if (system_) system_->bodyDirty(*this);
}

void Rigidbody2D::setGravityScale(float scale) {
    if (!finite(scale, "gravity scale")) return;
    // Only finiteness is checked, so a negative scale is allowed and makes the body rise against
    // gravity.
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::setLinearDrag(float drag) {
    if (!finite(drag, "drag")) return;
    linearDrag_ = drag > 0 ? drag : 0;
    if (body_) body_->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::setAngularDrag(float drag) {
    if (!finite(drag, "angular drag")) return;
    angularDrag_ = drag > 0 ? drag : 0;
    if (body_) body_->SetAngularDamping(angularDrag_);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return startVelocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return Vector2(v.x, v.y);
}

void Rigidbody2D::setVelocity(Vector2 v) {
    if (!finite(v, "velocity")) return;
    if (!body_) {
        startVelocity_ = v;
        return;
    }
    // Box2D gives static bodies no velocity, so the write is dropped. Before the body exists, the
    // value is stored whatever the type.
    if (bodyType_ == RigidbodyType2D::Static) return;
    body_->SetLinearVelocity(b2Vec2(v.x, v.y));
    // Box2D wakes a body by itself only for a non-zero velocity; this call also wakes it when the
    // velocity is set to zero.
    body_->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kDegPerRad : startAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!finite(degreesPerSecond, "angular velocity")) return;
    if (!body_) {
        startAngularVelocity_ = degreesPerSecond;
        return;
    }
    if (bodyType_ == RigidbodyType2D::Static) return;
    // Box2D works in radians: 180 degrees per second is passed as about 3.1416.
    body_->SetAngularVelocity(degreesPerSecond / kDegPerRad);
    body_->SetAwake(true);
}

Vector2 Rigidbody2D::position() const {
    if (!body_) {
        const Vector3 p = transform().position();
        return Vector2(p.x, p.y);
    }
    const b2Vec2 p = body_->GetPosition();
    return Vector2(p.x, p.y);
}

float Rigidbody2D::rotation() const {
    // Box2D does not wrap its angle, so a body that has turned one and a quarter times can report
    // 450 rather than 90.
    return body_ ? body_->GetAngle() * kDegPerRad : transform().eulerAngles().z;
}

void Rigidbody2D::movePosition(Vector2 target) {
    if (!finite(target, "position")) return;
    // Only records the request; the body does not move here. The flag tells a target of (0, 0)
    // from no target, and a second call before the target is used replaces the first.
    hasMove_ = true;
    moveTarget_ = target;
}

void Rigidbody2D::moveRotation(float degrees) {
    if (!finite(degrees, "rotation")) return;
    hasMoveRotation_ = true;
    moveRotationTarget_ = degrees;
}

void Rigidbody2D::addForce(Vector2 force, ForceMode2D mode) {
    // Unlike a velocity, a force given before the body exists is dropped, not kept for later.
    if (!finite(force, "force") || !body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    // An impulse changes the velocity at once by force / mass, so (6, 0) on a mass of 2 adds 3
    // along x. A force is accumulated and acts over the next step. The true wakes the body.
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::addForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!finite(force, "force") || !finite(worldPoint, "force position") || !body_ ||
        bodyType_ != RigidbodyType2D::Dynamic)
        return;
    // Unlike the centre versions, these also turn the body when the line of the force misses its
    // centre of mass.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse(b2Vec2(force.x, force.y), b2Vec2(worldPoint.x, worldPoint.y), true);
    else body_->ApplyForce(b2Vec2(force.x, force.y), b2Vec2(worldPoint.x, worldPoint.y), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!finite(torque, "torque") || !body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

void Rigidbody2D::setSleepMode(RigidbodySleepMode2D mode) {
    sleepMode_ = mode;
    if (!body_) return;
    // On an existing body StartAsleep and StartAwake act alike: both allow sleep and leave the
    // current state as it is.
    body_->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
    if (mode == RigidbodySleepMode2D::NeverSleep) body_->SetAwake(true);
}

bool Rigidbody2D::isAwake() const { return body_ ? body_->IsAwake() : sleepMode_ != RigidbodySleepMode2D::StartAsleep; }

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::setConstraints(RigidbodyConstraints2D c) {
    const int bits = static_cast<int>(c);
    // Three flag bits give 0..7; a refused value leaves the old constraints in force.
    if (bits < 0 || bits > 7) {
        Log::warning("Rigidbody2D on '" + gameObject().name() + "': refused unknown constraints");
        return;
    }
    constraints_ = c;
    if (system_) system_->bodyDirty(*this);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    int bits = static_cast<int>(constraints_);
    // Bit 4 is the rotation flag and the low two bits are the others, which must survive: freezing
    // turns 3 into 7, unfreezing turns 7 back into 3.
    bits = freeze ? (bits | 4) : (bits & 3);
    setConstraints(static_cast<RigidbodyConstraints2D>(bits));
}

void Rigidbody2D::setSharedMaterial(const PhysicsMaterial2D& m) {
    if (!finite(m.friction, "friction") || !finite(m.bounciness, "bounciness")) return;
    material_ = m;
    // Set even when the values equal the defaults, so a material given from code always counts as
    // the body's own.
    hasMaterial_ = true;
    if (system_)
        for (Collider2D* c : attached_) system_->colliderDirty(*c);
}

void Rigidbody2D::onCreate() {
    // Scene values are checked once here; later writes go through the setters.
    if (static_cast<int>(bodyType_) < 0 || static_cast<int>(bodyType_) > 2) {
        Log::warning("Rigidbody2D on '" + gameObject().name() + "': field 'bodyType': unknown value, dynamic used");
        bodyType_ = RigidbodyType2D::Dynamic;
    }
    if (static_cast<int>(sleepMode_) < 0 || static_cast<int>(sleepMode_) > 2) {
        Log::warning("Rigidbody2D on '" + gameObject().name() + "': field 'sleepMode': unknown value, start awake used");
        sleepMode_ = RigidbodySleepMode2D::StartAwake;
    }
    if (static_cast<int>(constraints_) < 0 || static_cast<int>(constraints_) > 7) {
        Log::warning("Rigidbody2D on '" + gameObject().name() + "': field 'constraints': unknown value, none used");
        constraints_ = RigidbodyConstraints2D::None;
    }
    // Written as a negation so that NaN, which fails every comparison, also ends up at the
    // minimum. Infinity passes here and is capped by the next test.
    if (!(mass_ > 0.0001f)) mass_ = 0.0001f;
    if (mass_ > kMaxMass) {
        // Far beyond any real mass: the inertia worked out from it overflows inside Box2D.
        Log::warning("Rigidbody2D on '" + gameObject().name() + "': field 'mass' " + std::to_string(mass_) +
                     " is above " + std::to_string(static_cast<long long>(kMaxMass)) + ", which is used");
        mass_ = kMaxMass;
    }
    if (linearDrag_ < 0) linearDrag_ = 0;   // negative damping would feed energy in
    if (angularDrag_ < 0) angularDrag_ = 0;
    // The scene has no field for this flag, so it is derived: a material equal to the defaults is
    // treated as none given.
    if (!(material_ == PhysicsMaterial2D{})) hasMaterial_ = true;
    // Registration comes last, so the system gets the component with its corrected values. From
    // here on the setters can reach it.
    system_ = &PhysicsSystem::of(world());
    system_->addBody(*this);
}

void Rigidbody2D::onEnable() {
    if (system_) system_->bodyDirty(*this);
}

void Rigidbody2D::onDisable() {
    // A disable that is part of destruction leaves no mark, as the component is about to go away.
    if (system_ && !isDestroying()) system_->bodyDirty(*this);
}

void Rigidbody2D::describe(ComponentType<Rigidbody2D>& t) {
    // These fields are bound to the members directly, so loading bypasses the setters and their
    // checks; a new field with a limited range needs its check in onCreate too.
    t.field("bodyType", &Rigidbody2D::bodyType_);
    t.field("simulated", &Rigidbody2D::simulated_);
    t.field("mass", &Rigidbody2D::mass_);
    t.field("gravityScale", &Rigidbody2D::gravityScale_);
    t.field("linearDrag", &Rigidbody2D::linearDrag_);
    t.field("angularDrag", &Rigidbody2D::angularDrag_);
    t.field("sleepMode", &Rigidbody2D::sleepMode_);
    t.field("constraints", &Rigidbody2D::constraints_);
    t.field("sharedMaterial", &Rigidbody2D::material_);
}

KESTRUNE_COMPONENT(Rigidbody2D, t) { Rigidbody2D::describe(t); }

} // namespace kestrune::engine
