/*
 * Takes a lever-driven drum through its run, one stage after another. While the lever is on,
 * onAfterFrame switches the effects on once, speeds the drum up after a short wait and hands the
 * speed to Rotater, which brings in the dust, the big gear and the elevator as the speed passes 20
 * and then 40 degrees per second. Flags such as UpdateStart, dust, doorSwitch and elevetor keep a
 * stage from starting twice, and a reset lowers them again, UpdateStart by a delayed sequence.
 * firstEnable stores the poses that Restart puts back, so it has to run first.
 */
#include "mechanisms/RoolerEngin.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "hazards/RefreshScript.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/PathFounding.h"
#include "mechanisms/SetPositionRotation.h"
#include "mechanisms/TriggerForRoller.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

namespace {
Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
// Gives null both for an empty reference and for an object without the component, so callers test
// a single result.
TriggerForRoller* bucketOf(const Ref<Transform>& t) { return t ? t->gameObject().getComponent<TriggerForRoller>() : nullptr; }
} // namespace

void RoolerEngin::onStart() { firstEnable(); }

// Called from onStart, onAfterFrame and Restart; ready_ lets the first call do the work. A second
// capture in the middle of a run would store the moved gear and the turned drum as the start pose.
void RoolerEngin::firstEnable() {
    if (ready_) return;
    ready_ = true;
    Sounds = Camera_Zoom::For(*this);
    RefreshScript_ = gameObject().getComponent<RefreshScript>();
    if (auto* haze = BigDust.get()) {
        haze->gameObject().setActive(true);
        // The colour is kept in a copy whose alpha alone changes afterwards, so the tint set in
        // the scene survives the fades and resets.
        bigDustColor = haze->color;
    }
    if (Transform* g = bigGearOb.get()) {
        gearStartPosition = flat(g->localPosition());
        OldBigGearRotat = g->localRotation();
    }
    OldThisRotat = transform().localRotation();
    if (auto* p = _PathFounding.get()) p->OnEleveator = false;
    target = 360.0f;
    valueThuth = 45.0f;
    wait = 1.5f;
    switchChanger = false;
    if (auto* g = _BigWheelGear.get()) g->Gear_List = Gear_Mathurd::Autometic;
    timeFroElevetor = 5.0f;
    elevetor = false;
    startLockId_ = startSequence(lockLater());
    if (Camera_Zoom* hub = Sounds.get()) hub->RoolerVolumrOb = SoundPoint;
    // Bucket i carries emitter i, so the two lists must be equally long. With 4 buckets and 3
    // emitters no emitter is switched on, while the buckets themselves still get their start
    // order.
    bucketsUsable_ = RolerBucets.size() == Variants.size();
    if (!bucketsUsable_)
        Log::warning("RoolerEngin on '" + gameObject().name() + "': " + std::to_string(RolerBucets.size()) +
                     " buckets but " + std::to_string(Variants.size()) +
                     " emitters in Variants; the bucket emitters stay off");
}

// Locks the lever two seconds after start-up. Setting the id back to 0 tells Restart that there is
// nothing left to stop.
Sequence RoolerEngin::lockLater() {
    co_await WaitForSeconds{2.0};
    if (auto* s = EnableSwitck.get()) s->nunOparetor = true;
    startLockId_ = 0;
}

// Holds the start block of onAfterFrame back for three seconds after a reset. If the lever goes on
// again sooner while UpdateStart is still true from the last run, the drum may turn but its
// effects wait for this.
Sequence RoolerEngin::restartEffectsLater() {
    co_await WaitForSeconds{3.0};
    UpdateStart = false;
    updateStartId_ = 0;
}

// Switching on makes the objects active without playing them: two systems are played by
// onAfterFrame, the other three by Rotater once the drum is fast enough. Switching off stops and
// clears first, so no old particles are left for the next run.
void RoolerEngin::dustSystems(bool on) {
    for (auto* p : {dustParticle1.get(), dustParticle2.get(), DropDust.get(), SlidDust.get(), ElevatorDust.get()}) {
        if (!p) continue;
        if (on) {
            p->gameObject().setActive(true);
        } else {
            p->stop();
            p->clear();
            p->gameObject().setActive(false);
        }
    }
}

