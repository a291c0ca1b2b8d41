/*
 * Turns the distance a block has moved from its start into rope length, pulley angles and moving
 * sounds, then runs a collapse once a probe ray meets the rope's edge. onPhysicsStep does the
 * steady work, while onFrame does the probing and polls for a reset. They share off, wheel and
 * wheelRotatSlow: the collapse sequence raises wheelRotatSlow, Lift runs the pulleys down because
 * of it, and the reset restores all three. onStart has to come first, since travel is measured
 * from the position it records.
 */
#include "mechanisms/DistanceLift.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/LiftBroken.h"
#include "mechanisms/MoveUpWheel.h"
#include "mechanisms/RotatGearWeelsSpeed.h"
#include "player/ObjectWightSpeed.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void DistanceLift::onStart() {
    Sounds = Camera_Zoom::For(*this);
    RayPos = {0.0f, 0.75f};
    thisOldPosition = transform().position();
    followPosirion = thisOldPosition;
    wightSpeed = gameObject().getComponent<ObjectWightSpeed>();
    edgeCollider2D_ = gameObject().getComponent<EdgeCollider2D>();
    _refreshScript = gameObject().getComponent<RefreshScript>();
    // A joint that is already assigned wins; the lookup on Lifter is a fallback. With neither, the
    // lift still runs and just leaves the rope length alone.
    if (!distanceJoint)
        if (Transform* l = Lifter.get()) distanceJoint = l->gameObject().getComponent<DistanceJoint2D>();
    if (!distanceJoint)
        Log::warning("DistanceLift on '" + gameObject().name() + "': no distance joint on Lifter; the rope stays as it is");
}

// Straight-line distance, so it is never negative and does not tell direction: a block moved 3
// across and 4 down has travelled 5.
float DistanceLift::travel() const { return Vector3::Distance(transform().position(), thisOldPosition); }

void DistanceLift::Lift() {
    if (wheelRotatSlow) {
        // The factor loses 0.05 per second, so from 1 it takes 20 s to reach 0. Clearing wheel
        // then keeps onPhysicsStep from calling Lift again until a reset.
        wheelSpeedSlow -= 0.05f * time().deltaTime();
        if (wheelSpeedSlow < 0.0f) {
            wheelSpeedSlow = 0.0f;
            wheel = false;
        }
    } else {
        wheelSpeedSlow = 1.0f;
    }
    const float d = travel();
    // The angle is set from the total travel, not added up step by step, so it cannot drift.
    // Travel 2 with WeelSpeed 1 and the factor at 1 gives 180 degrees. Empty entries are skipped.
    for (auto& w : Weels)
        if (RotatGearWeelsSpeed* r = w.get())
            r->transform().setLocalEulerAngles({0.0f, 0.0f, d * 90.0f * r->WeelSpeed * wheelSpeedSlow});
}

void DistanceLift::onPhysicsStep() {
    const Vector3 here = transform().position();
    Camera_Zoom* hub = Sounds.get();
    // Compares x with the previous step's x, so purely vertical movement counts as standing still.
    // moveSoundFrame remembers the last state, and the hub's flags are written just when it
    // changes.
    if (here.x == followPosirion.x || off) {
        if (moveSoundFrame) {
            moveSoundFrame = false;
            if (hub) hub->MediamStoneMoveUpVolume = hub->BassMove = false;
        }
    } else if (!moveSoundFrame) {
        moveSoundFrame = true;
        if (hub) hub->MediamStoneMoveUpVolume = hub->BassMove = true;
    }
    // Has to follow the comparison above, or the block would seem to stand still in every step.
    followPosirion = here;
    // While LiftCuter is set, the joint keeps the last distance it was given. Otherwise a travel
    // of 3 with the default slack gives 5.77.
    if (!LiftCuter)
        if (auto* j = distanceJoint.get()) j->setDistance(travel() + RopeSlack);
    if (wheel) Lift();
}

