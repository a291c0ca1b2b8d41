/*
 * Drops a stone door once triggerDrops is set: onFrame counts one second, then lowers the door by
 * a growing step until it reaches FloorHeight, setting flags and playing a clip on the sound hub.
 * The entry points run firstEnable first, so the start position is known before a fall or a reset.
 * landed_ then ends the work until ResetValue.
 */
#include "mechanisms/SlidDoor.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "hazards/ResetOrder.h"

namespace Kestrune_456 {

void SlidDoor::onStart() { firstEnable(); }

void SlidDoor::firstEnable() {
    // Runs once; a later call would take a half-fallen position for the start, and ResetValue
    // would put the door back there.
    if (ready_) return;
    ready_ = true;
    if (AccessGetScript* access = AccessGetScript::Require(*this, "SlidDoor")) sounds = access->Camera_;
    oldPosition = transform().localPosition();
}

void SlidDoor::onFrame() {
    firstEnable();
    if (!triggerDrops || landed_) return;
    const float dt = time().deltaTime();
    Camera_Zoom* hub = sounds.get();
    if (!dropSlide) {
        dropTimer += dt;
        if (dropTimer < 1.0f) return;
        dropSlide = true;
        speedTimer = transform().localPosition().y;
        if (hub) hub->LittleStone = true;
    }
    if (speedTimer > FloorHeight) {
        gravityDrop += 0.2f * dt;
        // The step grows each frame: with dt 0.02 it is 0.02 + 0.004 = 0.024, then 0.02 + 0.008 =
        // 0.028.
        speedTimer -= dt + gravityDrop;
        transform().setLocalPosition({SlideX, speedTimer, 0.0f});
        return;
    }
    landed_ = true;
    if (hub) {
        hub->clock = 0.5f;
        hub->LittleStone = false;
        hub->Play(53);
    }
    speedTimer = 0.0f;
}

void SlidDoor::ResetValue() {
    firstEnable();
    transform().setLocalPosition({oldPosition.x, oldPosition.y, 0.0f});
    dropTimer = speedTimer = gravityDrop = 0.0f;
    triggerDrops = dropSlide = landed_ = false;
    if (Camera_Zoom* hub = sounds.get()) {
        if (hub->LittleStone) hub->LittleStone = false;
        hub->Stop(53);
    }
}

KESTRUNE_COMPONENT(SlidDoor, t) {
    KESTRUNE_RESET_ORDER(SlidDoor);
    KESTRUNE_FIELD(t, triggerDrops);
    KESTRUNE_FIELD(t, dropSlide);
    KESTRUNE_FIELD(t, dropTimer);
    KESTRUNE_FIELD(t, speedTimer);
    KESTRUNE_FIELD(t, gravityDrop);
    KESTRUNE_FIELD(t, oldPosition);
    KESTRUNE_FIELD(t, SlideX);
    KESTRUNE_FIELD(t, FloorHeight);
    t.method("ResetValue", &SlidDoor::ResetValue);
}

} // namespace Kestrune_456
