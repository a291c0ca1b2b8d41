/*
 * Moves a lever handle while Switch_On is set, then runs a delay that ends in dropping a platform
 * and starting a mover. FixedUpdateMe() is the state machine: a full pull starts the action timer,
 * the timer sets Action, and Action fires the linked objects once. When brockHand is set, crush()
 * runs beside this, takes over the boy kept by SensorEntered() and starts a second timer that
 * freezes the handle and crusher. The one-shot flags hold until ResetValue(), which uses some of
 * them to know what to undo.
 */
#include "mechanisms/ClimbWallSwitch.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RIP.h"
#include "hazards/RefreshScript.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/PlatformEffects.h"
#include "mechanisms/RotatDropPlatform.h"
#include "mechanisms/SingleMove.h"
#include "player/RayCastsClimb.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

using FX = PlatformEffects;
using kestrune::engine::Vector2;

void ClimbWallSwitch::onStart() { firstEnable(); }

// The result says whether the lever handle was found; without it stepping and resetting do
// nothing. The rest positions are captured only on the first call, before anything here has moved
// the handle or the crusher.
bool ClimbWallSwitch::firstEnable() {
    if (ready_) return static_cast<bool>(GearObject);
    ready_ = true;
    Sound = FX::hubOf(*this);
    refreshScript_ = gameObject().getComponent<RefreshScript>();
    GearObject = FX::childOf(*this, "ClimbWallSwitch", &transform(), 0, "lever handle");
    if (GearObject) oldPosition = FX::flat(GearObject->position());
    if (HandBrocker) oldHandBroker = FX::flat(HandBrocker->position());
    if (FlashBlood) FlashBlood->setEnabled(false);
    return static_cast<bool>(GearObject);
}

void ClimbWallSwitch::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) SensorEntered(other.gameObject());
}

void ClimbWallSwitch::SensorEntered(kestrune::engine::Object& sensor) {
    // Only the hand-crushing kind needs the boy, and the first one kept stays until a reset undoes
    // the takeover.
    if (!brockHand || Boy) return;
    kestrune::engine::Transform* p = sensor.transform().parent();
    kestrune::engine::Transform* boy = p ? p->parent() : nullptr;
    if (!boy) {
        kestrune::engine::Log::warningOnce("ClimbWallSwitch:no-climber:" + gameObject().name(),
                                           "ClimbWallSwitch on '" + gameObject().name() + "': the sensor '" +
                                               sensor.name() + "' has no grandparent (the boy); no climber kept");
        return;
    }
    Boy = &boy->gameObject();
}

// Used both ways: true takes the boy over, false gives him back, so each flag raised here is
// cleared by the same path. Climb is set only when turning on with a climber found, and is null
// otherwise.
void ClimbWallSwitch::takeOverBoy(bool on) {
    kestrune::engine::Object* boy = Boy.get();
    RayCastsClimb* climber = boy ? boy->getComponentInChildren<RayCastsClimb>() : nullptr;
    if (climber) climber->handBrockAnimation = on;
    else if (boy)
        kestrune::engine::Log::warningOnce("ClimbWallSwitch:no-climber-component:" + gameObject().name(),
                                           "ClimbWallSwitch on '" + gameObject().name() + "': the boy '" + boy->name() +
                                               "' has no RayCastsClimb; his hand animation is skipped");
    if (SingleMove* mover = singleMove_.get()) {
        mover->BoyAnimation = on;
        mover->Climb = on && climber ? &climber->gameObject() : nullptr;
    }
    if (Play_Boy* b = boy ? boy->getComponentInChildren<Play_Boy>() : nullptr) b->IK_Block = on;
}

void ClimbWallSwitch::crush(float dt, Camera_Zoom* hub) {
    if (HandBrocker) {
        // The crusher travels 0.28 down at 2 units per second, so it closes in about 0.14 s.
        const Vector2 target = oldHandBroker - Vector2(0.0f, 0.28f);
        const Vector2 p = Vector2::MoveTowards(FX::flat(HandBrocker->position()), target, 2.0f * dt);
        FX::place(HandBrocker.get(), p.x, p.y);
        // The closed crusher matches its target on later steps too; dropFrame limits the shake,
        // sounds and blood to the first.
        if (p == target && !dropFrame) {
            dropFrame = true;
            if (hub) {
                hub->clock = 0.5f;
                hub->Play(56);
                hub->Play(60);
                hub->Play(80);
            }
            if (FlashBlood) FlashBlood->setEnabled(true);
            kestrune::engine::Object* boy = Boy.get();
            RIP* rip = boy ? boy->getComponentInChildren<RIP>() : nullptr;
            if (!rip)
                if (AccessGetScript* access = AccessGetScript::Of(*this)) rip = access->RIP_.get();
            if (rip) rip->SprayHandCut = true;
            FX::dust(Particle_);
        }
    }
    // Outside the HandBrocker check, so the boy is taken over and the freeze timer starts on the
    // first crushing step, even with no crusher set.
    if (!accsessFrame) {
        accsessFrame = true;
        takeOverBoy(true);
        canselTimeBool = true;
    }
}

