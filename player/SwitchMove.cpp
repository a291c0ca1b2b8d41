/*
 * Runs the boy's grip on levers and cranks from what SwitchTrigger has found in reach.
 * GearMecanical takes his current position, grabStep picks the crank or the lever path, and the
 * resulting position is written back to the transform. On_Off is the shared hold state: both paths
 * set it from the grab input, and its value is what GearMecanical returns. info_switch.start_pos
 * is fixed at the moment of the grab, and the pull toward the stand point is measured from there.
 */
#include "player/SwitchMove.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/GearRotat.h"
#include "mechanisms/Gear_And_Switch.h"
#include "player/IkMenagemant.h"
#include "player/ObjectController.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"
#include "player/SwitchTrigger.h"

namespace Kestrune_456 {

using kestrune::engine::Animator;
using kestrune::engine::Log;
using kestrune::engine::Vector2;

namespace {
// Drops z, as the grip logic works in the plane.
Vector2 flat(const kestrune::engine::Vector3& v) { return {v.x, v.y}; }
} // namespace

void SwitchMove::onCreate() { lookUp(); }

// Runs its body once, and is also called from GearMecanical and ResetSwitch so that neither
// depends on onCreate having come first. References that are already set are kept.
void SwitchMove::lookUp() {
    if (looked_) return;
    looked_ = true;
    hashWeelRotat_ = Animator::StringToHash("Weel Rotat");
    hashWeelRotat1_ = Animator::StringToHash("Weel Rotat 1");
    hashWeelDoor_ = Animator::StringToHash("Weel Door");
    hashGearHorizontal_ = Animator::StringToHash("Gear_Horizantol_On_Off");
    hashGearOnOff_ = Animator::StringToHash("Gear_On_Off");
    if (!BOY) BOY = gameObject().getComponent<Play_Boy>();
    if (!animator_) animator_ = gameObject().getComponent<Animator>();
    if (!Object_) Object_ = gameObject().getComponent<ObjectController>();
    if (!_climb) _climb = gameObject().getComponent<RayCastsClimb>();
    if (!trigger) trigger = gameObject().getComponentInChildren<SwitchTrigger>(true);
    if (!trigger)
        Log::warning("SwitchMove on '" + gameObject().name() + "': no SwitchTrigger below the boy; he cannot grab");
}

bool SwitchMove::climbing() const { return _climb && _climb->itsClimb; }
bool SwitchMove::atDoorHandleOrPushing() const { return Object_ && (Object_->itsReadyToOpen || Object_->OnPush); }
// The grip is told to the object handling and to the aiming (both hands on the handle).
void SwitchMove::setObjectControllerSwitch(bool on) {
    if (Object_) Object_->switchs = on;
    // Looked up on use and tried again on later calls while it is still null.
    if (!ikMenagemant_) ikMenagemant_ = gameObject().getComponent<IkMenagemant>();
    if (IkMenagemant* aiming = ikMenagemant_.get()) aiming->onSwitchFrame = on;
}

// On_Off still holds the previous step's result on entry. A climbing lever in reach lets the grip
// work off the ground; without one, being airborne ends the hold. The object handling and the
// aiming are told at the start and the end of a hold, with objectControlFrame remembering which
// was sent.
bool SwitchMove::GearMecanical(bool ground) {
    lookUp();
    if (!BOY) return false;
    if (On_Off) {
        BOY->info_player.InTuoch = true;
    } else {
        info_switch.percentBetweenWaypoints = 0.0f;
        // Restarts the pull for the next grab, because pullIn raises speed while he holds on.
        speed = 4.0f;
    }
    if (ground || triggerClimingGear) {
        info_switch.thisPosition = flat(transform().position());
        grabStep();
        if (On_Off) {
            if (!objectControlFrame) {
                setObjectControllerSwitch(true);
                objectControlFrame = true;
            }
            return true;
        }
    } else if (On_Off) {
        // Leaving the ground lets go.
        On_Off = false;
        MovePoint = false;
    }
    if (objectControlFrame) {
        objectControlFrame = false;
        setObjectControllerSwitch(false);
    }
    return false;
}

// A crank in reach takes precedence: leverStep runs when RotatTrigger is off or there is no
// trigger.
void SwitchMove::grabStep() {
    SwitchTrigger* t = trigger.get();
    if (!t || !t->RotatTrigger) {
        // Clears the crank state once after he leaves it, so the next crank is looked up afresh.
        if (oneFrame) {
            oneFrame = false;
            animationWeel = false;
        }
        leverStep();
    } else if (t->RotatTriggerObject) {
        // The crank is looked up once per visit, and not while he is at a door handle or pushing.
        if (!oneFrame && !atDoorHandleOrPushing()) {
            gearRotar = t->RotatTriggerObject->gameObject().getComponentInParent<GearRotat>();
            if (!gearRotar || !gearRotar->ikTransform) {
                Log::warningOnce("SwitchMove.ik." + std::to_string(serial()), "need to ikPosition Transform is null");
                gearRotar = nullptr;
                return; // the boy is not moved
            }
            ikTransform = gearRotar->ikTransform;
            oneFrame = true;
        }
        if (oneFrame && gearRotar) {
            const bool grab = BOY->ContolKye;
            // Must come before On_Off is updated, since the old value is what marks the first step
            // of a grab.
            if (grab && !On_Off) info_switch.start_pos = info_switch.thisPosition;
            On_Off = animationWeel = grab;
            if (On_Off) {
                BOY->info_player.dontJump_call_from_odherScript = true;
                gearRotar->RotatGeatFunction(BOY->DarectMoveY * time().deltaTime());
                // The trigger's flip is the side of the crank he stands on, so the negated value
                // points toward the crank.
                info_switch.face_right = -t->flip;
                // start_pos does not move during the hold, so a marker within speed (4 units) is
                // reached at once.
                if (kestrune::engine::Object* marker = t->hitPosition.get())
                    info_switch.thisPosition =
                        Vector2::MoveTowards(info_switch.start_pos, flat(marker->transform().position()), speed);
                if (Animator* a = animator_.get()) {
                    a->setFloat(hashWeelRotat_, gearRotar->animationVector.x * static_cast<float>(BOY->Face_Right));
                    a->setFloat(hashWeelRotat1_, gearRotar->animationVector.y);
                }
                frame = true;
            } else if (frame) {
                // One call with zero input after release; frame keeps it from repeating.
                gearRotar->RotatGeatFunction(0.0f);
                frame = false;
            }
        }
    }
    if (animationWeel != animationWeelFrame) {
        if (Animator* a = animator_.get()) a->setBool(hashWeelDoor_, animationWeel);
        animationWeelFrame = animationWeel;
    }
    // When nothing is held, thisPosition is still the position read at the start of the step, so x
    // and y do not change.
    transform().setPosition({info_switch.thisPosition.x, info_switch.thisPosition.y, 0.0f});
}

// The animator gets the lever values left by the previous step, as they are sent before this step
// updates them. Then the lever is found, the hold is decided, and the lever is either released or
// worked.
void SwitchMove::leverStep() {
    if (Animator* a = animator_.get()) {
        a->setFloat(hashGearHorizontal_, Animation);
        a->setBool(hashGearOnOff_, On_Off);
    }
    SwitchTrigger* t = trigger.get();
    if (t && t->Get_Gear && t->Trigger_Object) {
        kestrune::engine::Transform* parent = t->Trigger_Object->parent();
        Gear_ = parent ? &parent->gameObject() : nullptr;
        // Taken before the grab and frozen during it, so the stand point stays the same marker
        // while he holds on.
        if (!triggerClimingGear && !On_Off && t->hitPosition) playerPosition = &t->hitPosition->transform();
        if (!switch_script_ && Gear_) {
            switch_script_ = Gear_->getComponent<Gear_And_Switch>();
            if (!switch_script_) {
                Log::warningOnce("SwitchMove.gear." + std::to_string(Gear_->serial()),
                                 "+++++ Gear object ( Gear_And_Switch ) script add");
                // Leaves the hold state as it is; grabStep still writes the position afterwards.
                return;
            }
            climbSwitch = switch_script_->ClimbingGear;
            ikTransform = Gear_->transform().find("gear/Trigger");
        }
        // While he climbs, the lever is only notified, and the hold is dropped further down. On
        // foot, a lever marked ClimbingGear does not react to the grab input.
        if (climbing()) {
            if (switch_script_) switch_script_->climb_switch = true;
        } else if (!climbSwitch) {
            // Points toward the grip: -1 when he is at it or to its right.
            flip = transform().position().x >= t->Trigger_Object->position().x ? -1 : 1;
            if (BOY->ContolKye) {
                if (!On_Off) {
                    On_Off = true;
                    info_switch.start_pos = info_switch.thisPosition;
                }
                info_switch.face_right = flip;
            } else {
                On_Off = false;
                // The next grab must wait for GetGearAnimation again before his input moves the
                // lever.
                MovePoint = false;
            }
        }
    }
    // With neither a lever nor a crank in reach there is nothing left to hold.
    if (!(t && t->Get_Gear) && !(t && t->RotatTrigger)) On_Off = false;

    if (!On_Off || climbing()) {
        letGoOfLever();
    } else if (!triggerClimingGear && playerPosition) {
        pullIn(flat(playerPosition->position()));
    }
    // After letGoOfLever the reference is null, so this marks a lever only while it is being held.
    if (Gear_And_Switch* lever = switch_script_.get()) lever->ItsTrigger = true;
}

// The lever is reset before the reference is dropped; otherwise it would keep the last Move_Side.
// Clearing the reference also makes leverStep look the lever up again.
void SwitchMove::letGoOfLever() {
    if (Gear_And_Switch* lever = switch_script_.get()) {
        lever->Move_Side = 0.0f;
        lever->ItsTrigger = false;
    }
    switch_script_ = nullptr;
    Gear_ = nullptr;
    ikTransform = nullptr;
}

void SwitchMove::pullIn(Vector2 p) {
    if (!climbing()) {
        // The reach from start_pos grows by one each step: 5 units on the first, 6 on the second,
        // so a stand point 8 units away is reached on the fourth.
        if (speed < 100.0f) speed += 1.0f;
        info_switch.thisPosition = Vector2::MoveTowards(info_switch.start_pos, p, speed);
    }
    Gear_And_Switch* lever = switch_script_.get();
    if (!lever) return;
    // Input passes to the lever only once the clip has reported the hands on the handle.
    if (MovePoint) lever->Move_Side = BOY->info_player.Input_.x;
    const float face = static_cast<float>(BOY->Face_Right);
    // With a face of 1 or -1 this is |GEAR_Rotat * face - 27|: a rotation of 27 gives 0 when
    // facing 1 and 54 when facing -1.
    Animation = std::fabs((lever->GEAR_Rotat * face + 27.0f - 54.0f) * face);
}

// Drops any hold at once, without waiting for a step, and sends the release to the object handling
// and the aiming even if none was active.
void SwitchMove::ResetSwitch() {
    lookUp();
    On_Off = false;
    Animation = 0.0f;
    oneFrame = animationWeel = objectControlFrame = triggerClimingGear = false;
    info_switch.percentBetweenWaypoints = 0.0f;
    Gear_ = nullptr;
    switch_script_ = nullptr;
    gearRotar = nullptr;
    ikTransform = nullptr;
    playerPosition = nullptr;
    setObjectControllerSwitch(false);
    if (SwitchTrigger* t = trigger.get()) {
        // Cleared on the trigger as well, or the next grabStep would take the old crank again; a
        // crank still in reach is set anew by ZoneStay.
        t->RotatTriggerObject = nullptr;
        t->RotatTrigger = false;
    }
    info_switch.face_right = 0;
    info_switch.time_off_switch = false;
    if (Animator* a = animator_.get()) {
        a->setBool(hashGearOnOff_, false);
        a->setBool(hashWeelDoor_, false);
    }
    info_switch.thisPosition = flat(transform().position());
}

// Of the references only playerPosition is listed; the others are found by lookUp or during the
// steps. GetGearAnimation is bound by name and is what sets MovePoint.
KESTRUNE_COMPONENT(SwitchMove, t) {
    KESTRUNE_FIELD(t, On_Off);
    KESTRUNE_FIELD(t, Animation);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, oneFrame);
    KESTRUNE_FIELD(t, MovePoint);
    KESTRUNE_FIELD(t, frame);
    KESTRUNE_FIELD(t, animationWeel);
    KESTRUNE_FIELD(t, objectControlFrame);
    KESTRUNE_FIELD(t, flip);
    KESTRUNE_FIELD(t, climbSwitch);
    KESTRUNE_FIELD(t, triggerClimingGear);
    KESTRUNE_FIELD(t, info_switch);
    KESTRUNE_FIELD(t, playerPosition);
    t.method("GetGearAnimation", &SwitchMove::GetGearAnimation);
    t.method("ResetSwitch", &SwitchMove::ResetSwitch);
}

} // namespace Kestrune_456
