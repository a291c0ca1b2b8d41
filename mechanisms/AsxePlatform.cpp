/*
 * Moves a pair of child platforms by equal and opposite offsets through one ride. Entry arms it,
 * then FixedUpdateMe goes through a short delay, an eased climb to setPositionY, a return and a
 * final stop, choosing the phase from clickTime, move and revarse. Both platforms are placed from
 * rest positions that firstEnable stores once, which is why the other methods call it before they
 * touch the pair.
 */
#include "mechanisms/AsxePlatform.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RefreshScript.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/PlatformEffects.h"

namespace Kestrune_456 {

using FX = PlatformEffects;

void AsxePlatform::onStart() { firstEnable(); }

// The first result is kept, failure included, so a pair with a missing platform stays still for
// good. The rest positions must be read here, before the pair is first moved.
bool AsxePlatform::firstEnable() {
    if (ready_) return laidOut_;
    ready_ = true;
    shakingCamera = FX::hubOf(*this);
    refreshScript_ = gameObject().getComponent<RefreshScript>();
    platform1 = FX::childOf(*this, "AsxePlatform", &transform(), 0, "first platform");
    platform2 = platform1 ? FX::childOf(*this, "AsxePlatform", &transform(), 1, "second platform") : nullptr;
    laidOut_ = platform1 && platform2;
    if (laidOut_) {
        oldPlatformPosition1 = FX::flat(platform1->position());
        oldPlatformPosition2 = FX::flat(platform2->position());
    }
    return laidOut_;
}

void AsxePlatform::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) Entry();
}

void AsxePlatform::Entry() {
    if (!firstEnable()) return;
    // A finished ride leaves revarse true; if it stayed so, the climb would be passed over.
    revarse = false;
    Swift = true;
    clickTime = 0.3f;
    move = -0.03f; // the pair gives a little under the boy at once
    smoothMove = 0.0f;
    dustParticles = false;
    cameraShake = false;
}

void AsxePlatform::FixedUpdateMe() {
    if (!firstEnable() || !Swift) return;
    const float dt = time().deltaTime();
    Camera_Zoom* hub = shakingCamera.get();
    if (clickTime > 0.0f) {
        // Entry sets exactly 0.3 and the subtraction below takes it under that, so the sound plays
        // on the first step only.
        if (clickTime >= 0.3f && hub) hub->Play(117);
        clickTime -= dt;
    } else if (move <= setPositionY && !revarse) {
        bounse = true;
        FX::ease(move, smoothMove, dt, speed, 1.0f);
        if (!dustParticles) {
            FX::dust(particle_1);
            if (hub) hub->Play(174);
            dustParticles = true;
        }
    } else if (move >= 0.0f) {
        // Set once the climb has passed setPositionY, this keeps the climb branch from taking over
        // again as move drops back below that height.
        revarse = true;
        if (bounse) {
            // The top of the ride: the ease term brakes first, then the pair falls back faster and faster.
            smoothMove -= 6.0f * dt;
            if (smoothMove <= 0.2f) {
                bounse = false;
                if (hub) hub->Play(75);
            }
        } else {
            // From about 0.2 the rate grows by 1 per second, so half a second later it is near
            // 0.7, times speed.
            smoothMove += dt;
        }
        move -= dt * smoothMove * speed;
        if (dustParticles) {
            dustParticles = false;
            if (hub) {
                hub->DelyStop(174, 0.1f);
                hub->Play(54);
                hub->Play(175);
                hub->Play(55);
                hub->clock = 1.0f;
            }
            FX::bigDust(Dust_Runner);
            FX::dust(particle_2);
        }
    } else if (!cameraShake) {
        // Reached when the fall has taken move under zero. The step no longer alters move after
        // this, so the pair rests at that overshoot.
        cameraShake = true;
        if (hub) {
            hub->clock = 1.0f;
            hub->Play(53);
            hub->DelyStop(175, 0.1f);
            hub->Play(56);
            hub->Play(41);
        }
    }
    FX::placeAt(platform1.get(), oldPlatformPosition1, move);
    FX::placeAt(platform2.get(), oldPlatformPosition2, -move);
}

void AsxePlatform::ResetValue() {
    if (!firstEnable()) return;
    // Entry sets move to -0.03 and a reset writes a plain 0, so the exact comparison can tell a
    // pair at rest.
    if (move == 0.0f && !revarse) return; // never ridden: nothing to put back
    move = smoothMove = 0.0f;
    revarse = dustParticles = cameraShake = false;
    FX::placeAt(platform1.get(), oldPlatformPosition1, 0.0f);
    FX::placeAt(platform2.get(), oldPlatformPosition2, 0.0f);
    clickTime = 0.5f;
    FX::resetDust(particle_1);
    FX::resetDust(particle_2);
    FX::resetBigDust(Dust_Runner);
    Swift = false;
    if (RefreshScript* hub = refreshScript_.get()) hub->ResetScript = false;
}

KESTRUNE_COMPONENT(AsxePlatform, t) {
    KESTRUNE_RESET_ORDER(AsxePlatform);
    KESTRUNE_FIELD(t, setPositionY);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, particle_1);
    KESTRUNE_FIELD(t, particle_2);
    KESTRUNE_FIELD(t, Dust_Runner);
    KESTRUNE_STATE(t, Swift);
    KESTRUNE_STATE(t, move);
    KESTRUNE_STATE(t, smoothMove);
    KESTRUNE_STATE(t, clickTime);
    KESTRUNE_STATE(t, revarse);
    KESTRUNE_STATE(t, bounse);
    KESTRUNE_STATE(t, dustParticles);
    KESTRUNE_STATE(t, cameraShake);
    t.method("FixedUpdateMe", &AsxePlatform::FixedUpdateMe);
    t.method("ResetValue", &AsxePlatform::ResetValue);
}

} // namespace Kestrune_456
