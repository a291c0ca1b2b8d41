/*
 * Ties a joint component to the world's physics system, which makes and removes the Box2D joint.
 * Changes that need a new joint go through rebuild(), which only marks this one dirty; derived
 * classes make other changes in place and then call wakeBodies(). Both do nothing while there is
 * no system or joint to act on.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

Joint2D::Joint2D() = default;
Joint2D::~Joint2D() = default;

bool Joint2D::finite(float v, const char* what) const {
    if (std::isfinite(v)) return true;
    Log::warning("joint on '" + gameObject().name() + "': refused a non-finite " + what);
    return false;
}

// Stops at the first bad component, so a vector logs one warning at most.
bool Joint2D::finite(Vector2 v, const char* what) const { return finite(v.x, what) && finite(v.y, what); }

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    // A reference that was set but now reads null still counts as a change when null is passed, so
    // the joint is rebuilt with no connected body.
    if (connected_.get() == body && connected_.wasSet() == (body != nullptr)) return;
    connected_ = body;
    rebuild();
}

void Joint2D::setEnableCollision(bool on) {
    if (on == enableCollision_) return;
    enableCollision_ = on;
    rebuild();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().getComponent<Rigidbody2D>(); }

void Joint2D::rebuild() {
    if (system_) system_->jointDirty(*this);
}

std::string Joint2D::onceKey(const char* what) const {
    // Before creation there is no system to build the key, so the serial number tells joints
    // apart, as in "hinge-limits:12".
    return system_ ? system_->onceKey(what, *this) : std::string(what) + ":" + std::to_string(serial());
}

void Joint2D::wakeBodies() {
    if (!joint_) return;
    joint_->GetBodyA()->SetAwake(true);
    joint_->GetBodyB()->SetAwake(true);
}

void Joint2D::onCreate() {
    system_ = &PhysicsSystem::of(world());
    system_->addJoint(*this);
}

// Only marks the joint dirty; it acts again after the next synchronisation, not on return from
// here.
void Joint2D::onEnable() { rebuild(); }

void Joint2D::onDisable() {
    if (system_) system_->jointOff(*this);
}

void Joint2D::describe(ComponentType<Joint2D>& t) {
    t.field("connectedBody", &Joint2D::connected_);
    t.field("enableCollision", &Joint2D::enableCollision_);
}

KESTRUNE_COMPONENT(Joint2D, t) { Joint2D::describe(t); }

} // namespace kestrune::engine
