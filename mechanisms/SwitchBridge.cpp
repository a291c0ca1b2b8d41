/*
 * Turns what stands in the zone into a tilt, and the tilt into gear movement. Trigger events only
 * set flags; side() reads them to push Rotat toward one of two limits and flips switch_ once a
 * limit is passed, and gear() moves Geat according to switch_. FixedUpdateMe runs gear() before
 * side(), so a flip moves the gear from the next step on.
 */
#include "mechanisms/SwitchBridge.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/PlatformEffects.h"

namespace Kestrune_456 {

using FX = PlatformEffects;
using kestrune::engine::Vector2;

void SwitchBridge::onStart() { firstEnable(); }

// onStart, the step and ResetValue each call this, so whichever runs first records the
// wheelbarrow's start pose; without it ResetValue would send the wheelbarrow to the zero position.
void SwitchBridge::firstEnable() {
    if (ready_) return;
    ready_ = true;
    ShakingCamera = FX::hubOf(*this);
    Rotat = Balance = 7.0f;
    if (WheelBrow) {
        wheelStartPosition = WheelBrow->position();
        wheelStartAngles = WheelBrow->eulerAngles();
    }
}

void SwitchBridge::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }
void SwitchBridge::onTriggerExit(kestrune::engine::Collider2D& other) { ZoneExit(other.gameObject()); }

void SwitchBridge::ZoneEnter(kestrune::engine::Object& other) {
    if (other.compareTag("Nothing")) {
        boxEnter = moods = true;
    } else if (other.compareTag("Elevator")) {
        if (!PlayerOB) PlayerOB = &other.transform();
        // The wheelbarrow outranks the boy: while it is in the zone, his entry leaves the mood
        // flags alone.
        if (!boxEnter) {
            moods = false;
            playerMood = true;
        }
    } else if (other.compareTag("Send")) {
        block = true;
    }
}

void SwitchBridge::ZoneExit(kestrune::engine::Object& other) {
    if (other.compareTag("Nothing")) {
        boxEnter = moods = false;
        // Hands the tilt to the boy; side() ignores this while PlayerOB is still null.
        playerMood = true;
    } else if (other.compareTag("Elevator")) {
        playerMood = false;
    } else if (other.compareTag("Send")) {
        block = false;
    }
}

// Raises at 0.3 units per second and drops at 6: with the default points 2.909 units apart, about
// 9.7 s up and half a second down. soundFrame makes each change of direction touch the sounds
// once.
void SwitchBridge::gear(float dt, Camera_Zoom* hub) {
    if (!Geat) return;
    Vector2 target;
    float speed;
    if (switch_) {
        target = gearUpPosition;
        speed = 0.3f;
        if (!soundFrame) {
            soundFrame = true;
            soundStopFrame = false;
            if (hub) hub->MediamStoneLift = true;
        }
        shake = true;
    } else {
        target = gearDownPosition;
        speed = 6.0f;
        if (soundFrame) {
            soundFrame = false;
            soundStopFrame = false;
            if (hub) {
                hub->MediamStoneLift = false;
                hub->Play(70);
            }
        }
    }
    const Vector2 p = Vector2::MoveTowards(FX::flat(Geat->position()), target, speed * dt);
    FX::place(Geat.get(), p.x, p.y);
    if (!soundStopFrame && Vector2::Distance(p, gearUpPosition) <= 0.05f) {
        soundStopFrame = true;
        if (hub) hub->MediamStoneLift = false;
    }
    // shake is set only while raising, so the landing effects fire once per drop and not on each
    // step the gear rests below.
    if (p == gearDownPosition && shake) {
        shake = false;
        if (hub) {
            hub->Play(world().random().Range(0, 2) == 0 ? 53 : 54);
            hub->Stop(70);
            hub->clock = 1.0f;
        }
        FX::dust(particle);
        FX::dust(particle_1);
    }
}

// With no weight to compare, leftCase stays true and the bridge settles at its 7 degree end. Equal
// x counts as right. Bridge at x 10, wheelbarrow at 12: 10 - 12 is negative, so Rotat falls.
void SwitchBridge::side(Camera_Zoom* hub) {
    bool leftCase = true;
    const float x = transform().position().x;
    if (moods && WheelBrow) leftCase = x - WheelBrow->position().x > 0.0f;
    else if (!moods && playerMood && PlayerOB) leftCase = x - PlayerOB->position().x > 0.0f;
    if (leftCase) {
        Raund = false;
        if (resetRotat) {
            resetRotat = false;
            smoothSpeed = 0.0f;
            if (hub) hub->Play(210);
        }
        if (Rotat <= 7.0f) {
            smoothSpeed += 0.01f;
            Rotat += smoothSpeed;
        } else if (switch_) {
            if (hub) hub->Play(211);
            switch_ = false;
        }
    } else {
        Raund = true;
        if (!resetRotat) {
            resetRotat = true;
            smoothSpeed = 0.0f;
            if (hub) hub->Play(209);
        }
        // The change grows by 0.01 per call, whatever the step time: from 7.01, drops of 0.01,
        // 0.02 and so on reach 0.71 after 35 calls, and call 36 flips switch_.
        if (Rotat >= 0.74f) {
            smoothSpeed += 0.01f;
            Rotat -= smoothSpeed;
        } else if (!switch_) {
            if (hub) hub->Play(212);
            switch_ = true;
        }
    }
}

void SwitchBridge::FixedUpdateMe() {
    firstEnable();
    Camera_Zoom* hub = ShakingCamera.get();
    gear(time().deltaTime(), hub);
    // Sand holds the tilt but not the gear, which keeps moving to its current target.
    if (!block) side(hub);
    Balance = Rotat;
    transform().setLocalEulerAngles({0.0f, 0.0f, Balance});
}

void SwitchBridge::ResetValue() {
    firstEnable();
    playerMood = block = resetRotat = Raund = false;
    smoothSpeed = 0.0f;
    Balance = Rotat = 7.0f;
    transform().setLocalEulerAngles({0.0f, 0.0f, Balance});
    if (WheelBrow) {
        WheelBrow->setPosition(wheelStartPosition);
        WheelBrow->setEulerAngles({wheelStartAngles.x, wheelStartAngles.y, 0.0f});
    }
    if (Geat) FX::place(Geat.get(), gearResetPosition.x, gearResetPosition.y);
    FX::resetDust(particle);
    FX::resetDust(particle_1);
    // The flags count the wheelbarrow as in the zone at once, without waiting for a trigger event.
    boxEnter = moods = true;
}

KESTRUNE_COMPONENT(SwitchBridge, t) {
    KESTRUNE_RESET_ORDER(SwitchBridge);
    KESTRUNE_FIELD(t, WheelBrow);
    KESTRUNE_FIELD(t, Geat);
    KESTRUNE_FIELD(t, particle);
    KESTRUNE_FIELD(t, particle_1);
    KESTRUNE_FIELD(t, gearUpPosition);
    KESTRUNE_FIELD(t, gearDownPosition);
    KESTRUNE_FIELD(t, gearResetPosition);
    KESTRUNE_STATE(t, switch_);
    KESTRUNE_STATE(t, Rotat);
    KESTRUNE_STATE(t, Balance);
    KESTRUNE_STATE(t, moods);
    KESTRUNE_STATE(t, playerMood);
    KESTRUNE_STATE(t, block);
    t.method("FixedUpdateMe", &SwitchBridge::FixedUpdateMe);
    t.method("ResetValue", &SwitchBridge::ResetValue);
}

} // namespace Kestrune_456
