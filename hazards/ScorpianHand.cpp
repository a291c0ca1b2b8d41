/*
 * Lets a hanging claw fall and puts it back again. While Drop is set and setDrop is not, each
 * fixed step keeps the parts dynamic, and the claw is pushed once while forceTime counts down. At
 * zero the edge colliders come on and setDrop ends that work. ResetValue brings pose, flags,
 * bodies and edges back to the waiting state, through the Reset flag or by a direct call. Both
 * paths run firstEnable first, so the rest position is recorded before this code moves anything.
 */
#include "hazards/ScorpianHand.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"

namespace Kestrune_456 {

using kestrune::engine::Rigidbody2D;
using kestrune::engine::RigidbodyType2D;
using kestrune::engine::Transform;

void ScorpianHand::onStart() { firstEnable(); }

void ScorpianHand::firstEnable() {
    // A second pass would overwrite oldPosition with wherever the claw has fallen, and a reset
    // would hang it there.
    if (ready_) return;
    ready_ = true;
    if (Transform* c = scorpianHand.get()) oldPosition = c->position();
    forceTime = 0.7f;
    edges(false);
}

void ScorpianHand::bodies(bool dynamic) {
    for (Transform* t : {scorpianHand.get(), UpHand.get(), DownHand.get()}) {
        if (!t) continue;
        if (Rigidbody2D* b = t->gameObject().getComponent<Rigidbody2D>()) {
            b->setBodyType(dynamic ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
            if (!dynamic) {
                // A kinematic body keeps its speed: the claw would drift on after being hung back.
                b->setVelocity({0, 0});
                b->setAngularVelocity(0);
            }
        }
    }
}

void ScorpianHand::edges(bool on) {
    for (Transform* t : {UpHand.get(), DownHand.get()})
        if (t)
            if (auto* e = t->gameObject().getComponent<kestrune::engine::EdgeCollider2D>()) e->setEnabled(on);
}

void ScorpianHand::FixedUpdateMe() {
    firstEnable();
    if (Drop && !setDrop) {
        // Comes before the push, because a kinematic body does not respond to forces.
        bodies(true);
        if (!forceBool) {
            forceBool = true;
            if (Transform* c = scorpianHand.get())
                if (Rigidbody2D* b = c->gameObject().getComponent<Rigidbody2D>()) b->addForce(force);
        }
        // With steps of 0.02 s, 0.7 s lasts about 35 steps, during which the edges stay off.
        forceTime -= time().deltaTime();
        if (forceTime <= 0.0f) {
            setDrop = true;
            edges(true);
        }
    }
    // Checked after the drop, so a reset asked for in the same step wins and stops the bodies just
    // released.
    if (Reset) {
        Reset = false;
        ResetValue();
    }
}

void ScorpianHand::ResetValue() {
    firstEnable();
    if (Transform* c = scorpianHand.get()) c->setPositionAndRotation({oldPosition.x, oldPosition.y, 0.0f},
                                                                     kestrune::engine::Quaternion::Euler(0, 0, 5.91f));
    if (Transform* u = UpHand.get()) u->setLocalEulerAngles({0, 0, 0});
    if (Transform* d = DownHand.get()) d->setLocalEulerAngles({0, 0, 1.18f});
    Drop = setDrop = forceBool = false;
    forceTime = 0.7f;
    bodies(false);
    edges(false);
}

KESTRUNE_COMPONENT(ScorpianHand, t) {
    KESTRUNE_FIELD(t, Drop);
    KESTRUNE_FIELD(t, UpHand);
    KESTRUNE_FIELD(t, DownHand);
    KESTRUNE_FIELD(t, scorpianHand);
    KESTRUNE_STATE(t, setDrop);
    KESTRUNE_FIELD(t, Reset);
    KESTRUNE_FIELD(t, force);
    KESTRUNE_STATE(t, forceTime);
    KESTRUNE_STATE(t, forceBool);
    t.method("FixedUpdateMe", &ScorpianHand::FixedUpdateMe);
    t.method("ResetValue", &ScorpianHand::ResetValue);
}

} // namespace Kestrune_456
