/*
 * Trigger callbacks only record in hit whether the tagged object is inside; FixedUpdateMe acts on
 * that flag. While it is set, a step drives both boxes with false and stores the last door's
 * answer. The first step after it clears with that answer true places the boxes, and oneFrame
 * keeps this from repeating. ResetValue arms it again and puts the edge collider and the dead zone
 * back.
 */
#include "mechanisms/TriggerForScriptRun.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/HitRotation.h"
#include "mechanisms/MovingClimbBox.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void TriggerForScriptRun::onStart() { firstEnable(); }

void TriggerForScriptRun::firstEnable() {
    // Called from onStart, from the step and from the reset, so whichever comes first finds the
    // edge collider looked up and switched off.
    if (ready_) return;
    ready_ = true;
    if (MovingClimbBox* box = climbBox_2.get()) edgeCollider_ = box->gameObject().getComponent<EdgeCollider2D>();
    if (auto* e = edgeCollider_.get())
        e->setEnabled(false);
    else
        Log::warning("TriggerForScriptRun on '" + gameObject().name() +
                     "': climbBox_2 has no edge collider; the placed boxes get no climbing edge");
}

void TriggerForScriptRun::onTriggerEnter(Collider2D& other) {
    if (!GetTag.empty() && other.gameObject().compareTag(GetTag)) hit = true;
}

void TriggerForScriptRun::onTriggerExit(Collider2D& other) {
    if (!GetTag.empty() && other.gameObject().compareTag(GetTag)) hit = false;
}

void TriggerForScriptRun::FixedUpdateMe() {
    firstEnable();
    if (hit) {
        if (auto* b = climbBox_1.get()) b->ClimbBox(false);
        if (auto* b = climbBox_2.get()) b->ClimbBox(false);
        if (auto* d = _HitRotation.get()) SetBoxPosition = d->RotatLastDoor();
        // Leaving here holds the placing back while the zone is occupied, even if the door has
        // just reported true. Without a _HitRotation the stored answer stays as it was.
        return;
    }
    if (SetBoxPosition && !oneFrame) {
        if (auto* e = edgeCollider_.get()) e->setEnabled(true);
        if (Object* dead = DeadZoneOb.get()) dead->setActive(false);
        oneFrame = true;
        if (auto* b = climbBox_1.get()) b->ClimbBox(true);
        if (auto* b = climbBox_2.get()) b->ClimbBox(true);
    }
}

void TriggerForScriptRun::ResetValue() {
    firstEnable();
    // hit is left alone: with the tagged object still inside, the next step goes on driving the
    // boxes.
    oneFrame = false;
    // A closed door remembered past the reset would place the boxes again on the next step.
    SetBoxPosition = false;
    if (auto* e = edgeCollider_.get()) e->setEnabled(false);
    if (Object* dead = DeadZoneOb.get()) dead->setActive(true);
}

KESTRUNE_COMPONENT(TriggerForScriptRun, t) {
    KESTRUNE_FIELD(t, GetTag);
    KESTRUNE_FIELD(t, climbBox_1);
    KESTRUNE_FIELD(t, climbBox_2);
    KESTRUNE_FIELD(t, _HitRotation);
    KESTRUNE_FIELD(t, DeadZoneOb);
    KESTRUNE_STATE(t, hit);
    KESTRUNE_STATE(t, SetBoxPosition);
    KESTRUNE_STATE(t, oneFrame);
    t.method("FixedUpdateMe", &TriggerForScriptRun::FixedUpdateMe);
    t.method("ResetValue", &TriggerForScriptRun::ResetValue);
}

} // namespace Kestrune_456
