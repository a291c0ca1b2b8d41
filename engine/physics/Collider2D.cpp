/*
 * Holds what the collider shapes share and reports their changes to the world's physics system.
 * Setters store a value and mark the collider dirty; the fixtures are brought up to date when the
 * system synchronises. Until creation there is no system, so setters only store and point tests
 * answer false.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

bool Collider2D::finite(Vector2 v, const char* what) const {
    if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
    Log::warning("collider on '" + gameObject().name() + "': refused a non-finite " + what);
    return false;
}

bool Collider2D::finite(float v, const char* what) const {
    if (std::isfinite(v)) return true;
    Log::warning("collider on '" + gameObject().name() + "': refused a non-finite " + what);
    return false;
}

void Collider2D::setTrigger(bool trigger) {
    // Setting the same value again returns early and so costs no rebuild.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider2D::setOffset(Vector2 offset) {
    if (!finite(offset, "offset")) return;
    offset_ = offset;
    shapeChanged();
}

PhysicsMaterial2D Collider2D::material() const {
    // The flag, not the value, decides: a default material given through setSharedMaterial still
    // overrides the body's.
    if (hasMaterial_) return material_;
    if (const Rigidbody2D* rb = attachedRigidbody()) return rb->sharedMaterial();
    return PhysicsMaterial2D{};
}

void Collider2D::setSharedMaterial(const PhysicsMaterial2D& m) {
    // Both values are checked before anything is stored, so a refused material leaves the old one
    // whole.
    if (!finite(m.friction, "friction") || !finite(m.bounciness, "bounciness")) return;
    material_ = m;
    hasMaterial_ = true;
    shapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Without a cached body the hierarchy is searched on each call, which also answers before the
    // collider has been synchronised.
    if (attachedRb_) return attachedRb_;
    return gameObject().getComponentInParent<Rigidbody2D>();
}

bool Collider2D::overlapPoint(Vector2 p) const {
    if (!system_ || !std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    // Synchronise before reading the fixtures, since pending shape changes can replace them.
    system_->sync();
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(b2Vec2(p.x, p.y))) return true;
    return false;
}

void Collider2D::shapeChanged() {
    if (system_) system_->colliderDirty(*this);
}

void Collider2D::onCreate() {
    // The material field is registered without its flag, so a value that differs from the default
    // is taken here as the collider's own; one equal to it leaves the body's material in force.
    if (!(material_ == PhysicsMaterial2D{})) hasMaterial_ = true;
    system_ = &PhysicsSystem::of(world());
    system_->addCollider(*this);
}

void Collider2D::onEnable() {
    if (system_) system_->colliderDirty(*this);
}

void Collider2D::onDisable() {
    if (system_) system_->takeOut(*this, true);
}

void Collider2D::describe(ComponentType<Collider2D>& t) {
    t.field("isTrigger", &Collider2D::isTrigger_);
    t.field("offset", &Collider2D::offset_);
    t.field("sharedMaterial", &Collider2D::material_);
}

KESTRUNE_COMPONENT(Collider2D, t) { Collider2D::describe(t); }

} // namespace kestrune::engine