void ClimbWallSwitch::FixedUpdateMe() {
    if (!firstEnable()) return;
    const float dt = time().deltaTime();
    Camera_Zoom* hub = Sound.get();
    Vector2 handle = FX::flat(GearObject->position());
    // Freezing stops only the handle and crusher; the action timer further down keeps running.
    if (!refrashFrame) {
        if (Switch_On) {
            const Vector2 pulled = oldPosition - Vector2(0.1f, 0.0f);
            handle = Vector2::MoveTowards(handle, pulled, Speed * dt);
            // actionTimeBool stays set if Switch_On goes off again, so one full pull is enough to
            // finish the delay.
            if (handle == pulled) actionTimeBool = true;
            if (!soundFrame) {
                soundFrame = true;
                if (hub) hub->Play(172);
            }
            if (brockHand) crush(dt, hub);
        } else {
            handle = Vector2::MoveTowards(handle, oldPosition, Speed * dt);
        }
    }
    if (canselTimeBool) {
        canselTime += dt;
        if (canselTime > 2.0f) {
            canselTimeBool = false;
            refrashFrame = true; // frozen where it stands until the reset
        }
    }
    // Tested before the timer, so the platform and mover start one step after Action is set. With
    // TimeForMove 0.5 and 0.02 s steps that is about 25 steps of waiting, then one more.
    if (Action) {
        if (!oneFrme) {
            oneFrme = true;
            if (RotatDropPlatform* d = RotatDropPlatform_.get()) d->Drop = true;
            if (SingleMove* mover = singleMove_.get()) mover->Move = true;
        }
    } else if (actionTimeBool && TimeForMove != 0.0f) {
        actionTime += dt;
        if (actionTime >= TimeForMove) {
            actionTime = 0.0f;
            actionTimeBool = false;
            Action = true;
        }
    }
    FX::place(GearObject.get(), handle.x, handle.y);
}

void ClimbWallSwitch::ResetValue() {
    if (!firstEnable()) return;
    FX::place(GearObject.get(), oldPosition.x, oldPosition.y);
    Action = Switch_On = false;
    if (RefreshScript* r = refreshScript_.get()) r->ResetScript = false;
    actionTime = canselTime = 0.0f;
    actionTimeBool = canselTimeBool = dropFrame = soundFrame = false;
    FX::resetDust(Particle_);
    // oneFrme says the platform and mover were set off, so they are undone only in that case.
    if (oneFrme) {
        if (RotatDropPlatform* d = RotatDropPlatform_.get()) d->ResetValue();
        if (SingleMove* mover = singleMove_.get()) mover->Move = false;
        oneFrme = false;
    }
    if (brockHand) {
        FX::place(HandBrocker.get(), oldHandBroker.x, oldHandBroker.y);
        if (FlashBlood) FlashBlood->setEnabled(false);
    }
    // takeOverBoy(false) reads Boy, so Boy is cleared only afterwards.
    if (accsessFrame) {
        takeOverBoy(false);
        Boy = nullptr;
        accsessFrame = canselTimeBool = false;
    }
    refrashFrame = false;
}

KESTRUNE_COMPONENT(ClimbWallSwitch, t) {
    KESTRUNE_RESET_ORDER(ClimbWallSwitch);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, TimeForMove);
    KESTRUNE_FIELD(t, RotatDropPlatform_);
    KESTRUNE_FIELD(t, singleMove_);
    KESTRUNE_FIELD(t, brockHand);
    KESTRUNE_FIELD(t, HandBrocker);
    KESTRUNE_FIELD(t, FlashBlood);
    KESTRUNE_FIELD(t, Particle_);
    KESTRUNE_FIELD(t, Switch_On);
    KESTRUNE_STATE(t, actionTime);
    KESTRUNE_STATE(t, actionTimeBool);
    KESTRUNE_STATE(t, Action);
    KESTRUNE_STATE(t, refrashFrame);
    KESTRUNE_STATE(t, canselTime);
    t.method("FixedUpdateMe", &ClimbWallSwitch::FixedUpdateMe);
    t.method("ResetValue", &ClimbWallSwitch::ResetValue);
}

} // namespace Kestrune_456
