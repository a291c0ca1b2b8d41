/*
 * Kills a player that touches the object until sand has stopped it, and plays hit and rolling
 * sounds. The contact callbacks only keep flags and play the hit; FixedUpdateSubMe, which has to
 * be called once per step, judges from a trailing point whether the object is rolling.
 * ResetPosition puts object and trailing point back together.
 */
#include "mechanisms/RIP_Trigger.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RIP.h"
#include "mechanisms/PlatformEffects.h"

namespace Kestrune_456 {

using FX = PlatformEffects;
using kestrune::engine::Vector2;

void RIP_Trigger::onCreate() {
    OldPosition = FX::flat(transform().position());
    followPosition = OldPosition;
}

void RIP_Trigger::onStart() { Sounds = FX::hubOf(*this); }

void RIP_Trigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    kestrune::engine::Object& o = other.gameObject();
    if (o.compareTag("Player") && !flash) {
        RIP* rip = o.getComponentInParent<RIP>();
        if (!rip)
            if (AccessGetScript* access = AccessGetScript::Of(*this)) rip = access->RIP_.get();
        if (rip && !rip->DEAD) rip->DeadBody = true;
    } else if (o.compareTag("Send")) {
        flash = true; // sand has stopped it: it no longer kills until its reset
        // The collision handlers below look for this same layer, so a stopped barrel counts as
        // drum for another one that touches it.
        gameObject().setLayer(23);
    }
}

void RIP_Trigger::onCollisionEnter(const kestrune::engine::Collision2D& collision) {
    // HitDrum stays up until the contact ends, which limits the hit sound to one per contact.
    if (collision.gameObject().layer() != 23 || HitDrum) return;
    HitDrum = true;
    if (Camera_Zoom* hub = Sounds.get()) hub->Play(SoundHit);
}

void RIP_Trigger::onCollisionExit(const kestrune::engine::Collision2D& collision) {
    if (collision.gameObject().layer() == 23) HitDrum = false;
}

void RIP_Trigger::FixedUpdateSubMe() {
    const Vector2 here = FX::flat(transform().position());
    const float d = Vector2::Distance(followPosition, here);
    // The trailing point closes 5 * dt of the gap, 10 % at 0.02 s. At a steady speed the gap
    // settles near speed / 5, so the 0.1 threshold below means about 0.5 units per second.
    // Component:: is needed because the time field hides the method.
    followPosition = Vector2::MoveTowards(followPosition, here, d * 5.0f * Component::time().deltaTime());
    Camera_Zoom* hub = Sounds.get();
    if (d > 0.1f && HitDrum) {
        if (!moveSound) {
            moveSound = true;
            if (hub) hub->Play(SoundIndexNext);
        }
        if (hub) hub->LoopSound(SoundIndex, SoundIndexNext, changer, 2.4f, time, false);
    } else if (moveSound) {
        if (hub) hub->LoopSound(SoundIndex, SoundIndexNext, changer, 0.0f, time, false);
        moveSound = false;
    }
}

void RIP_Trigger::ResetPosition() {
    flash = false;
    transform().setPosition({OldPosition.x, OldPosition.y, 0.0f});
    if (auto* body = gameObject().getComponent<kestrune::engine::Rigidbody2D>()) body->setVelocity({0, 0});
    // Without this the jump home would leave a large gap and could pass for rolling.
    followPosition = OldPosition;
}

KESTRUNE_COMPONENT(RIP_Trigger, t) {
    KESTRUNE_FIELD(t, SoundIndex);
    KESTRUNE_FIELD(t, SoundIndexNext);
    KESTRUNE_FIELD(t, SoundHit);
    KESTRUNE_STATE(t, flash);
    KESTRUNE_STATE(t, HitDrum);
    KESTRUNE_STATE(t, moveSound);
}

} // namespace Kestrune_456
