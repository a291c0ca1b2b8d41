// Camera role of the rig: zoom easing with a shake punch, the shake clock, the follow target,
// the end title and the full-screen big-dust overlay.
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/Camera_Zoom.h"

using kestrune::engine::Camera;
using kestrune::engine::Color;
using kestrune::engine::Input;
using kestrune::engine::Key;
using kestrune::engine::Mathf;
using kestrune::engine::SpriteRenderer;

namespace Kestrune_456 {

namespace {
constexpr float kDefaultSize = 6;
// Both tints carry alpha 0, so a colour switch also clears the overlay and any fade-in starts
// again from nothing.
const Color kBigDustBrown{0.53f, 0.43f, 0.27f, 0};
const Color kBigDustWhite{1, 1, 1, 0};
} // namespace

void Camera_Zoom::onEnable() {
    // Setup runs once; a later re-enable keeps the current zoom, follow target and end title.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    // The rig sits on the follow camera's object; a scene may keep the camera elsewhere.
    Camera* cam = gameObject().getComponent<Camera>();
    // camera_ can still be null after this. The size, roll and gains are then kept only in the
    // members that the accessors read.
    if (!cam) cam = world().findFirst<Camera>();
    camera_ = cam;
    // The shake key is a debug key of desktop builds.
    const auto* app = world().service<kestrune::engine::Application>();
    desktop_ = !app || app->platformKind() == kestrune::engine::PlatformKind::Desktop;
    // The follow target the scene gave the camera stands until someone asks for another.
    if (cam) followTarget_ = cam->follow;
    if (SpriteRenderer* overlay = spriteRenderer_Yallow.get()) colorCode = overlay->color;
    Zoom = kDefaultSize;
    SmoothZoomer = kDefaultSize;
    // This is a view of the vibration channel's latch. Its pair loops even while the flag is down,
    // so a set latch makes the first pass take the lowered branch and mute both sounds.
    frameVaibrate = true;
    hideEnding();
}

void Camera_Zoom::onFrame() {
    const float dt = time().deltaTime();
    if (desktop_)
        if (const Input* input = world().service<Input>(); input && input->keyDown(Key::V)) clock = 1;

    // The zoom runs before shake(), so its punch uses the clock left by the previous frame.
    if (CorentZoomerSize != SmoothZoomer) zoomStep(dt);
    else if (flipFrame) shakeZoom(dt);

    shake(dt);
    CameraTransfer();
    applyCamera();
}

void Camera_Zoom::onPhysicsStep() {
    const float dt = time().deltaTime();
    endingStep(dt);
    bigDustStep(dt);
}

void Camera_Zoom::onAfterFrame() { runLoopChannels(); }

void Camera_Zoom::shakeZoom(float dt) {
    // The clamp keeps a long frame from overshooting the clock. With SmoothZoomer 6, clock 1, no
    // punch yet and dt 0.02, the punch becomes 0.16 and the size 5.92.
    shackAndZoom += (clock - shackAndZoom) * Mathf::Clamp01(8 * dt);
    cameraSize_ = SmoothZoomer - 0.5f * shackAndZoom;
}

void Camera_Zoom::zoomStep(float dt) {
    const float target = CorentZoomerSize;
    const float d = 0.5f * dt;
    // Zoom is a moving goal that travels 0.5 units a second whatever ZoomingSpeed is; SmoothZoomer
    // chases it in the eased mode.
    if (Zoom < target && Zoom + d <= target) Zoom += d;
    else if (Zoom > target) Zoom -= d;

    // During a shake SmoothZoomer holds still while Zoom keeps advancing, so easing resumes with a
    // wider gap.
    if (flipFrame) {
        shakeZoom(dt);
        return;
    }
    if (movTrowuarSpeed) {
        // The linear mode heads straight for the target and lands on it exactly, which ends the
        // zoom steps.
        SmoothZoomer = Mathf::MoveTowards(SmoothZoomer, target, ZoomingSpeed * dt);
    } else {
        // The gap scales the factor as well as the distance, so the ease slows sharply near its
        // goal. At speed 0.5 and dt 0.02, a gap of 2 moves 0.04, but a gap of 1 moves only 0.01.
        const float t = Mathf::Clamp01(std::fabs(Zoom - SmoothZoomer) * ZoomingSpeed * dt);
        SmoothZoomer += (Zoom - SmoothZoomer) * t;
    }
    cameraSize_ = SmoothZoomer;
}

void Camera_Zoom::shake(float dt) {
    // The clock is both the seconds left and the strength, so a shake weakens as it runs out. The
    // gains take the value before the decrement and the roll the value after it.
    if (clock > 0) {
        flipFrame = true;
        noiseAmplitude_ = clock;
        noiseFrequency_ = clock;
        clock -= dt;
        cameraRoll_ = clock * static_cast<float>(flip);
    } else if (flipFrame) {
        // Gains and roll keep their last values; the next shake rolls the other way.
        flipFrame = false;
        flip = -flip;
    }
}

// A new value replaces a running shake instead of adding to it.
void Camera_Zoom::ShakeCamera(float shakeValue) { clock = shakeValue; }

void Camera_Zoom::CameraTransfer() {
    const bool asked = followPlayer || followEnemyAnglePoint;
    if (followPlayer) {
        followTarget_ = follower;
        followPlayer = false;
    }
    // Handled second, so the enemy point wins when both requests are up in one frame.
    if (followEnemyAnglePoint) {
        followTarget_ = EnemyAnglePoint;
        followEnemyAnglePoint = false;
    }
    // Written only on request, so a target set directly on the engine camera is not overwritten
    // each frame.
    if (Camera* cam = camera_.get(); cam && asked) cam->follow = followTarget_;
}

void Camera_Zoom::applyCamera() {
    Camera* cam = camera_.get();
    if (!cam) return;
    cam->orthographicSize = cameraSize_;
    cam->amplitudeGain = noiseAmplitude_;
    cam->frequencyGain = noiseFrequency_;
    cam->roll = cameraRoll_;
}

// ---- the end title -------------------------------------------------------------------------

void Camera_Zoom::endingStep(float dt) {
    if (!ShowFinalName) {
        if (ShowFinalNameFrame != 0) {
            ShowFinalNameFrame = 0;
            hideEnding();
        }
        return;
    }
    // One stage at most advances per physics step: the text fades in over 2 s, holds for 5 s, then
    // the blank view takes 5 s to cover the screen.
    switch (ShowFinalNameFrame) {
    case 0:
        endTextShown_ = true;
        setPauseButtonHidden(true);
        ShowFinalNameFrame = 1;
        break;
    case 1:
        endTextAlpha_ = Mathf::Min(1.0f, endTextAlpha_ + 0.5f * dt);
        if (endTextAlpha_ >= 1) ShowFinalNameFrame = 2;
        break;
    case 2:
        BalankColor += dt;
        if (BalankColor >= 5) {
            blankViewEnabled_ = true;
            // The view starts out transparent, so it must not take clicks until stage 4, when it
            // is opaque.
            blankViewClickable_ = false;
            ShowFinalNameFrame = 3;
        }
        break;
    case 3:
        blankViewAlpha_ = Mathf::Min(1.0f, blankViewAlpha_ + 0.2f * dt);
        if (blankViewAlpha_ >= 1) ShowFinalNameFrame = 4;
        break;
    case 4:
        blankViewClickable_ = true;
        ShowFinalNameFrame = 5;
        break;
    default:
        break;
    }
    applyEnding();
}

void Camera_Zoom::hideEnding() {
    endTextAlpha_ = 0;
    blankViewAlpha_ = 0;
    // This is the hold timer of stage 2; left uncleared, a replayed title would skip its 5 s
    // pause.
    BalankColor = 0;
    endTextShown_ = false;
    blankViewEnabled_ = false;
    blankViewClickable_ = false;
    applyEnding();
}

// ---- the big-dust overlay ------------------------------------------------------------------

void Camera_Zoom::bigDustStep(float dt) {
    // The continuous dust climbs to about 0.5 and stays there, since the fade-out below is barred
    // while its flag is up.
    if (continueBigDust && colorCode.a < 0.5f) colorCode.a += 0.6f * dt;

    if (!bigDustColorSeen_ || ChangeBigDustColor != dustChangeColorFrame) {
        colorCode = ChangeBigDustColor ? kBigDustBrown : kBigDustWhite;
        dustChangeColorFrame = ChangeBigDustColor;
        bigDustColorSeen_ = true;
    }

    if (BigDust) {
        colorCode.a += 0.6f * dt;
        // The burst ends itself after about 1.7 s from clear; the fade-out then takes about 10 s.
        if (colorCode.a > 1) BigDust = false;
    } else if (!continueBigDust && colorCode.a > 0) {
        colorCode.a = Mathf::Max(0.0f, colorCode.a - 0.1f * dt);
    }
    applyOverlayColor();
}

void Camera_Zoom::applyOverlayColor() {
    if (SpriteRenderer* overlay = spriteRenderer_Yallow.get()) overlay->color = colorCode;
}

void Camera_Zoom::DustReset() {
    if (colorCode.a == 0) return;
    BigDust = false;
    continueBigDust = false;
    colorCode.a = 0;
    applyOverlayColor();
}

// ---- respawn -------------------------------------------------------------------------------

void Camera_Zoom::ResetValue() {
    Slide = false;
    Gear = false;
    gearFrame = false;
    followPlayer = true;
    // All four sizes change together, so the next frame sees no difference to ease and the view
    // jumps back.
    cameraSize_ = Zoom = CorentZoomerSize = SmoothZoomer = kDefaultSize;
    if (Camera* cam = camera_.get()) cam->orthographicSize = cameraSize_;
    if (ShowFinalNameFrame != 0) {
        setPauseButtonHidden(false);
        // Lowered along with the stage, or the next physics step would start the title again from
        // stage 0.
        ShowFinalName = false;
        ShowFinalNameFrame = 0;
        hideEnding();
    }
}

} // namespace Kestrune_456
