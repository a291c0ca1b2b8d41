/*
 * Carries a light along with a parent transform and, when asked to flash, runs it through a burst,
 * a dimming light and a fading sprite. SetParentPosition starts the carry, and onFrame then moves
 * the object and advances the phases, told apart by flash_, lightPower and colorChanger.
 * ResetValue restores the position, light and body kept by firstEnable, so both public methods
 * call firstEnable first.
 */
#include "mechanisms/ResetAndSetPosition.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PeerLink.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/LightSoundTrigger.h"
#include "frame/PendingPeers.h"
#include "hazards/ResetOrder.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void ResetAndSetPosition::onStart() { firstEnable(); }

void ResetAndSetPosition::firstEnable() {
    if (ready_) return;
    ready_ = true;
    sounds = Camera_Zoom::For(*this);
    if (Transform* c = transform().child(0)) childRender = c->gameObject().getComponent<SpriteRenderer>();
    DropLight = gameObject().getComponent<Light2D>();
    GetRigidbody2D_ = gameObject().getComponent<Rigidbody2D>();
    // Position and light values are taken before anything moves or dims the object; a later
    // capture would make ResetValue restore a used-up light.
    oldPosition = transform().position();
    if (auto* l = DropLight.get()) {
        myLight_Intensity = l->intensity;
        myLight_Outer = l->outerRadius;
    }
    if (auto* s = childRender.get()) color = s->color;
}

void ResetAndSetPosition::setLight(float intensity, float outer) {
    if (auto* l = DropLight.get()) {
        l->intensity = intensity;
        l->outerRadius = outer;
    }
}

void ResetAndSetPosition::setTorchOff(bool off) {
    AccessGetScript* access = AccessGetScript::Of(*this);
    Play_Boy* boy = access ? access->BOY.get() : nullptr;
    if (boy) PeerLink::setField(&boy->gameObject(), PendingPeers::Light_Off_of_TorchFlipHandIK, off);
}

void ResetAndSetPosition::SetParentPosition(Transform* parent, bool flash) {
    firstEnable();
    // Only the first call of a carry starts it; later ones just change the parent and the flash
    // request. The end of the fade lowers move but not moveFrame, so a spent light cannot start
    // again before ResetValue.
    if (!moveFrame) {
        move = true;
        moveFrame = true;
        if (auto* b = GetRigidbody2D_.get()) b->setBodyType(RigidbodyType2D::Kinematic);
    }
    followParent = parent;
    flash_ = flash;
}

void ResetAndSetPosition::onFrame() {
    if (!move) return;
    const float dt = time().deltaTime();
    // With no parent left the object stays where it is, but the flash and fade still run.
    if (Transform* p = followParent.get()) transform().setPosition(p->position());
    if (flash_) {
        if (!FlashObject.empty())
            if (Object* f = world().instantiate(FlashObject.name, &transform())) f->transform().setLocalPosition({});
        flash_ = false;
        setTorchOff(false);
        if (auto* hub = sounds.get()) {
            hub->clock = 1.0f;
            hub->Play(123);
        }
        setLight(10.0f, 10.0f);
        // A value above 0 sends the following frames into the dimming branch: at 1.5 per second,
        // 10 lasts about 6.7 s.
        lightPower = 10.0f;
        colorChanger = false;
    } else if (lightPower > 0.0f) {
        // Opens the sprite fade that follows the dimming. A light that is carried without a flash
        // has colorChanger down and lightPower 0, so it only follows.
        colorChanger = true;
        lightPower -= 1.5f * dt;
        if (lightPower < 0.0f) lightPower = 0.0f;
        setLight(lightPower, lightPower);
    } else if (colorChanger && color.a != 0.0f) {
        // Alpha falls by 1 per second, so a full sprite is gone after one second; reaching 0 also
        // ends the following.
        color.a -= dt;
        if (color.a <= 0.0f) {
            color.a = 0.0f;
            move = false;
        }
        if (auto* s = childRender.get()) s->color = color;
    }
}

void ResetAndSetPosition::ResetValue() {
    firstEnable();
    setLight(myLight_Intensity, myLight_Outer);
    if (auto* b = GetRigidbody2D_.get()) {
        // SetParentPosition makes the body kinematic too, so after a reset it rests without
        // falling.
        b->setBodyType(RigidbodyType2D::Kinematic);
        b->setVelocity({});
    }
    transform().setPosition(oldPosition);
    move = colorChanger = moveFrame = false;
    if (Object* clip = AnimationClipNumber_.get()) PeerLink::call(clip, PendingPeers::ResetValue_of_AnimationClipNumber);
    AccessGetScript* access = AccessGetScript::Of(*this);
    Play_Boy* boy = access ? access->BOY.get() : nullptr;
    // With the default of 33, a boy at x = 20 has his torch put out and one at x = 40 keeps it as
    // it is.
    if (boy && boy->transform().position().x < TorchOffLeftOfX) setTorchOff(true);
    color.a = 1.0f;
    if (auto* s = childRender.get()) s->color = color;
    // Ends a dimming cut short by the reset; left above 0 it would go on in the next carry.
    lightPower = 0.0f;
    if (auto* l = lightSound_1.get()) l->frame = true;
    if (auto* l = lightSound_2.get()) l->frame = true;
}

KESTRUNE_COMPONENT(ResetAndSetPosition, t) {
    KESTRUNE_RESET_ORDER(ResetAndSetPosition);
    KESTRUNE_FIELD(t, FlashObject);
    KESTRUNE_FIELD(t, AnimationClipNumber_);
    KESTRUNE_FIELD(t, lightSound_1);
    KESTRUNE_FIELD(t, lightSound_2);
    KESTRUNE_FIELD(t, TorchOffLeftOfX);
    KESTRUNE_STATE(t, oldPosition);
    KESTRUNE_STATE(t, move);
    KESTRUNE_STATE(t, flash_);
    KESTRUNE_STATE(t, lightPower);
    KESTRUNE_STATE(t, colorChanger);
    KESTRUNE_STATE(t, moveFrame);
    KESTRUNE_STATE(t, color);
}

} // namespace Kestrune_456
