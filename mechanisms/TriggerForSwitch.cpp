/*
 * firstEnable makes the plate and records its rest pose, the trigger callbacks only set flags, and
 * onPhysicsStep does the rest. A step first runs down the press delay, then plays the drop sounds,
 * eases the plate towards its goal, runs the action for a fresh press and at the end answers a
 * reset request. The action goes through the AcssesOtherScript on the same object.
 */
#include "mechanisms/TriggerForSwitch.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/AcssesOtherScript.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Mathf;

void TriggerForSwitch::onEnable() { firstEnable(); }
void TriggerForSwitch::onStart() { firstEnable(); }

void TriggerForSwitch::firstEnable() {
    // An empty CreateObject does not use up the single set-up, so a later call can still make the
    // plate if a name has been given by then.
    if (created_ || CreateObject.empty()) return;
    created_ = true;
    refreshScript = gameObject().getComponent<RefreshScript>();
    // The box must be a trigger for loads to arrive through onTriggerEnter and onTriggerExit.
    if (auto* box = gameObject().getComponent<kestrune::engine::BoxCollider2D>()) box->setTrigger(true);
    kestrune::engine::Object* plate = world().instantiate(CreateObject.name, &transform());
    if (!plate) {
        Log::warning("TriggerForSwitch on '" + gameObject().name() + "': CreateObject '" + CreateObject.name +
                     "' could not be made; the switch does nothing");
        return;
    }
    switcheEnable = true;
    plate->transform().setLocalPosition({0, 0, 0});
    createTransform = &plate->transform();
    // Zero matches the local position just given to the plate, so the easing starts without a
    // jump.
    oldPosition = mover = 0.0f;
    lateTimeTrigger = Setting.TimeForLateTrigger;
    if (turning()) {
        plate->transform().setLocalEulerAngles({0, 0, Setting.StartRotation});
        arounder = oldRotation = Setting.StartRotation;
    }
    AcssesOther = gameObject().getComponent<AcssesOtherScript>();
    if (AccessGetScript* access = AccessGetScript::Of(*this)) Sounds = access->Camera_;
    if (!Sounds) Sounds = world().findFirst<Camera_Zoom>();
}

void TriggerForSwitch::onTriggerEnter(kestrune::engine::Collider2D& other) {
    const auto& o = other.gameObject();
    if (!o.compareTag(triggeringName) && !(Dubble && o.compareTag("BoxObject"))) return;
    trigger = true;
    // Raised on each accepted entry, so stepping on again repeats the action. triggerFrame is not
    // touched here, so the drop sounds play once until a reset.
    oneFrameScript = true;
    if (Camera_Zoom* hub = Sounds.get()) hub->Play(266);
}

void TriggerForSwitch::onTriggerExit(kestrune::engine::Collider2D& other) {
    // With NotHoldForTime set, the plate stays down after its load has left, until the reset.
    if (!other.gameObject().compareTag(triggeringName) || Setting.NotHoldForTime) return;
    trigger = false;
    lateTimeTrigger = Setting.TimeForLateTrigger;
}

void TriggerForSwitch::onPhysicsStep() {
    if (!switcheEnable) return;
    const float dt = time().deltaTime();
    // A press waits out its delay before anything else happens, the reset poll included.
    if (trigger && lateTimeTrigger > 0.0f) {
        // The step that takes the delay to zero or below still returns, so the press acts on the
        // step after it. A delay of 0.5 with steps of 0.02 holds it for about 25 steps.
        lateTimeTrigger -= dt;
        return;
    }
    Camera_Zoom* hub = Sounds.get();
    if (trigger && !triggerFrame) {
        triggerFrame = true;
        if (hub && LittleDropSound) hub->Play(68);
        if (hub && BigDropSound) {
            hub->Play(178);
            hub->Play(188);
            hub->Play(194);
        }
    }
    // The plate covers this share of the remaining gap in each step. Speed 5 and a step of 0.02
    // give 0.1, so with a goal of -1 mover goes 0, -0.1, -0.19 and so on. The upper clamp keeps a
    // high speed or a long step from overshooting the goal.
    const float ease = Mathf::Clamp(Speed * dt, 0.0f, 1.0f);
    if (kestrune::engine::Transform* plate = createTransform.get()) {
        if (turning()) {
            const float goal = trigger ? Setting.SetRotation : oldRotation;
            arounder += (goal - arounder) * ease;
            plate->setLocalEulerAngles({0, 0, arounder});
        } else {
            const float goal = trigger ? Setting.setPosition : oldPosition;
            mover += (goal - mover) * ease;
            auto p = plate->localPosition();
            p.y = mover;
            plate->setLocalPosition(p);
        }
    }
    Doit = trigger;
    if (trigger && oneFrameScript) {
        runAction();
        // Cleared after the action, so a load that stays on the plate does not run it again in the
        // following steps.
        oneFrameScript = false;
        resetEnum = false;
    }
    RefreshScript* refresh = refreshScript.get();
    if (refresh && refresh->ResetScript) {
        // Only the eased values return to rest here; the plate itself is written by the easing on
        // the next step. A load still standing on it has to enter again to count as a press.
        oldPosition = mover = 0.0f;
        trigger = triggerFrame = gearFrame = false;
        lateTimeTrigger = Setting.TimeForLateTrigger;
        if (turning()) arounder = oldRotation = Setting.StartRotation;
        refresh->ResetScript = false;
    }
}

void TriggerForSwitch::runAction() {
    AcssesOtherScript* relay = AcssesOther.get();
    if (!relay) {
        Log::warningOnce("TriggerForSwitch.relay:" + gameObject().name(),
                         "TriggerForSwitch on '" + gameObject().name() +
                             "': no AcssesOtherScript on its object; please add one. The press does nothing");
        return;
    }
    switch (thisIsFor) {
    case forScript::ropes:
        relay->DisableRopeHoke(resetEnum);
        break;
    case forScript::moves:
        relay->MoveThingsAcsses(true);
        break;
    case forScript::moveAndRopeCut:
        relay->DisableRopeHoke(resetEnum);
        relay->MoveThingsAcsses(true);
        break;
    case forScript::operatingGearDoor:
        // Entries raise oneFrameScript again, so this second flag is what limits the crank to one
        // start between resets.
        if (!gearFrame) {
            gearFrame = true;
            relay->GearRotater();
        }
        break;
    }
}

KESTRUNE_COMPONENT(TriggerForSwitch, t) {
    KESTRUNE_FIELD(t, CreateObject);
    KESTRUNE_FIELD(t, Setting);
    KESTRUNE_FIELD(t, thisIsFor);
    KESTRUNE_FIELD(t, triggeringName);
    KESTRUNE_FIELD(t, Dubble);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, LittleDropSound);
    KESTRUNE_FIELD(t, BigDropSound);
    KESTRUNE_FIELD(t, switcheEnable);
    KESTRUNE_FIELD(t, trigger);
    KESTRUNE_FIELD(t, oneFrameScript);
    KESTRUNE_FIELD(t, triggerFrame);
    KESTRUNE_FIELD(t, gearFrame);
    KESTRUNE_FIELD(t, lateTimeTrigger);
    KESTRUNE_FIELD(t, mover);
    KESTRUNE_FIELD(t, oldPosition);
    KESTRUNE_FIELD(t, arounder);
    KESTRUNE_FIELD(t, oldRotation);
    KESTRUNE_FIELD(t, Doit);
    KESTRUNE_FIELD(t, resetEnum);
}

} // namespace Kestrune_456
