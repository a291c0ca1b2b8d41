/*
 * Steps a chain of level objects, playing their rolling or scraping sounds and driving their
 * doors, and tracks the weight that touching boxes add. onEnable must come first: it stores the
 * object's own weight, its start position and its neighbours, and sets startFrame, without which
 * FixedUpdateMe stops at that record. Collision events change My_Wight between steps, while
 * thisWight stays the value to return to. wheelSounds and SpeedControler measure movement against
 * two separate stored positions, so neither disturbs the other.
 */
#include "player/ObjectWightSpeed.h"

#include <cmath>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/BoxSound.h"
#include "frame/Camera_Zoom.h"
#include "hazards/ResetOrder.h"
#include "player/pullingDoor.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

void ObjectWightSpeed::onEnable() {
    // Set-up happens once. A second enable could otherwise take a My_Wight that still includes a
    // touching box as the object's own weight, for example 30 instead of 10.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    thisWight = My_Wight;
    // The speed is measured from where the object stood when it was set up, not from the origin.
    lastPosi = transform().position();
    lastPosi.z = 0;
    lordPosition = Vector2(lastPosi.x, lastPosi.y);
    if (AccessGetScript* access = AccessGetScript::Of(*this)) sound = access->Camera_;
    if (!sound && !ThisIsBox)
        Log::warningOnce("ObjectWightSpeed.sound:" + std::to_string(serial()),
                         "ObjectWightSpeed on '" + gameObject().name() +
                             "': no sound hub on the level root's AccessGetScript; its wheels are silent");
    if (ThisIsBox) boxSound_ = gameObject().getComponent<BoxSound>();
    if (pullingDoor_Bool) {
        pullingDoor_ = gameObject().getComponent<pullingDoor>();
        if (!pullingDoor_)
            Log::warningOnce("ObjectWightSpeed.pullingDoor_:" + std::to_string(serial()),
                             "ObjectWightSpeed on '" + gameObject().name() +
                                 "': pullingDoor_Bool is set but the object has no pullingDoor; the door does not move");
    }
    startFrame = true;
}

void ObjectWightSpeed::FixedUpdateMe() {
    // A chain that comes back to a record already stepped would never end: stop at the repeat.
    ObjectWightSpeed* r = this;
    int steps = 0;
    ObjectWightSpeed* seen[16];
    std::unordered_set<const ObjectWightSpeed*> seenMore; // only touched by chains longer than 16
    while (r && r->startFrame) {
        bool repeat = false;
        for (int i = 0; i < steps && i < 16; ++i) repeat = repeat || seen[i] == r;
        // The first 16 records are compared in the small array; from the seventeenth on, insert
        // reports a repeat by failing to add. A long chain can also loop back to an early record,
        // which is in the array and not in the set, so both tests are needed.
        if (!repeat && steps >= 16) repeat = !seenMore.insert(r).second;
        if (repeat) {
            Log::warningOnce("ObjectWightSpeed.chain:" + std::to_string(serial()),
                             "ObjectWightSpeed on '" + gameObject().name() + "': the record chain returns to '" +
                                 r->gameObject().name() + "'; the chain is stepped up to the repeat");
            return;
        }
        if (steps < 16) seen[steps] = r;
        ++steps;
        r->stepOne();
        if (!r->ObjectWightSpeed_Next_Script) break;
        r = r->ObjectWightSpeed_Next.get();
    }
}

void ObjectWightSpeed::stepOne() {
    if (ThisIsBox) {
        if (auto* scrape = boxSound_.get()) scrape->FixedUpdateMeSub();
    } else {
        wheelSounds();
    }
    if (pullingDoor_Bool && pullingDoor_) pullingDoor_->FixedUpdateMe(PlayerControle);
}

