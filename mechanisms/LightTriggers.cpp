/*
 * Turns time spent under the beam into two heat values, first the plate's grey and then the glow's
 * alpha, and drops the bridge once the second is nearly full. The trigger callbacks only set or
 * clear trigger, and onFrame does the rest: heat or cool, then obey a reset, then paint.
 * ReadyToDestroy latches the drop, so heating stops until a reset clears it. The shared
 * Camera_Zoom gets the heat sound flags, and soundFrame remembers that this plate raised them.
 */
#include "mechanisms/LightTriggers.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "mechanisms/BridgeDistroyer.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

namespace {
// The alpha is zero because onFrame puts distroyTime there; only the three colour parts are used
// as they stand.
const Color kGlow{0.81f, 0.63f, 0.17f, 0.0f};
}

void LightTriggers::onStart() {
    Sounds = Camera_Zoom::For(*this);
    renderer_ = gameObject().getComponent<SpriteRenderer>();
    if (Transform* glow = transform().child(0)) forseLightSprit = glow->gameObject().getComponent<SpriteRenderer>();
    Transform* parent = transform().parent();
    Transform* grand = parent ? parent->parent() : nullptr;
    if (grand) bridgeDistroyer = grand->gameObject().getComponent<BridgeDistroyer>();
    if (!bridgeDistroyer)
        Log::warning("LightTriggers on '" + gameObject().name() +
                     "': no BridgeDistroyer on the plate's grandparent; the plate heats but drops no bridge");
    colorBlover = 0.2f;
    colors = Color(0.2f, 0.2f, 0.2f, 1.0f);
    forseLight = kGlow;
    paint();
}

void LightTriggers::onTriggerEnter(Collider2D& other) {
    if (other.gameObject().compareTag("Sun Light Reflect") && !trigger) trigger = true;
}

void LightTriggers::onTriggerExit(Collider2D& other) {
    if (other.gameObject().compareTag("Sun Light Reflect") && trigger) trigger = false;
}

void LightTriggers::paint() {
    if (auto* s = renderer_.get()) s->color = colors;
    if (auto* g = forseLightSprit.get()) g->color = forseLight;
}

void LightTriggers::lowerHeat() {
    if (Camera_Zoom* hub = Sounds.get()) {
        hub->MetalFeri = false;
        hub->heatVolume = 0.0f;
    }
}

void LightTriggers::onFrame() {
    const float dt = time().deltaTime();
    if (!trigger) {
        // The heat loop stops with the beam and comes back with it.
        if (soundFrame && !ReadyToDestroy) {
            // Clearing soundFrame lets the next touch of the beam raise MetalFeri again. After the
            // drop this is skipped, as lowerHeat has already cleared the flag.
            soundFrame = false;
            if (Camera_Zoom* hub = Sounds.get()) hub->MetalFeri = false;
        }
        // Clamped to 1 so that a long frame lands on the goal and never overshoots it.
        const float f = Mathf::Clamp01(Speed * dt);
        if (distroyTime > 0.1f)
            distroyTime += (0.0f - distroyTime) * f;
        else if (colorBlover > 0.2f)
            colorBlover += (0.2f - colorBlover) * f;
    } else if (!ReadyToDestroy) {
        if (!soundFrame) {
            soundFrame = true;
            if (Camera_Zoom* hub = Sounds.get()) hub->MetalFeri = true;
        }
        // Easing toward 1.1 rather than 0.8 keeps the grey from stalling just below the limit.
        // With Speed 1 it takes about 5.5 s to go from 0.2 to 0.8.
        if (colorBlover <= 0.8f) {
            colorBlover += (1.1f - colorBlover) * Mathf::Clamp01(Speed * 0.2f * dt);
        } else {
            distroyTime += (2.0f - distroyTime) * Mathf::Clamp01(Speed * dt);
            // The goal 2.0 lies above this limit, so it is reached: about 3 s from zero at Speed
            // 1. The glow looks full much sooner, since its alpha is clamped at 1.
            if (distroyTime > 1.9f) {
                ReadyToDestroy = true;
                if (auto* b = bridgeDistroyer.get()) b->Action = true;
                if (auto* d = dropDust_.get()) d->Play_Partical();
                lowerHeat();
                if (Camera_Zoom* hub = Sounds.get()) {
                    hub->Play(230);
                    hub->Play(194);
                }
            }
        }
    }
    if (reset) {
        soundFrame = false;
        // A plate that has not dropped its bridge keeps its heat and its trigger through a reset.
        if (ReadyToDestroy) {
            trigger = false;
            lowerHeat();
            ReadyToDestroy = false;
            colorBlover = 0.2f;
            distroyTime = 0.0f;
            if (auto* d = dropDust_.get()) d->ResetPrefab();
        }
        reset = false;
    }
    colors = Color(colorBlover, colorBlover, colorBlover, 1.0f);
    forseLight = Color(kGlow.r, kGlow.g, kGlow.b, Mathf::Clamp01(distroyTime));
    paint();
}

KESTRUNE_COMPONENT(LightTriggers, t) {
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, dropDust_);
    KESTRUNE_STATE(t, trigger);
    KESTRUNE_STATE(t, ReadyToDestroy);
    KESTRUNE_STATE(t, reset);
    KESTRUNE_STATE(t, colorBlover);
    KESTRUNE_STATE(t, distroyTime);
    KESTRUNE_STATE(t, soundFrame);
}

} // namespace Kestrune_456
