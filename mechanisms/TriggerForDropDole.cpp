/*
 * Tilts a slab according to the drop flag: set, it tips toward SetDropValue at growing speed;
 * cleared, it swings back to level at a steady one. onPhysicsStep runs one motion or the other,
 * and reset records which of them has had its start-up work. Sounds, shake and dust go through a
 * Camera_Zoom hub, while the sprites share one alpha that fades during the fall and returns near
 * the end of the swing. ResetValue makes the slab level at once, called directly or through a
 * RefreshScript flag polled at the end of each step.
 */
#include "mechanisms/TriggerForDropDole.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "hazards/RefreshScript.h"

namespace Kestrune_456 {

void TriggerForDropDole::onStart() { firstEnable(); }

void TriggerForDropDole::firstEnable() {
    if (ready_) return;
    ready_ = true;
    renderAdd = !renderer_.empty();
    if (!refreshScript_) refreshScript_ = gameObject().getComponent<RefreshScript>();
    // The hub from AccessGetScript is preferred; the world is searched only when that gives none.
    if (AccessGetScript* access = AccessGetScript::Of(*this)) shakingCamera = access->Camera_;
    if (!shakingCamera) shakingCamera = world().findFirst<Camera_Zoom>();
    // A slab that starts down is placed at full tilt with invisible sprites. The falling branch
    // needs a tilt below SetDropValue, so no fall sound, shake or dust is played for it.
    if (drop) {
        smoothDrop = SetDropValue;
        renderFloat = 0.0f;
        // A slab that starts down swings back like one that fell: without this its swing has no speed.
        reset = true;
    } else {
        smoothDrop = 0.0f;
        renderFloat = 1.0f;
    }
    setTilt();
    paint();
    showSunLight(false);
}

// smoothDrop is kept positive and negated here, so the comparisons elsewhere can run from 0
// upward.
void TriggerForDropDole::setTilt() { transform().setLocalEulerAngles({0, 0, -smoothDrop}); }

void TriggerForDropDole::paint() {
    renderVector = {1, 1, 1, renderFloat};
    for (auto& sprite : renderer_)
        if (auto* s = sprite.get()) s->color = renderVector;
}

void TriggerForDropDole::showSunLight(bool on) {
    if (auto* light = SunLightViwe.get()) light->setActive(on);
}

void TriggerForDropDole::RenderShadow(bool set) {
    // DropSpeed is alpha per second: at 1 a full fade takes one second, at 2 half a second.
    const float step = DropSpeed * time().deltaTime();
    renderFloat = kestrune::engine::Mathf::Clamp01(set ? renderFloat - step : renderFloat + step);
    paint();
}

void TriggerForDropDole::onPhysicsStep() {
    firstEnable();
    const float dt = time().deltaTime();
    Camera_Zoom* hub = shakingCamera.get();
    if (drop && smoothDrop < SetDropValue) {
        // reset is false until a fall begins, so the sound and the light are started only on its
        // first step. It stays true to tell the swing back that it has yet to start.
        if (!reset) {
            gravity = 0.0f;
            reset = true;
            if (hub) hub->Play(36);
            showSunLight(true);
        }
        // Here gravity is degrees per step. With a 0.02 s step it grows by 0.014 each time, so the
        // tilt goes 0.014, 0.042, 0.084.
        gravity += 0.7f * dt;
        smoothDrop += gravity;
        setTilt();
        if (renderAdd) {
            randerBool = false;
            RenderShadow(true);
        }
        // The step that carries the tilt past SetDropValue is the last to enter this branch, so
        // the landing effects run once. The small overshoot is kept.
        if (smoothDrop > SetDropValue) {
            if (hub) {
                hub->clock = CameraShakeValue;
                hub->DelyStop(36, 0.3f);
                hub->Play(world().random().Range(0, 2) == 0 ? 37 : 38);
                if (BigDust) hub->BigDust = true;
            }
            if (auto* p = particle_1.get()) p->play();
            if (auto* p = particle_2.get()) p->play();
        }
    } else if (!drop && smoothDrop > 0.0f) {
        // From here gravity is a constant speed in degrees per second, scaled by dt below: at 2 a
        // swing from 90 takes about 45 s.
        if (reset) {
            reset = false;
            gravity = 2.0f;
            if (hub) hub->Play(40);
        }
        smoothDrop -= gravity * dt;
        setTilt();
        // The sprites start to return once the tilt is down to OnShadow; with the default 0 that
        // is on arrival.
        if (smoothDrop <= OnShadow && renderAdd) randerBool = true;
        if (hub) hub->GearLoop = true;
        sountTime += dt;
        // The gear sounds alternate: 40 at the start of the swing, 39 on the one step where the
        // timer crosses 2 s, and 40 again past 4 s, when the timer restarts.
        if (sountTime > 4.0f) {
            if (hub) hub->Play(40);
            sountTime = 0.0f;
        } else if (sountTime > 2.0f && sountTime - dt <= 2.0f) {
            if (hub) hub->Play(39);
        }
        // Level counts as arrived: a swing that ends exactly on 0 would otherwise never stop its gear loop.
        if (smoothDrop <= 0.0f) {
            gravity = 0.0f;
            if (hub) {
                hub->Stop(40);
                hub->Stop(39);
                hub->Play(41);
                hub->GearLoop = false;
            }
            showSunLight(false);
        }
    }
    // Kept outside both motions so that the fade-in can go on after the slab is level.
    if (randerBool) RenderShadow(false);
    if (RefreshScript* refresh = refreshScript_.get(); refresh && refresh->ResetScript) ResetValue();
}

void TriggerForDropDole::ResetValue() {
    // Setup has to come first, because the hub and the RefreshScript used below may not have been
    // looked up yet.
    firstEnable();
    if (RefreshScript* refresh = refreshScript_.get()) refresh->ResetScript = false;
    // With drop false and the tilt at 0 neither motion runs on the next step, so a reset plays no
    // gear sound.
    drop = false;
    smoothDrop = 0.0f;
    setTilt();
    gravity = 0.0f;
    reset = false;
    sountTime = 0.0f;
    renderFloat = 1.0f;
    paint();
    if (BigDust)
        if (Camera_Zoom* hub = shakingCamera.get()) hub->DustReset();
    for (auto* p : {particle_1.get(), particle_2.get()})
        if (p) {
            p->stop();
            p->clear();
        }
    showSunLight(false);
}

KESTRUNE_COMPONENT(TriggerForDropDole, t) {
    KESTRUNE_FIELD(t, drop);
    KESTRUNE_FIELD(t, renderer_);
    KESTRUNE_FIELD(t, SunLightViwe);
    KESTRUNE_FIELD(t, smoothDrop);
    KESTRUNE_FIELD(t, SetDropValue);
    KESTRUNE_FIELD(t, DropSpeed);
    KESTRUNE_FIELD(t, OnShadow);
    KESTRUNE_FIELD(t, CameraShakeValue);
    KESTRUNE_FIELD(t, gravity);
    KESTRUNE_FIELD(t, particle_1);
    KESTRUNE_FIELD(t, particle_2);
    KESTRUNE_FIELD(t, BigDust);
    KESTRUNE_FIELD(t, reset);
    KESTRUNE_FIELD(t, renderAdd);
    KESTRUNE_FIELD(t, randerBool);
    KESTRUNE_FIELD(t, renderVector);
    KESTRUNE_FIELD(t, renderFloat);
    KESTRUNE_FIELD(t, sountTime);
    KESTRUNE_FIELD(t, refreshScript_);
    t.method("ResetValue", &TriggerForDropDole::ResetValue);
}

} // namespace Kestrune_456
