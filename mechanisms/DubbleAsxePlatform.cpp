/*
 * Moves two platforms in opposite directions by one shared travel value, move, and carries a third
 * along once that travel passes a threshold. A player entering picks the direction through Entry;
 * FixedUpdateMe then lets rise or lower change move and places the platforms from it. After a wait
 * at the top, rise hands over to lower by itself. Positions are always rebuilt from the recorded
 * starts, so firstEnable must succeed before anything moves.
 */
#include "mechanisms/DubbleAsxePlatform.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/PlatformEffects.h"

namespace Kestrune_456 {

using FX = PlatformEffects;

void DubbleAsxePlatform::onStart() { firstEnable(); }

bool DubbleAsxePlatform::firstEnable() {
    if (ready_) return laidOut_;
    ready_ = true;
    ShakingCemara = FX::hubOf(*this);
    const char* me = "DubbleAsxePlatform";
    platform1 = FX::childOf(*this, me, &transform(), 0, "first platform");
    // Each lookup depends on the one before, so the search ends at the first missing child. The
    // set then stays still, because the callers stop on false.
    if (platform1) platform2 = FX::childOf(*this, me, &transform(), 1, "second platform");
    if (platform2) collidingPlatform = FX::childOf(*this, me, &transform(), 2, "follower platform");
    laidOut_ = platform1 && platform2 && collidingPlatform;
    if (laidOut_) {
        oldPlatformPos1 = FX::flat(platform1->position());
        oldPlatformPos2 = FX::flat(platform2->position());
        oldOllidingPlatform = FX::flat(collidingPlatform->position());
    }
    return laidOut_;
}

void DubbleAsxePlatform::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) Entry(other.transform().position().x);
}

// The side of entry sets the direction: with the set at x 5, entering at 3 gives 1 and rises,
// entering at 7 gives -1 and lowers. A new entry during a move restarts the half-second delay from
// zero speed but keeps the travel reached so far.
void DubbleAsxePlatform::Entry(float enteringX) {
    if (!firstEnable()) return;
    SmoothSpeed = 0.0f;
    clickTime = 0.5f;
    Swift = true;
    copyWaitTime = waitTime;
    // Exactly at the set's x counts as coming from the left.
    moveLoceat = transform().position().x - enteringX >= 0.0f ? 1 : -1;
}

void DubbleAsxePlatform::rise(float dt, Camera_Zoom* hub) {
    if (clickTime > 0.0f) {
        clickTime -= dt;
        return;
    }
    if (move <= setPositionY) {
        // dust_2 is set here and cleared by lower, so the starting dust and sound come once per
        // change of direction, not once per step.
        if (!dust_2) {
            collingPlatFrame = false;
            FX::dust(particle_2);
            if (hub) hub->Play(178);
            dust_2 = true;
        }
        FX::ease(move, SmoothSpeed, dt, Speed, 1.0f);
        // The threshold is a fixed travel, separate from setPositionY. shake stays set until lower
        // comes back below 0.1, which arms this for the next rise.
        if (move > 5.5f && !shake) {
            shake = true;
            if (hub) {
                hub->clock = 1.0f;
                hub->DelyStop(178, 0.2f);
                hub->Play(181);
                hub->Play(55);
                hub->Stop(51);
            }
        }
        return;
    }
    if (!dust) {
        FX::dust(particle_1);
        dust = true;
    }
    // Counts down the copy, leaving waitTime itself for the next entry. With the half-second delay
    // set below, a waitTime of 2 starts the descent about 2.5 s after the top is reached.
    if (copyWaitTime >= 0.0f) copyWaitTime -= dt;
    if (copyWaitTime < 0.0f) {
        SmoothSpeed = 0.0f;
        moveLoceat = -1;
        clickTime = 0.5f;
    }
}

