/*
 * Swings an object around its starting rotation until the swing dies down or its strike line meets
 * something on the strike layer. Trigg starts it; each fixed step then advances rotatPosition,
 * turns the object, plays the pass sound and casts the line between the two Points. A hit sets
 * hitWall, which blocks further swinging until ResetValue clears it. maskChanger marks a swing in
 * progress, so the start effects and the layer change happen once per swing.
 */
#include "hazards/SwingKiller.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "hazards/RIP.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/Rops_D.h"

namespace Kestrune_456 {

using kestrune::engine::Quaternion;
using kestrune::engine::Transform;

namespace {
constexpr int kStrikeLayer = 23;
}

void SwingKiller::onStart() { firstEnable(); }

void SwingKiller::firstEnable() {
    if (ready_) return;
    // Set before the work below, because ResetValue calls back into this method and would
    // otherwise recurse without end.
    ready_ = true;
    if (AccessGetScript* access = AccessGetScript::Of(*this)) ShakingCamera = access->Camera_;
    particlesEnable = particle_1.get() != nullptr;
    if (auto* c = ClimbPoint1.get()) c->setEnabled(false);
    // Must be read before ResetValue turns the object, or the swing would centre on an already
    // tilted pose.
    startPos = transform().rotation();
    Mask = 1 << kStrikeLayer;
    if (Point.size() < 2 || !Point[0] || !Point[1])
        kestrune::engine::Log::warningOnce("SwingKiller Point " + gameObject().name(),
                                           "SwingKiller on '" + gameObject().name() +
                                               "': field 'Point' needs two transforms (the strike line); it never strikes a wall");
    ResetValue();
}

// The phase is in seconds. direction scales the amplitude delta, so the swing shrinks as direction
// falls towards 0.
void SwingKiller::turn(float phase) {
    // The swing writes the quaternion's z directly, so it is normalised before use.
    const Quaternion q(startPos.x, startPos.y, startPos.z + direction * delta * std::sin(phase * speed), startPos.w);
    transform().setRotation(q.normalized());
}

void SwingKiller::FixedUpdateMe() {
    firstEnable();
    // Also runs on the step after a swing ends, which is when the object gets its strike layer
    // back. With hitWall set, a new Trigg has no effect.
    if (!Trigg || hitWall) {
        if (maskChanger) {
            maskChanger = false;
            gameObject().setLayer(kStrikeLayer);
        }
        return;
    }
    Camera_Zoom* hub = ShakingCamera.get();
    if (!maskChanger) {
        maskChanger = true;
        if (particlesEnable && !particleOneFrame) {
            particleOneFrame = true;
            if (DropDust* d = particle_1.get()) d->Play_Partical();
        }
        if (hub) {
            hub->DelyPlay(208, 0.2f);
            hub->Play(207);
        }
        // Off the strike layer while swinging, so its own cast does not find it.
        gameObject().setLayer(0);
    }
    const float dt = time().deltaTime();
    rotatPosition += dt;
    // This equals 1 - 0.03 * rotatPosition: 0.7 after 10 s, and 0 after about 33.3 s, when the
    // swing ends.
    if (AutoStop) direction = (3.0f * rotatPosition - 100.0f) * -0.01f;
    if (direction > 0.0f) {
        turn(rotatPosition);
        // Near the middle of the swing the offset is small, and soundFrame limits the sound to one
        // per pass. With direction 0.5 and delta 0.3 the offset peaks at 0.15, so it stays low and
        // the sound does not repeat.
        const bool low = std::fabs(delta * std::sin(rotatPosition * speed) * direction) < 0.2f;
        if (low && !soundFrame) {
            soundFrame = true;
            if (hub) hub->Play(268);
        } else if (!low) {
            soundFrame = false;
        }
    } else {
        Trigg = false;
    }
    if (Point.size() >= 2 && Point[0] && Point[1]) {
        const auto a = Point[0]->position(), b = Point[1]->position();
        // Any collider on the strike layer counts as the wall. The cast also runs on the step in
        // which the swing has just died down.
        if (kestrune::engine::Physics2D::Linecast(world(), {a.x, a.y}, {b.x, b.y}, Mask)) {
            if (RIP* rip = _RIP.get()) rip->bloodSprayAgain = true;
            hitWall = true;
            Trigg = false;
            if (auto* c = ClimbPoint1.get()) c->setEnabled(true);
            if (hub) {
                hub->ShakeCamera(1.0f);
                hub->Play(181);
                hub->Play(57);
            }
            if (DropDust* d = particle_2.get()) d->Play_Partical();
        }
    }
    // Repeated on each swinging step; ResetValue sets the joint flag back to true.
    if (AccsesRopeBools)
        if (Rops_D* rope = AccsesRope.get()) rope->EndRopeJoint = false;
}

// Puts the object at the pose for SetRotatPosition, which need not be the middle of the swing.
// Clearing maskChanger lets the next Trigg run the start effects again.
void SwingKiller::ResetValue() {
    firstEnable();
    rotatPosition = SetRotatPosition;
    gameObject().setLayer(kStrikeLayer);
    maskChanger = false;
    soundFrame = false;
    // The same formula as in the swing, so the first step continues from this pose without a jump.
    // A start of 10 gives 0.7; from about 33.3 on, direction is not positive and the pose is left
    // alone.
    if (AutoStop) direction = 1.0f - 0.03f * rotatPosition;
    if (direction > 0.0f) turn(rotatPosition);
    if (particleOneFrame) {
        particleOneFrame = false;
        if (DropDust* d = particle_1.get()) d->ResetPrefab();
        if (DropDust* d = particle_2.get()) d->ResetPrefab();
    }
    if (AccsesRopeBools) {
        if (Rops_D* rope = AccsesRope.get()) rope->EndRopeJoint = true;
        else kestrune::engine::Log::error("please add Rope_D Script");
    }
    // Cleared together, so a reset also cancels a swing under way and allows a new strike.
    Trigg = hitWall = false;
}

KESTRUNE_COMPONENT(SwingKiller, t) {
    KESTRUNE_RESET_ORDER(SwingKiller);
    KESTRUNE_FIELD(t, Trigg);
    KESTRUNE_FIELD(t, SetRotatPosition);
    KESTRUNE_FIELD(t, delta);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, AutoStop);
    KESTRUNE_FIELD(t, particle_1);
    KESTRUNE_FIELD(t, particle_2);
    KESTRUNE_FIELD(t, ClimbPoint1);
    KESTRUNE_FIELD(t, Point);
    KESTRUNE_STATE(t, hitWall);
    KESTRUNE_STATE(t, _RIP);
    KESTRUNE_STATE(t, rotatPosition);
    KESTRUNE_STATE(t, direction);
    KESTRUNE_STATE(t, Mask);
    KESTRUNE_FIELD(t, AccsesRopeBools);
    KESTRUNE_FIELD(t, AccsesRope);
    t.method("FixedUpdateMe", &SwingKiller::FixedUpdateMe);
    t.method("ResetValue", &SwingKiller::ResetValue);
}

} // namespace Kestrune_456
