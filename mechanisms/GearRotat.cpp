/*
 * Turns vertical input into the motion of a crank, its side wheels and one driven object, which is
 * either rotated between two angles or lifted from its start height. RotatGeatFunction() is the
 * common entry for the player's turn and for the automatic drop, and it adds to the running
 * amounts in infoGear, from which the poses are written. FixedUpdateMe() runs the drop and the
 * stone sound; it reads moveForSound and then clears it, so it hears the turns made since its
 * previous run. ResetValue() returns the amounts, poses and sounds to their start.
 */
#include "mechanisms/GearRotat.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/ParticlesEffacts.h"
#include "hazards/ResetOrder.h"

namespace Kestrune_456 {

using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

void GearRotat::onStart() { firstEnable(); }

void GearRotat::firstEnable() {
    // The start pose may be recorded once and no more. A second pass after the object has moved
    // would make the moved pose the one that ResetValue() restores.
    if (ready_) return;
    ready_ = true;
    updateAnimationVector();
    if (kestrune::engine::Transform* f = ForRotat.FunctionObject.get()) {
        // Starting the running angle at the object's own angle keeps the first rotate() from
        // making it jump.
        infoGear.FounctionRotat = OldRotate = f->localEulerAngles().z;
        oldPosition = f->position();
    }
    if (AccessGetScript* access = AccessGetScript::Of(*this)) Camera_ = access->Camera_;
    _particlesEffacts = gameObject().getComponent<ParticlesEffacts>();
    lastRotat_ = infoGear.rotat;
}

void GearRotat::updateAnimationVector() {
    if (!ikTransform) return;
    const Vector3 d = transform().position() - ikTransform->position();
    // The offset from the target is flipped and scaled: a crank 2 to the right and 1 below gives
    // (2, -1) and so (-5, 2.5).
    animationVector = Vector2(d.x, d.y) * -2.5f;
}

void GearRotat::setEdgeCollider(bool on) {
    if (kestrune::engine::EdgeCollider2D* c = collider2Ds.get()) c->setEnabled(on);
}

void GearRotat::setTurnLoop(bool on) {
    // The hub's loop channel is written on its edges only.
    if (on == gearLoop_) return;
    gearLoop_ = on;
    if (Camera_Zoom* hub = Camera_.get()) {
        hub->GearLoop = on;
        if (on) hub->GearClickEffect = 5.0f;
    }
}

void GearRotat::SwitchRotatAcsses() {
    // The drop starts from rest; FixedUpdateMe() builds up the speed from here.
    dropSpeed = 0.0f;
    SwitchRotat = true;
}

void GearRotat::RotatGeatFunction(float input_y) {
    firstEnable();
    if (blockToDo) return;
    if (input_y != 0.0f) {
        if (GearFunction == gearMethods::_rotat) {
            // The gear's click loop runs while the crank wheel turned since the last call; the drop
            // brings its own sounds.
            setTurnLoop(infoGear.rotat != lastRotat_ && !FreezSound);
            // Saved before rotate() changes the angle, so the test above sees the turn made by the
            // previous call and the click loop follows one call behind.
            lastRotat_ = infoGear.rotat;
            rotate(input_y);
        } else {
            move(input_y);
        }
    } else {
        setTurnLoop(false);
        Moves = 0;
    }
    transform().setEulerAngles({0.0f, 0.0f, infoGear.rotat});
    for (const auto& w : wheelsRotateSpeed)
        if (RotatGearWeelsSpeed* s = w.get())
            s->transform().setEulerAngles({0.0f, 0.0f, infoGear.WheelsRotate * 5.0f * s->WeelSpeed});
    updateAnimationVector();
}

void GearRotat::rotate(float input) {
    kestrune::engine::Transform* f = ForRotat.FunctionObject.get();
    if (!f) return;
    // The limits are tested on the angle read back from the object, while the new angle comes from
    // the running sum in infoGear.
    const float c = f->localEulerAngles().z;
    angles = c;
    // Each direction is checked against its own limit, so an object past one end can still be
    // turned back. With limits 280 and 350 and an angle of 279, positive input is refused and
    // negative input passes.
    const bool turns = (input > 0.0f && c >= ForRotat.angleLss) || (input < 0.0f && c <= ForRotat.angleGreat);
    if (turns) {
        Moves = moveForSound = input > 0.0f ? 1 : -1;
        infoGear.WheelsRotate += input;
        infoGear.rotat -= input * GearSpeed;
        infoGear.FounctionRotat -= input * Speed;
        // Past a full turn either way the crank's angle starts again at 0; the driven object's
        // angle is summed separately and is not touched.
        if (std::fabs(infoGear.rotat) > 360.0f) infoGear.rotat = 0.0f;
    }
    f->setLocalEulerAngles({0.0f, 0.0f, infoGear.FounctionRotat});
    if (collider2DsBool) {
        const bool on = infoGear.FounctionRotat < 300.0f;
        // The collider is switched on a crossing of 300 degrees, not on each call.
        // collider2DsFrame must match the collider's real state, which is why ResetValue() sets
        // both to off.
        if (on != collider2DsFrame) {
            collider2DsFrame = on;
            setEdgeCollider(on);
        }
    }
    corentRotation = infoGear.FounctionRotat;
}

void GearRotat::move(float input) {
    kestrune::engine::Transform* f = ForRotat.FunctionObject.get();
    if (!f) return;
    const float y = f->position().y;
    // The height is tested before the step is added. With a start of 2 and a distance of 3, upward
    // input passes at 4.9 and is refused at 5, so the last step may end slightly above the limit.
    const bool moves = (input > 0.0f && !BlockUp && y < oldPosition.y + ForRotat.distanceForMove) ||
                       (input < 0.0f && !BlockDown && y > oldPosition.y);
    if (moves) {
        Moves = moveForSound = input > 0.0f ? 1 : -1;
        infoGear.move += input * Speed;
        infoGear.rotat -= input * GearSpeed;
        infoGear.WheelsRotate += input;
    }
    // The position is rebuilt from the start and the summed move, which also puts z at 0.
    f->setPosition({oldPosition.x, oldPosition.y + infoGear.move, 0.0f});
}

void GearRotat::FixedUpdateMe() {
    firstEnable();
    Camera_Zoom* hub = Camera_.get();
    // After a landing dingle stays set and holds off another drop until ResetValue() clears it.
    if (SwitchRotat && !dingle) {
        if (!FreezSound) {
            // The drop's sounds start once and mute the crank's own.
            FreezSound = true;
            if (hub) {
                hub->Play(206);
                hub->Play(186);
            }
        }
        // The speed itself is used as the input, so the fall gets faster: at a frame time of 0.02
        // the inputs are -0.004, -0.008, -0.012 and so on.
        dropSpeed -= 0.2f * time().deltaTime();
        RotatGeatFunction(dropSpeed);
        // rotate() stored this angle before turning the object, so the landing is noticed one step
        // after the limit is crossed.
        if (angles >= ForRotat.angleGreat) {
            // The object lands: dust, the crash, a shake.
            SwitchRotat = false;
            if (ParticlesEffacts* dust = _particlesEffacts.get()) dust->ParticleEvent();
            if (hub) {
                hub->Stop(206);
                hub->DelyStop(186, 0.2f);
                hub->Play(181);
                hub->clock = 1.0f;
            }
            dingle = true;
        }
    }
    if (PullStoneSound && !FreezSound) pullStoneSound();
    // Cleared last, after the sound has looked at it; a turn before the next step sets it again.
    moveForSound = 0;
}

void GearRotat::pullStoneSound() {
    Camera_Zoom* hub = Camera_.get();
    if (moveForSound != 0) {
        if (!soundFrame) {
            soundFrame = true;
            if (hub) {
                hub->Play(91);
                hub->Stop(95);
                hub->GearLoop = true;
            }
        }
        if (hub) hub->LoopSound(90, 91, soundEffect, 3.5f, soundTime, false);
    } else if (soundFrame) {
        // The stone stops: the grinding pair ends and the stop clip plays.
        soundFrame = false;
        soundEffect = false;
        soundTime = 0.0f;
        if (hub) {
            hub->Stop(90);
            hub->Stop(91);
            hub->Play(95);
            hub->GearLoop = false;
        }
    }
}

void GearRotat::ResetValue() {
    // A reset may come before the first step. Without this the restore below would use a zero
    // angle and a zero position instead of the recorded pose.
    firstEnable();
    for (const auto& w : wheelsRotateSpeed)
        if (RotatGearWeelsSpeed* s = w.get()) s->transform().setEulerAngles({0.0f, 0.0f, 0.0f});
    if (kestrune::engine::Transform* f = ForRotat.FunctionObject.get()) {
        if (GearFunction == gearMethods::_rotat) {
            transform().setEulerAngles({0.0f, 0.0f, 0.0f});
            infoGear.FounctionRotat = OldRotate;
            f->setLocalEulerAngles({0.0f, 0.0f, OldRotate});
        } else {
            f->setPosition({oldPosition.x, oldPosition.y, 0.0f});
            infoGear.move = 0.0f;
        }
    }
    infoGear.WheelsRotate = 0.0f;
    infoGear.rotat = 0.0f;
    // Kept equal to the crank's zeroed angle, so the jump back is not taken for a turn by the
    // click loop.
    lastRotat_ = 0.0f;
    SwitchRotat = dingle = false;
    dropSpeed = 0.0f;
    Moves = moveForSound = 0;
    // A reset while the crank was sounding ends its sounds; nothing else would lower them.
    if (Camera_Zoom* hub = Camera_.get()) {
        // The flags still tell which sounds are running, so they are read here before being
        // cleared below.
        if (soundFrame) {
            hub->Stop(90);
            hub->Stop(91);
        }
        if (soundFrame || gearLoop_) hub->GearLoop = false;
    }
    // Every one-shot is ready to fire again after a reset.
    FreezSound = soundFrame = soundEffect = soundEffectFrame = autoSoundFrame = wait = false;
    soundTime = 0.0f;
    gearLoop_ = false;
    if (ParticlesEffacts* dust = _particlesEffacts.get()) dust->ParticleReset();
    updateAnimationVector();
    if (collider2DsBool) {
        collider2DsFrame = false;
        setEdgeCollider(false);
    }
}

KESTRUNE_COMPONENT(GearRotat, t) {
    KESTRUNE_RESET_ORDER(GearRotat);
    KESTRUNE_FIELD(t, GearFunction);
    KESTRUNE_FIELD(t, ForRotat);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, GearSpeed);
    KESTRUNE_FIELD(t, blockToDo);
    KESTRUNE_FIELD(t, BlockUp);
    KESTRUNE_FIELD(t, BlockDown);
    KESTRUNE_FIELD(t, ikTransform);
    KESTRUNE_FIELD(t, wheelsRotateSpeed);
    KESTRUNE_FIELD(t, PullStoneSound);
    KESTRUNE_FIELD(t, collider2DsBool);
    KESTRUNE_FIELD(t, collider2Ds);
    KESTRUNE_FIELD(t, infoGear);
    KESTRUNE_FIELD(t, animationVector);
    KESTRUNE_FIELD(t, Moves);
    KESTRUNE_FIELD(t, angles);
    KESTRUNE_FIELD(t, corentRotation);
    KESTRUNE_FIELD(t, SwitchRotat);
    KESTRUNE_FIELD(t, dingle);
    KESTRUNE_FIELD(t, dropSpeed);
    t.method("FixedUpdateMe", &GearRotat::FixedUpdateMe);
    t.method("ResetValue", &GearRotat::ResetValue);
    t.method("SwitchRotatAcsses", &GearRotat::SwitchRotatAcsses);
}

} // namespace Kestrune_456
