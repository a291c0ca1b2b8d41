/*
 * Runs one step of a pressable stone each time FotingValue is called: it settles whether the stone
 * counts as pressed, slides it toward its goal or its home, and passes the same on/off state to
 * the linked mechanisms. A reset request found on the linked hub is handled last, so it overrides
 * the slide of that step. Setup happens on the first call of whichever entry point comes first.
 */
#include "mechanisms/JustSwitch.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/MoveTarget.h"
#include "mechanisms/RotatByTrigger.h"
#include "mechanisms/ShadowObjectHidder.h"
#include "mechanisms/TriggerForName.h"

namespace Kestrune_456 {

using kestrune::engine::Vector2;

void JustSwitch::onStart() { firstEnable(); }

// ready_ makes this run once, so oldPosition is taken before the stone has moved and stays its
// home. References already set are kept; the empty ones are looked up here.
void JustSwitch::firstEnable() {
    if (ready_) return;
    ready_ = true;
    const auto p = transform().position();
    oldPosition = {p.x, p.y};
    if (!triggerFor) triggerFor = gameObject().getComponent<TriggerForName>();
    if (!triggerFor)
        kestrune::engine::Log::warning("JustSwitch on '" + gameObject().name() +
                                       "': no TriggerForName on its object; please add one. Nothing presses it");
    if (!RefreshScript_) RefreshScript_ = gameObject().getComponent<RefreshScript>();
    if (AccessGetScript* access = AccessGetScript::Of(*this)) sounds = access->Camera_;
    if (!sounds) sounds = world().findFirst<Camera_Zoom>();
    if (MoveTarget* mover = _moveTarget.get()) mover->ResetTriggerValue(true);
}

// Called on every step with the current state, not just on a change; unset links are skipped.
void JustSwitch::drive(bool on) {
    if (MoveTarget* mover = _moveTarget.get()) mover->MoveArrows(on);
    if (RotatByTrigger* stone = _rotatTrigger.get()) stone->TriggerAccses(on);
    if (ShadowObjectHidder* cover = shadow.get()) cover->ShadowHidder(on);
}

void JustSwitch::FotingValue() {
    firstEnable();
    // Qualified because the field time hides the inherited time() function.
    const float dt = kestrune::engine::Component::time().deltaTime();
    if (TriggerForName* zone = triggerFor.get()) {
        // With time 0 the stone mirrors the zone, without timer or sound. Otherwise a press holds
        // by itself, even if the zone empties. With time 2 and steps of 0.5, timer reaches 2.0
        // after four steps, which is not yet greater, then 2.5, and the sixth step releases.
        if (time == 0.0f) {
            trigger = zone->Hit;
        } else if (trigger) {
            if (timer > time)
                trigger = false;
            else
                timer += dt;
        } else if (zone->Hit) {
            // The presser is put back where it pressed, not at its start, by a respawn.
            if (kestrune::engine::Object* presser = zone->CollitionObject.get())
                if (RefreshScript* hub = presser->getComponent<RefreshScript>()) hub->setPosition = true;
            timer = 0.0f;
            trigger = true;
            // soundFrame mutes later presses until a pressed step finds refresh raised.
            if (!soundFrame) {
                soundFrame = true;
                if (Camera_Zoom* hub = sounds.get()) hub->Play(86);
            }
        }
    }
    const auto p3 = transform().position();
    Vector2 p{p3.x, p3.y};
    if (trigger) {
        // Without a target a pressed stone stays where it is but still drives its links.
        if (auto* goal = target.get()) {
            const auto g = goal->position();
            p = Vector2::MoveTowards(p, {g.x, g.y}, speed * dt);
        }
        drive(true);
        if (refresh) {
            soundFrame = false;
            refresh = false;
            if (auto* box = LevelBox.get()) box->setEnabled(true);
        }
    } else {
        p = Vector2::MoveTowards(p, oldPosition, speed * dt);
        drive(false);
    }
    transform().setPosition({p.x, p.y, 0});
    // Lowering ResetScript afterwards makes one request cause one reset.
    if (RefreshScript* hub = RefreshScript_.get(); hub && hub->ResetScript) {
        ResetValue(false);
        if (RotatByTrigger* stone = _rotatTrigger.get()) stone->ResetValue();
        hub->ResetScript = false;
        if (DropDust* dust = dropDust.get()) dust->ResetPrefab();
    }
}

// Moves the stone at once, without sliding: true puts it at the target, if there is one, false at
// its home.
void JustSwitch::ResetValue(bool set) {
    firstEnable();
    if (set) {
        if (auto* goal = target.get()) {
            const auto g = goal->position();
            transform().setPosition({g.x, g.y, 0});
        }
    } else {
        transform().setPosition({oldPosition.x, oldPosition.y, 0});
    }
}

KESTRUNE_COMPONENT(JustSwitch, t) {
    KESTRUNE_FIELD(t, trigger);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, time);
    KESTRUNE_FIELD(t, timer);
    KESTRUNE_FIELD(t, target);
    KESTRUNE_FIELD(t, oldPosition);
    KESTRUNE_FIELD(t, triggerFor);
    KESTRUNE_FIELD(t, _moveTarget);
    KESTRUNE_FIELD(t, _rotatTrigger);
    KESTRUNE_FIELD(t, shadow);
    KESTRUNE_FIELD(t, refresh);
    KESTRUNE_FIELD(t, LevelBox);
    KESTRUNE_FIELD(t, RefreshScript_);
    KESTRUNE_FIELD(t, dropDust);
    KESTRUNE_FIELD(t, soundFrame);
    t.method("FotingValue", &JustSwitch::FotingValue);
}

} // namespace Kestrune_456
