/*
 * Slides a wall and its roller to their targets after the boy's trigger enters. FixedUpdateMe does
 * the work step by step: it eases the travelled distance, places both parts, starts the linked
 * mover once, tips the stopper and plays clips by the distance left. firstEnable records the start
 * positions before a step or a reset, and ResetValue returns the parts to them so the slide can
 * run again.
 */
#include "mechanisms/SlidePlatform.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/PlatformEffects.h"
#include "mechanisms/SingleMove.h"

namespace Kestrune_456 {

using FX = PlatformEffects;
using kestrune::engine::Vector2;

void SlidePlatform::onStart() { firstEnable(); }

void SlidePlatform::firstEnable() {
    if (ready_) return;
    ready_ = true;
    audioSorse = FX::hubOf(*this);
    oldPosition = FX::flat(transform().position());
    if (RolerPlatform) oldRolerPosition = FX::flat(RolerPlatform->position());
    if (Blocker) Blocker->setLocalEulerAngles({0.0f, 0.0f, blockerStick});
}

void SlidePlatform::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) slid = true;
}

void SlidePlatform::FixedUpdateMe() {
    firstEnable();
    if (!slid) return;
    const float dt = time().deltaTime();
    Camera_Zoom* hub = audioSorse.get();
    if (!rolerWallRaised_) {
        // Remembers that this wall raised RolerWall, so that ResetValue doesn't lower a flag it
        // never raised.
        rolerWallRaised_ = true;
        if (hub) hub->RolerWall = true;
    }
    FX::ease(speedUp, slidSmooth, dt, Speed, 1.0f);
    // speedUp is used as the distance from the start, not as a speed. With speedUp 4 the wall has
    // gone 4 units and the roller 2, each stopping at its own target.
    const Vector2 wall = Vector2::MoveTowards(oldPosition, targetPosition, speedUp);
    FX::place(&transform(), wall.x, wall.y);
    if (RolerPlatform) {
        const Vector2 r = Vector2::MoveTowards(oldRolerPosition, rolerTargetPosition, speedUp * 0.5f);
        FX::place(RolerPlatform.get(), r.x, r.y);
    }
    if (SingleMove* mover = singleMove_.get(); mover && singleMoveActivet) {
        // One-shot until ResetValue; without it the mover's Move would be set again in every step.
        singleMoveActivet = false;
        mover->Move = true;
    }
    if (blockerStick > 0.0f) {
        // At dt 0.02 each step takes 0.6 degrees, so ten steps bring 5.6 to -0.4 and end the
        // tipping.
        blockerStick -= 30.0f * dt;
        if (Blocker) Blocker->setLocalEulerAngles({0.0f, 0.0f, blockerStick});
    }
    if (!hit) {
        const float h = Vector2::Distance(wall, targetPosition);
        if (h <= 4.5f && !soundFrame1) {
            soundFrame1 = true;
            if (hub) hub->Play(183);
        }
        if (h <= 3.2f && !soundFrame2) {
            soundFrame2 = true;
            if (hub) hub->Play(180);
        }
        // The exact test holds because MoveTowards returns the target itself once speedUp covers
        // the whole distance; hit then keeps the clips from repeating.
        if (h == 0.0f) {
            soundFrame3 = true;
            hit = true;
            if (hub) {
                hub->Play(58);
                hub->Play(66);
                hub->Play(75);
            }
        }
    }
}

void SlidePlatform::ResetValue() {
    firstEnable();
    if (RolerPlatform) FX::place(RolerPlatform.get(), oldRolerPosition.x, oldRolerPosition.y);
    FX::place(&transform(), oldPosition.x, oldPosition.y);
    slidSmooth = speedUp = 0.0f;
    if (Camera_Zoom* hub = audioSorse.get()) {
        for (int n : {58, 75, 66, 180, 183}) hub->Stop(n);
        if (rolerWallRaised_) hub->RolerWall = false;
    }
    rolerWallRaised_ = false;
    soundFrame1 = soundFrame2 = soundFrame3 = false;
    if (SingleMove* mover = singleMove_.get()) {
        mover->Move = false;
        singleMoveActivet = true;
    }
    blockerStick = 5.6f;
    if (Blocker) Blocker->setLocalEulerAngles({0.0f, 0.0f, blockerStick});
    hit = slid = false;
}

KESTRUNE_COMPONENT(SlidePlatform, t) {
    KESTRUNE_RESET_ORDER(SlidePlatform);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, targetPosition);
    KESTRUNE_FIELD(t, RolerPlatform);
    KESTRUNE_FIELD(t, rolerTargetPosition);
    KESTRUNE_FIELD(t, Blocker);
    KESTRUNE_FIELD(t, singleMove_);
    KESTRUNE_STATE(t, slid);
    KESTRUNE_STATE(t, speedUp);
    KESTRUNE_STATE(t, blockerStick);
    KESTRUNE_STATE(t, hit);
    t.method("FixedUpdateMe", &SlidePlatform::FixedUpdateMe);
    t.method("ResetValue", &SlidePlatform::ResetValue);
}

} // namespace Kestrune_456
