/*
 * Slides a platform out after a trigger sets Click, and winds it back while a crank is turned. The
 * distance e of the slide from its rest position drives the other parts through follow, so they
 * keep in step in both directions. Each step runs either the slide or the winding, and Seps allows
 * winding only after a slide has begun. firstEnable must succeed before a step or a reset does
 * anything.
 */
#include "mechanisms/FlyAndSlidePlatform.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/GrundTriggerSwitch.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/GearRotat.h"
#include "mechanisms/PlatformEffects.h"

namespace Kestrune_456 {

using FX = PlatformEffects;
using kestrune::engine::Vector2;

void FlyAndSlidePlatform::onStart() { firstEnable(); }

// Runs its body once, from whichever of onStart, FixedUpdateMe or ResetValue comes first, so the
// rest positions are taken before anything here moves. Later calls return the stored result, so a
// missing child keeps the platform still for good.
bool FlyAndSlidePlatform::firstEnable() {
    if (ready_) return laidOut_;
    ready_ = true;
    ShakeCamera = FX::hubOf(*this);
    const char* me = "FlyAndSlidePlatform";
    FlyPlatform = FX::childOf(*this, me, &transform(), 0, "fly platform");
    if (FlyPlatform) SlidPlatform = FX::childOf(*this, me, &transform(), 1, "slide");
    kestrune::engine::Transform* holder = SlidPlatform ? FX::childOf(*this, me, &transform(), 2, "roller holder") : nullptr;
    if (holder) rolerSet = FX::childOf(*this, me, holder, 5, "roller set, under child 2");
    laidOut_ = FlyPlatform && SlidPlatform && rolerSet;
    if (laidOut_) {
        oldFlyPosition = FX::flat(FlyPlatform->position());
        oldPosition = FX::flat(SlidPlatform->position());
        oldRolerPosition = FX::flat(rolerSet->position());
    }
    if (Switch_) oldSwitchPosition = FX::flat(Switch_->position());
    return laidOut_;
}

void FlyAndSlidePlatform::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) Click = true;
}

// Both parts are placed from their rest positions, so no error builds up: at e = 4 the rollers
// stand 2 units to the right and the flying platform 4 units lower.
void FlyAndSlidePlatform::follow(float e) {
    const auto r = rolerSet->position();
    FX::place(rolerSet.get(), oldRolerPosition.x + e * 0.5f, r.y);
    const auto f = FlyPlatform->position();
    FX::place(FlyPlatform.get(), f.x, oldFlyPosition.y - e);
}

void FlyAndSlidePlatform::setArrowsWait(bool wait) {
    if (GrundTriggerSwitch* plate = grundTriggerSwitch_.get()) plate->Arrows.Wait = wait;
}

void FlyAndSlidePlatform::FixedUpdateMe() {
    if (!firstEnable()) return;
    const float dt = time().deltaTime();
    Camera_Zoom* hub = ShakeCamera.get();
    GearRotat* crank = gearRotat_.get();
    const int moves = crank ? crank->Moves : 0;
    if (Click) {
        if (!speedReset) {
            setSpeed = 0.0f;
            speedReset = true;
            if (crank) crank->ResetValue();
            shakeFrame = false;
            if (hub) hub->Play(69);
            // moves was read before the crank was reset, so leaving here keeps that older count
            // from ending the new slide below.
            return;
        }
        // setSpeed is the length of one step, not a speed per second, and grows by 0.12 each
        // second.
        if (setSpeed <= 5.0f) setSpeed += 0.12f * dt;
        const Vector2 p = Vector2::MoveTowards(FX::flat(SlidPlatform->position()), oldPosition + setPositon, setSpeed);
        FX::place(SlidPlatform.get(), p.x, p.y);
        const float e = Vector2::Distance(p, oldPosition);
        follow(e);
        // The crash comes once per slide and needs setPositon to reach further than 7.4 units.
        if (e > 7.4f && !shakeFrame) {
            shakeFrame = true;
            if (hub) {
                hub->clock = 1.2f;
                hub->StoneCrash();
                hub->DelyStop(69, 0.3f);
                hub->BigDust = true;
            }
            FX::dust(particle_1);
        }
        if (Switch_) {
            const Vector2 s = FX::flat(Switch_->position());
            const Vector2 target = oldSwitchPosition - Vector2(0.0f, 0.1f);
            // Each step covers 30 percent of what is left: a gap of 0.1 becomes 0.07, then 0.049.
            const Vector2 n = s + (target - s) * 0.3f;
            FX::place(Switch_.get(), n.x, n.y);
        }
        Seps = true;
        if (moves != 0) {
            // Turning the crank stops the slide where it is.
            Click = false;
            if (crank) crank->ResetValue();
        }
        if (!grundTriggerFrame) {
            grundTriggerFrame = true;
            setArrowsWait(false);
        }
        return;
    }
    // Winding needs a positive count, while the stop above accepts either sign.
    if (Seps && moves > 0) {
        const Vector2 p = Vector2::MoveTowards(FX::flat(SlidPlatform->position()), oldPosition, 0.8f * dt);
        FX::place(SlidPlatform.get(), p.x, p.y);
        const float e = Vector2::Distance(p, oldPosition);
        follow(e);
        if (e <= 0.1f && Switch_) {
            const Vector2 s = FX::flat(Switch_->position());
            const Vector2 n = s + (oldSwitchPosition - s) * 0.3f;
            FX::place(Switch_.get(), n.x, n.y);
        }
        if (e <= 0.03f) Seps = false;
    }
    // Makes the next Click start with the preparing step again.
    speedReset = false;
}

void FlyAndSlidePlatform::ResetValue() {
    if (!firstEnable()) return;
    // The arrows are held back again only if this platform had let them go.
    if (grundTriggerFrame) {
        setArrowsWait(true);
        grundTriggerFrame = false;
    }
    FX::place(SlidPlatform.get(), oldPosition.x, oldPosition.y);
    FX::place(FlyPlatform.get(), oldFlyPosition.x, oldFlyPosition.y);
    FX::place(rolerSet.get(), oldRolerPosition.x, oldRolerPosition.y);
    if (Switch_) FX::place(Switch_.get(), oldSwitchPosition.x, oldSwitchPosition.y);
    FX::resetDust(particle_1);
    if (Camera_Zoom* hub = ShakeCamera.get()) hub->DustReset();
    Click = speedReset = Seps = false;
}

KESTRUNE_COMPONENT(FlyAndSlidePlatform, t) {
    KESTRUNE_RESET_ORDER(FlyAndSlidePlatform);
    KESTRUNE_FIELD(t, Switch_);
    KESTRUNE_FIELD(t, setPositon);
    KESTRUNE_FIELD(t, gearRotat_);
    KESTRUNE_FIELD(t, grundTriggerSwitch_);
    KESTRUNE_FIELD(t, particle_1);
    KESTRUNE_STATE(t, Click);
    KESTRUNE_STATE(t, Seps);
    KESTRUNE_STATE(t, setSpeed);
    KESTRUNE_STATE(t, grundTriggerFrame);
    t.method("FixedUpdateMe", &FlyAndSlidePlatform::FixedUpdateMe);
    t.method("ResetValue", &FlyAndSlidePlatform::ResetValue);
}

} // namespace Kestrune_456