void DubbleAsxePlatform::lower(float dt, Camera_Zoom* hub) {
    if (clickTime > 0.0f) {
        clickTime -= dt;
        return;
    }
    if (move > 0.0f) {
        if (dust_2) {
            if (hub) {
                hub->Play(179);
                hub->BigDust = true;
            }
            FX::dust(particle_3);
            dust_2 = false;
        }
        FX::ease(move, SmoothSpeed, dt, Speed, -1.0f);
        // Fires just before the bottom, and only after a rise that got far enough to set shake.
        if (move < 0.1f && shake) {
            if (hub) {
                hub->DelyStop(179, 0.2f);
                hub->Play(56);
                hub->Play(182);
                hub->clock = 1.0f;
            }
            shake = false;
        }
        return;
    }
    // Arrival dust, paired with rise: it is skipped if the top was not reached since the last
    // descent ended.
    if (dust) {
        FX::dust(particle_1);
        dust = false;
    }
}

void DubbleAsxePlatform::FixedUpdateMe() {
    if (!firstEnable() || !Swift) return;
    const float dt = time().deltaTime();
    Camera_Zoom* hub = ShakingCemara.get();
    if (moveLoceat == 1) rise(dt, hub);
    else if (moveLoceat == -1) lower(dt, hub);

    FX::placeAt(platform1.get(), oldPlatformPos1, move);
    // The negated travel makes the second platform go down by as much as the first goes up.
    FX::placeAt(platform2.get(), oldPlatformPos2, -move);
    if (move >= getColliderPlatformPos) {
        // The follower is carried from the travel at which it was met.
        FX::placeAt(collidingPlatform.get(), oldOllidingPlatform, move - collZero);
        if (!collingPlatFrame) {
            collingPlatFrame = true;
            if (hub) {
                hub->Play(51);
                hub->Play(53);
            }
        }
    } else {
        if (collingPlatFrame) {
            if (hub) hub->Play(173);
            collingPlatFrame = false;
        }
        // Keeps the last travel below the threshold as the follower's zero. With a threshold of 3
        // and steps of 2.9 then 3.1, the follower starts with an offset of 0.2 instead of jumping
        // by 3.1.
        collZero = move;
    }
}

void DubbleAsxePlatform::ResetValue() {
    if (!firstEnable()) return;
    // With Swift cleared, FixedUpdateMe returns early until the next entry, so the platforms have
    // to be put back here directly.
    shake = Swift = false;
    moveLoceat = 0;
    SmoothSpeed = 0.0f;
    move = 0.0f;
    FX::placeAt(platform1.get(), oldPlatformPos1, 0.0f);
    FX::placeAt(platform2.get(), oldPlatformPos2, 0.0f);
    FX::placeAt(collidingPlatform.get(), oldOllidingPlatform, 0.0f);
    FX::resetDust(particle_1);
    FX::resetDust(particle_2);
    FX::resetDust(particle_3);
    if (Camera_Zoom* hub = ShakingCemara.get()) hub->DustReset();
}

KESTRUNE_COMPONENT(DubbleAsxePlatform, t) {
    KESTRUNE_RESET_ORDER(DubbleAsxePlatform);
    KESTRUNE_FIELD(t, setPositionY);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, waitTime);
    KESTRUNE_FIELD(t, getColliderPlatformPos);
    KESTRUNE_FIELD(t, particle_1);
    KESTRUNE_FIELD(t, particle_2);
    KESTRUNE_FIELD(t, particle_3);
    KESTRUNE_STATE(t, Swift);
    KESTRUNE_STATE(t, moveLoceat);
    KESTRUNE_STATE(t, copyWaitTime);
    KESTRUNE_STATE(t, move);
    KESTRUNE_STATE(t, SmoothSpeed);
    KESTRUNE_STATE(t, clickTime);
    KESTRUNE_STATE(t, collZero);
    t.method("FixedUpdateMe", &DubbleAsxePlatform::FixedUpdateMe);
    t.method("ResetValue", &DubbleAsxePlatform::ResetValue);
}

} // namespace Kestrune_456