// Runs a small state machine in change while a wheel is on the ground and the object has moved
// more than 0.01 sideways since the last step. State 0 plays a starting sound, 1 plays 28, 2 waits
// 6.3 seconds and plays 29, 3 waits 4 seconds and goes back to 1. The state advances without a hub
// too, so a missing hub just means silence.
void ObjectWightSpeed::wheelSounds() {
    const Vector3 p = transform().position();
    distance = std::fabs(p.x - lordPosition.x);
    Camera_Zoom* hub = sound.get();
    if ((LeftWheelInGraund || RightWheelInGraund) && distance > 0.01f) {
        MoveSound = true;
        lordPosition = Vector2(p.x, p.y);
        stopTime = 0;
        soundTime += time().deltaTime();
        switch (change) {
        case 0:
            if (hub) hub->Play(world().random().Range(30, 32));
            change = 1;
            soundTime = 0;
            break;
        case 1:
            if (hub) hub->Play(28);
            soundTime = 0;
            change = 2;
            break;
        case 2:
            if (soundTime >= 6.3f) {
                if (hub) hub->Play(29);
                soundTime = 0;
                change = 3;
            }
            break;
        default:
            if (soundTime >= 4) change = 1;
            break;
        }
        stopFrame = true;
        return;
    }
    MoveSound = false;
    // The reference moves on even when the object counts as still, so a creep of 0.005 per step
    // does not add up to a roll.
    lordPosition = Vector2(p.x, p.y);
    if (!stopFrame) return;
    if (stopTime == 0 && hub) hub->Play(32);
    stopTime += time().deltaTime();
    // The sounds get a short grace time: with steps of 0.04 seconds the third still step brings
    // stopTime to 0.12 and stops them. Rolling again before that resets stopTime and keeps change,
    // so the sequence goes on instead of starting over.
    if (stopTime > 0.1f) {
        if (hub)
            for (int s : {28, 29, 30, 31}) hub->Stop(s);
        change = 0;
        soundTime = 0;
        stopFrame = false;
    }
}

void ObjectWightSpeed::SpeedControler() {
    const Vector3 p = transform().position();
    const float dt = time().deltaTime();
    // A zero time step gives speed 0 instead of a division by zero.
    veloX = dt > 0 ? (p.x - lastPosi.x) / dt : 0;
    lastPosi = Vector3(p.x, p.y, 0);
}

void ObjectWightSpeed::onCollisionEnter(const kestrune::engine::Collision2D& collision) {
    if (!collision.collider || !collision.collider->gameObject().compareTag("BoxObject")) return;
    auto* other = collision.collider->gameObject().getComponent<ObjectWightSpeed>();
    if (!other) return;
    if (HitOtherBoxStop) hitOtherObject = true;
    // The other box's current weight counts, so a stack passes its sum along: weight 10 with 2
    // contacts gives 20, and an own weight of 10 makes 30. Adding to thisWight, not to My_Wight,
    // keeps repeated hits from piling up.
    const int wn = other->My_Wight * collision.contactCount;
    My_Wight = wn < 100 ? wn + thisWight : 100;
}

void ObjectWightSpeed::onCollisionExit(const kestrune::engine::Collision2D& collision) {
    if (!collision.collider || !collision.collider->gameObject().compareTag("BoxObject")) return;
    if (HitOtherBoxStop) hitOtherObject = false;
    My_Wight = thisWight;
}

KESTRUNE_COMPONENT(ObjectWightSpeed, t) {
    KESTRUNE_RESET_HOOK(ObjectWightSpeed, thisIsNotPushingObject);
    KESTRUNE_FIELD(t, My_Wight);
    KESTRUNE_STATE(t, thisWight);
    KESTRUNE_FIELD(t, LocationForPosition);
    KESTRUNE_FIELD(t, OnlyThisDarection);
    KESTRUNE_FIELD(t, OnlyForWheelBox);
    KESTRUNE_FIELD(t, HitOtherBoxRayDistance);
    KESTRUNE_STATE(t, StellBlock);
    KESTRUNE_STATE(t, thisIsNotPushingObject);
    KESTRUNE_STATE(t, iamClimbing);
    KESTRUNE_FIELD(t, HitOtherBoxStop);
    KESTRUNE_STATE(t, hitOtherObject);
    KESTRUNE_STATE(t, veloX);
    KESTRUNE_FIELD(t, GetPlayerControle);
    KESTRUNE_STATE(t, PlayerControle);
    KESTRUNE_STATE(t, onPush);
    KESTRUNE_FIELD(t, ThisIsBox);
    KESTRUNE_STATE(t, MoveSound);
    KESTRUNE_STATE(t, change);
    KESTRUNE_STATE(t, soundTime);
    KESTRUNE_STATE(t, stopTime);
    KESTRUNE_FIELD(t, LeftWheelInGraund);
    KESTRUNE_FIELD(t, RightWheelInGraund);
    KESTRUNE_FIELD(t, pullingDoor_Bool);
    KESTRUNE_FIELD(t, ObjectWightSpeed_Next_Script);
    KESTRUNE_FIELD(t, ObjectWightSpeed_Next);
    KESTRUNE_STATE(t, startFrame);
    t.method("ResetValue", &ObjectWightSpeed::ResetValue);
    t.method("FixedUpdateMe", &ObjectWightSpeed::FixedUpdateMe);
}

} // namespace Kestrune_456
