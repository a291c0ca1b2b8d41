/*
 * Manages a joint's two anchors: its own, local to its object, and the connected one, local to the
 * connected body or in world space without one. Setters that change something call rebuild(). The
 * automatic connected anchor is computed on demand in connectedAnchorWorld(), and configured_ then
 * keeps it fixed.
 */
#include "engine/physics/AnchoredJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

void AnchoredJoint2D::setAnchor(Vector2 a) {
    if (!finite(a, "anchor") || a == anchor_) return;
    anchor_ = a;
    rebuild();
}

void AnchoredJoint2D::setConnectedAnchor(Vector2 a) {
    if (!finite(a, "connected anchor")) return;
    configured_ = true; // an explicit anchor is never replaced by the automatic one
    // Compared exactly, so even a tiny move rebuilds the joint.
    if (a.x == connectedAnchor_.x && a.y == connectedAnchor_.y) return;
    connectedAnchor_ = a;
    rebuild();
}

void AnchoredJoint2D::setAutoConfigureConnectedAnchor(bool on) {
    if (on == autoConfigure_) return;
    autoConfigure_ = on;
    // Makes the next connectedAnchorWorld() compute the anchor anew; switching off keeps the
    // current one.
    if (on) configured_ = false;
    rebuild();
}

// Expects both anchors in world space and converts them with the bodies' current Box2D poses.
void AnchoredJoint2D::anchorDefinition(b2JointDef& def, b2Vec2& localConnected, b2Vec2& localOwn, b2Body& connected,
                                       b2Body& own, Vector2 ownAnchor, Vector2 connectedAnchor) {
    def.bodyA = &connected;
    def.bodyB = &own;
    localConnected = connected.GetLocalPoint(b2Vec2(connectedAnchor.x, connectedAnchor.y));
    localOwn = own.GetLocalPoint(b2Vec2(ownAnchor.x, ownAnchor.y));
}

Vector2 AnchoredJoint2D::ownAnchorWorld() const {
    const Vector3 w = transform().transformPoint(Vector3(anchor_.x, anchor_.y, 0));
    return Vector2(w.x, w.y);
}

Vector2 AnchoredJoint2D::connectedAnchorWorld() {
    Rigidbody2D* other = connected_.get();
    // With the own anchor at world (3, 2) and an unrotated, unscaled body at (1, 0), this stores
    // (2, 2); without a body it stores (3, 2).
    if (autoConfigure_ && !configured_) {
        const Vector2 own = ownAnchorWorld();
        Vector2 found = own;
        if (other) {
            const Vector3 l = other->transform().inverseTransformPoint(Vector3(own.x, own.y, 0));
            found = Vector2(l.x, l.y);
        }
        // An anchor near float's limit can overflow on the way; the joint is then refused with a
        // warning, and the field keeps a number.
        if (std::isfinite(found.x) && std::isfinite(found.y)) connectedAnchor_ = found;
        // Set even when the result was not finite, so the old anchor stays and later calls do not
        // recompute it.
        configured_ = true;
    }
    if (!other) return connectedAnchor_;
    const Vector3 w = other->transform().transformPoint(Vector3(connectedAnchor_.x, connectedAnchor_.y, 0));
    return Vector2(w.x, w.y);
}

void AnchoredJoint2D::describe(ComponentType<AnchoredJoint2D>& t) {
    t.base<Joint2D>();
    t.field("anchor", &AnchoredJoint2D::anchor_);
    t.field("connectedAnchor", &AnchoredJoint2D::connectedAnchor_);
    t.field("autoConfigureConnectedAnchor", &AnchoredJoint2D::autoConfigure_);
}

KESTRUNE_COMPONENT(AnchoredJoint2D, t) { AnchoredJoint2D::describe(t); }

} // namespace kestrune::engine