void RoolerEngin::onAfterFrame() {
    firstEnable();
    Gear_And_Switch* lever = _gear.get();
    if (lever && lever->ON_OFF) {
        const float dt = time().deltaTime();
        Camera_Zoom* hub = Sounds.get();
        // Done once per run. The emitter objects are made active before play is called on the dust
        // systems.
        if (!UpdateStart) {
            if (bucketsUsable_)
                for (auto& v : Variants)
                    if (Object* o = v.get()) o->setActive(true);
            dustSystems(true);
            if (auto* p = dustParticle1.get()) p->play();
            if (auto* p = dustParticle2.get()) p->play();
            for (auto& b : RolerBucets)
                if (TriggerForRoller* r = bucketOf(b)) r->parentOrder = true;
            if (hub) hub->Rooler = hub->DustVolume = true;
            if (auto* haze = BigDust.get()) haze->gameObject().setActive(true);
            UpdateStart = true;
        }
        wait -= dt;
        // Speed runs downwards from 0 and is therefore compared by size. It stops changing at the
        // first value of 40 or more in size, which may lie slightly past -40 because a whole
        // frame's step is added.
        if (wait <= 0.0f && std::fabs(diarwction) < 40.0f) diarwction -= dt * StartSpeed;
        // At 0.03 per second the haze needs about 6.7 seconds from clear to its limit of 0.2.
        if (bigDustColor.a < 0.2f) {
            bigDustColor.a += 0.03f * dt;
            if (auto* haze = BigDust.get()) haze->color = bigDustColor;
        }
        Rotater(diarwction, dt);
        // Placed after Rotater, so the emitters take the bucket positions that follow this frame's
        // turn of the drum.
        if (bucketsUsable_)
            for (std::size_t i = 0; i < Variants.size(); ++i)
                if (Object* v = Variants[i].get())
                    if (Transform* b = RolerBucets[i].get()) v->transform().setPosition(b->position());
    }
    // Outside the lever test, so a reset also works while the machine is off. The flag is lowered
    // before Restart, so one request gives one reset.
    if (RefreshScript* refresh = RefreshScript_.get(); refresh && refresh->ResetScript) {
        refresh->ResetScript = false;
        Restart();
    }
}

void RoolerEngin::Rotater(float speed, float dt) {
    // This is the angle before the turn below, brought into 0 to 360; the notch test at the end of
    // the method uses the same value.
    float a = Mathf::Repeat(transform().localEulerAngles().z, 360.0f);
    transform().setLocalEulerAngles({0.0f, 0.0f, a + speed * dt});
    Camera_Zoom* hub = Sounds.get();
    if (std::fabs(speed) >= 40.0f && gearOn) {
        if (Transform* g = bigGearOb.get()) {
            const Vector2 here = flat(g->localPosition());
            const float d = Vector2::Distance(here, setPosition);
            if (d <= 1.0f) {
                const float z = g->localEulerAngles().z;
                g->setLocalEulerAngles({0.0f, 0.0f, z + bigGearRotat * speed * dt});
            }
            // The exact comparison relies on MoveTowards giving the end point itself once the step
            // covers the rest of the way. The flag keeps the hit sound from repeating while the
            // gear stays there, and the lever is unlocked at this moment.
            if (d == 0.0f && !gearHitSoundFrame) {
                if (hub) {
                    hub->Play(190);
                    hub->Stop(191);
                    hub->Stop(207);
                    hub->RoolerGear = true;
                    hub->clock = 0.7f;
                }
                if (auto* s = EnableSwitck.get()) s->nunOparetor = false;
                gearHitSoundFrame = true;
            }
            // startP is the slide speed and grows by one unit per second each second, so the gear
            // starts gently: after two seconds it moves at about 2 units per second and has
            // covered about 2 units.
            const Vector2 p = Vector2::MoveTowards(here, setPosition, startP * dt);
            g->setLocalPosition({p.x, p.y, g->localPosition().z});
            startP += dt;
        }
        // The five seconds count only in frames where the gear is on and the drum is at 40 or
        // faster. elevetor makes the release of the path happen once.
        if (timeFroElevetor >= 0.0f) timeFroElevetor -= dt;
        if (timeFroElevetor <= 0.0f && !elevetor) {
            if (auto* p = _PathFounding.get()) p->OnEleveator = true;
            elevetor = true;
        }
        if (!doorSwitch) {
            if (hub) {
                hub->Play(191);
                hub->Play(207);
            }
            doorSwitch = true;
        }
    }
    if (std::fabs(speed) >= 20.0f && !dust) {
        for (auto* p : {DropDust.get(), SlidDust.get(), ElevatorDust.get()})
            if (p) p->play();
        dust = true;
    }
    // Marks a notch every 45 degrees as the angle falls. An angle of 350 sets target to 305, and
    // nothing more happens until the angle is below 305. An angle of 30 gives -15, so target
    // becomes 390 and the test passes every frame until the angle has wrapped and a new notch is
    // set near 315.
    if (a > 0.0f && a < target) {
        target = a - valueThuth;
        Gear_And_Switch* big = _BigWheelGear.get();
        if (big) big->Gear_List = Gear_Mathurd::Left_Start_Alwais;
        if (target < 0.0f) target = a + 360.0f;
        const bool on = big && big->ON_OFF;
        // True in the last stretch before the wrap, where the test above passes every frame.
        // retonw lets the gear switch on there in the first such frame only; if the second lever
        // goes on later in the stretch, the gear waits for the next notch.
        if (target >= 360.0f - valueThuth && a <= valueThuth) {
            if (on && !retonw && !gearOn) gearOn = true;
            retonw = true;
        } else {
            if (on && !gearOn) gearOn = true;
            retonw = false;
        }
    }
}