Sequence DistanceLift::collapseLater() {
    co_await WaitForSeconds{destroyForTime};
    if (auto* lb = _LiftBroken.get()) lb->destroy = true;
    wheelRotatSlow = true;
    Camera_Zoom* hub = Sounds.get();
    if (hub)
        for (int n : {229, 194, 182}) hub->Play(n);
    if (auto* e = edgeCollider2D_.get()) e->setEnabled(false);
    co_await WaitForSeconds{0.1};
    if (hub) hub->Play(230);
    // Marks the sequence as finished, so a later reset does not try to stop it.
    collapseId_ = 0;
}

void DistanceLift::onFrame() {
    if (!off) {
        if (Transform* ray = LeftRay.get()) {
            const Vector2 from{ray->position().x, ray->position().y};
            // The probe runs 0.75 straight up from LeftRay. off latches on the first hit, so one
            // cut starts one collapse.
            const RaycastHit2D hit = Physics2D::Linecast(world(), from, from + RayPos, Mask);
            if (hit && hit.collider->gameObject().compareTag("Rope Edge")) {
                off = true;
                if (auto* p = BigDust.get()) p->play();
                if (auto* b = RbPees.get()) b->setSimulated(true);
                if (auto* lb = _LiftBroken.get()) lb->destroyBefore = true;
                if (Camera_Zoom* hub = Sounds.get()) {
                    hub->Play(200);
                    hub->Play(213);
                }
                collapseId_ = startSequence(collapseLater());
            }
        }
    }
    RefreshScript* refresh = _refreshScript.get();
    if (!refresh || !refresh->ResetScript) return;
    // A collapse still waiting would otherwise switch the edge collider off and slow the wheels
    // after the reset had restored them.
    if (collapseId_ != 0) stopSequence(collapseId_);
    collapseId_ = 0;
    off = false;
    if (auto* e = edgeCollider2D_.get()) e->setEnabled(true);
    // The request is taken down here, so one request gives one reset rather than one per frame.
    refresh->ResetScript = false;
    if (auto* p = BigDust.get()) p->stop();
    if (auto* b = RbPees.get()) b->setSimulated(false);
    if (auto* m = MoveUpWheel_.get()) m->RefreshScript();
    if (auto* lb = _LiftBroken.get()) lb->RefreshScript();
    wheelRotatSlow = false;
    if (auto* w = wightSpeed.get()) w->StellBlock = true;
    moveSoundFrame = hitWoodSoundFrame = false;
    wheelSpeedSlow = 1.0f;
    // Lift clears wheel once the wheels have run down, so without this they would not turn in the
    // next run.
    wheel = true;
}

void DistanceLift::onCollisionEnter(const Collision2D& collision) {
    // The latch lets the impact sounds play for the first touch; the reset in onFrame arms it
    // again.
    if (hitWoodSoundFrame || !collision.gameObject().compareTag("Rope Edge")) return;
    hitWoodSoundFrame = true;
    if (Camera_Zoom* hub = Sounds.get()) {
        hub->Play(199);
        hub->Play(47);
    }
}

KESTRUNE_COMPONENT(DistanceLift, t) {
    KESTRUNE_FIELD(t, Lifter);
    KESTRUNE_FIELD(t, distanceJoint);
    KESTRUNE_FIELD(t, LeftRay);
    KESTRUNE_FIELD(t, Mask);
    KESTRUNE_FIELD(t, _LiftBroken);
    KESTRUNE_FIELD(t, Weels);
    KESTRUNE_FIELD(t, RbPees);
    KESTRUNE_FIELD(t, BigDust);
    KESTRUNE_FIELD(t, MoveUpWheel_);
    KESTRUNE_FIELD(t, destroyForTime);
    KESTRUNE_FIELD(t, RopeSlack);
    KESTRUNE_FIELD(t, wheel);
    KESTRUNE_STATE(t, LiftCuter);
    KESTRUNE_STATE(t, off);
    KESTRUNE_STATE(t, RayPos);
    KESTRUNE_STATE(t, thisOldPosition);
    KESTRUNE_STATE(t, moveSoundFrame);
    KESTRUNE_STATE(t, hitWoodSoundFrame);
    KESTRUNE_STATE(t, wheelRotatSlow);
    KESTRUNE_STATE(t, wheelSpeedSlow);
}

} // namespace Kestrune_456
