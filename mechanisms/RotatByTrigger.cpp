/*
 * Turns an object between its starting angles and rotat, in one of two modes picked by DropDoor.
 * With it off, the motion is driven from outside: a call to TriggerAccses moves one frame's step
 * toward either end. With it on, onFrame does the moving: while run is set it waits for the zone's
 * Hit, latches set, then swings with growing speed. Both modes step through turnToward, and the
 * sound and move flags keep a cue from repeating on later calls.
 */
#include "mechanisms/RotatByTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/TriggerForName.h"

namespace Kestrune_456 {

using kestrune::engine::Vector3;

void RotatByTrigger::onStart() { firstEnable(); }

// TriggerAccses, onFrame and ResetValue call this first, so the rest angles are captured before
// any of them turns the object.
void RotatByTrigger::firstEnable() {
    if (ready_) return;
    ready_ = true;
    oldRotation = transform().localEulerAngles();
    angles_ = oldRotation;
    dropSpeed = 2.0f;
    if (!triggers) triggers = gameObject().getComponent<TriggerForName>();
    if (DropDoor && !triggers)
        kestrune::engine::Log::warning("RotatByTrigger on '" + gameObject().name() +
                                       "': drop mode without a TriggerForName on its object; please add one. "
                                       "The stone never drops");
    if (AccessGetScript* access = AccessGetScript::Of(*this)) Sounds = access->Camera_;
    if (!Sounds) Sounds = world().findFirst<Camera_Zoom>();
}

// Steps the stored angles_ rather than angles read back, so a goal of -90 is compared as -90
// whatever form the transform reports. The three numbers move in a straight line with no wrap at
// 360: from 350 to 10 the turn goes down through 180.
bool RotatByTrigger::turnToward(const Vector3& goal, float step) {
    angles_ = Vector3::MoveTowards(angles_, goal, step);
    transform().setLocalEulerAngles(angles_);
    return (angles_ - goal).sqrMagnitude() < 1e-10f;
}

void RotatByTrigger::TriggerAccses(bool triger) {
    firstEnable();
    if (DropDoor) return;
    const float step = Speed * time().deltaTime();
    Camera_Zoom* hub = Sounds.get();
    if (triger) {
        const bool arrived = turnToward(rotat, step);
        // soundFrame stays true once rotat is reached, so further calls hold the angles without
        // repeating the cues.
        if (soundFrame) return;
        if (!moveFrame) {
            moveFrame = true;
            if (hub) hub->MediamStoneLift = true;
            if (DropDust* dust = dropDust.get()) dust->Play_Partical();
        }
        if (arrived) {
            soundFrame = true;
            if (hub) {
                hub->MediamStoneLift = false;
                hub->Play(60);
            }
        }
    } else {
        const bool arrived = turnToward(oldRotation, step);
        if (!soundFrame) return;
        if (moveFrame) {
            moveFrame = false;
            if (hub) hub->MediamStoneLift = false;
        }
        if (arrived) {
            soundFrame = false;
            if (hub) hub->Play(189);
        }
    }
}

void RotatByTrigger::onFrame() {
    firstEnable();
    if (!DropDoor || !run) return;
    if (!set) {
        upSoundFrame = false;
        // The hit is latched, so the zone is not asked again during the swing. Clearing run only
        // pauses it: angles_ and dropSpeed are kept.
        if (TriggerForName* zone = triggers.get(); zone && zone->Hit) set = true;
        return;
    }
    // The speed feeds its own growth: with a 0.02 s frame, 2 becomes 2 + 0.08 + 1 = 3.08, a step
    // of about 0.06 degrees. The flat 1 also starts the swing from the 0 that ResetValue leaves.
    dropSpeed += dropSpeed * 2.0f * time().deltaTime() + 1.0f;
    if (turnToward(rotat, dropSpeed * time().deltaTime()) && !upSoundFrame) {
        upSoundFrame = true;
        if (Camera_Zoom* hub = Sounds.get()) hub->Play(17);
    }
}

void RotatByTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("TIRGGER OTHER SCRIPT")) run = true;
}

void RotatByTrigger::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("TIRGGER OTHER SCRIPT")) run = false;
}

void RotatByTrigger::ResetValue() {
    firstEnable();
    if (DropDoor) {
        upSoundFrame = false;
        set = false;
        dropSpeed = 0.0f;
    }
    angles_ = oldRotation;
    transform().setLocalEulerAngles(angles_);
}

KESTRUNE_COMPONENT(RotatByTrigger, t) {
    KESTRUNE_RESET_ORDER(RotatByTrigger);
    KESTRUNE_FIELD(t, DropDoor);
    KESTRUNE_FIELD(t, rotat);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, dropDust);
    KESTRUNE_FIELD(t, triggers);
    KESTRUNE_FIELD(t, oldRotation);
    KESTRUNE_FIELD(t, dropSpeed);
    KESTRUNE_FIELD(t, set);
    KESTRUNE_FIELD(t, run);
    KESTRUNE_FIELD(t, soundFrame);
    KESTRUNE_FIELD(t, moveFrame);
    KESTRUNE_FIELD(t, upSoundFrame);
    t.method("ResetValue", &RotatByTrigger::ResetValue);
}

} // namespace Kestrune_456