// Puts the machine back as firstEnable found it, apart from the drum speed, which becomes 0
// whatever the scene gave. It may be called in any stage, since references are tested and both
// pending sequences are dealt with.
void RoolerEngin::Restart() {
    firstEnable();
    if (auto* haze = BigDust.get()) {
        bigDustColor.a = 0.0f;
        haze->color = bigDustColor;
        haze->gameObject().setActive(false);
    }
    if (Camera_Zoom* hub = Sounds.get()) {
        hub->RoolerGear = hub->Rooler = hub->DustVolume = false;
        for (int n : {190, 191, 207}) hub->Stop(n);
    }
    if (auto* p = _PathFounding.get()) p->ResetSript();
    target = 360.0f;
    valueThuth = 45.0f;
    wait = 1.5f;
    switchChanger = false;
    timeFroElevetor = 5.0f;
    elevetor = false;
    if (Transform* g = bigGearOb.get())
        g->setLocalPosition({gearStartPosition.x, gearStartPosition.y, g->localPosition().z});
    startP = 0.0f;
    dust = doorSwitch = false;
    // The start-up lock, if still waiting, would lock the lever again after this reset's own lock.
    if (startLockId_ != 0) stopSequence(startLockId_);
    startLockId_ = 0;
    if (auto* s = EnableSwitck.get()) s->nunOparetor = true;
    for (auto* g : {_gear.get(), _BigWheelGear.get(), GeatSwitch.get()})
        if (g) g->ResetValue();
    if (auto* r = resetPosition.get()) r->ResetTransform();
    diarwction = 0.0f;
    // Comes after ResetValue, so this mode stands whatever the lever's own reset leaves behind.
    if (auto* g = _BigWheelGear.get()) g->Gear_List = Gear_Mathurd::Autometic;
    // A second reset within three seconds drops the old wait and starts a full one, so the earlier
    // sequence can't lower UpdateStart too soon.
    if (updateStartId_ != 0) stopSequence(updateStartId_);
    updateStartId_ = startSequence(restartEffectsLater());
    gearOn = gearHitSoundFrame = false;
    transform().setLocalRotation(OldThisRotat);
    if (Transform* g = bigGearOb.get()) g->setLocalRotation(OldBigGearRotat);
    dustSystems(false);
    for (std::size_t i = 0; i < Variants.size(); ++i) {
        Object* v = Variants[i].get();
        if (!v) continue;
        if (auto* p = v->getComponent<ParticleSystem>()) {
            p->stop();
            p->clear();
        }
        // This loop also runs when the two lists differ in length, hence the bound on the bucket
        // index.
        if (i < RolerBucets.size())
            if (TriggerForRoller* r = bucketOf(RolerBucets[i])) r->reset = true;
        v->setActive(false);
    }
}

// The STATE entries are values the code writes while it runs. RefreshScript_ and Sounds are not
// listed; firstEnable looks them up.
KESTRUNE_COMPONENT(RoolerEngin, t) {
    KESTRUNE_RESET_ORDER(RoolerEngin);
    t.base<GEAR_TYPE>();
    KESTRUNE_FIELD(t, _gear);
    KESTRUNE_FIELD(t, _BigWheelGear);
    KESTRUNE_FIELD(t, EnableSwitck);
    KESTRUNE_FIELD(t, GeatSwitch);
    KESTRUNE_FIELD(t, resetPosition);
    KESTRUNE_FIELD(t, _PathFounding);
    KESTRUNE_FIELD(t, dustParticle1);
    KESTRUNE_FIELD(t, dustParticle2);
    KESTRUNE_FIELD(t, DropDust);
    KESTRUNE_FIELD(t, SlidDust);
    KESTRUNE_FIELD(t, ElevatorDust);
    KESTRUNE_FIELD(t, BigDust);
    KESTRUNE_FIELD(t, diarwction);
    KESTRUNE_FIELD(t, StartSpeed);
    KESTRUNE_FIELD(t, RolerBucets);
    KESTRUNE_FIELD(t, Variants);
    KESTRUNE_FIELD(t, bigGearOb);
    KESTRUNE_FIELD(t, bigGearRotat);
    KESTRUNE_FIELD(t, setPosition);
    KESTRUNE_FIELD(t, SoundPoint);
    KESTRUNE_STATE(t, wait);
    KESTRUNE_STATE(t, target);
    KESTRUNE_STATE(t, valueThuth);
    KESTRUNE_STATE(t, retonw);
    KESTRUNE_STATE(t, gearStartPosition);
    KESTRUNE_STATE(t, startP);
    KESTRUNE_STATE(t, gearOn);
    KESTRUNE_STATE(t, gearHitSoundFrame);
    KESTRUNE_STATE(t, timeFroElevetor);
    KESTRUNE_STATE(t, elevetor);
    KESTRUNE_STATE(t, UpdateStart);
    KESTRUNE_STATE(t, dust);
    KESTRUNE_STATE(t, doorSwitch);
    KESTRUNE_STATE(t, bigDustColor);
}

} // namespace Kestrune_456
