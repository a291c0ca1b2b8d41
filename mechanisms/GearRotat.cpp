#include "mechanisms/GearRotat.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"

namespace Kestrune_456 {

using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

void GearRotat::onStart() { firstEnable(); }

void GearRotat::firstEnable() {
    if (ready_) return;
    ready_ = true;
    updateAnimationVector();
    if (kestrune::engine::Transform* f = ForRotat.FunctionObject.get()) {
        infoGear.FounctionRotat = OldRotate = f->localEulerAngles().z;
        oldPosition = f->position();
    }
    if (AccessGetScript* access = AccessGetScript::Of(*this)) Camera_ = access->Camera_;
    lastRotat_ = infoGear.rotat;
}

void GearRotat::updateAnimationVector() {
    if (!ikTransform) return;
    const Vector3 d = transform().position() - ikTransform->position();
    animationVector = Vector2(d.x, d.y) * -2.5f;
}

void GearRotat::setEdgeCollider(bool on) {
    if (kestrune::engine::EdgeCollider2D* c = collider2Ds.get()) c->setEnabled(on);
}

void GearRotat::SwitchRotatAcsses() {
    dropSpeed = 0.0f;
    SwitchRotat = true;
}

void GearRotat::RotatGeatFunction(float input_y) {
    firstEnable();
    if (blockToDo) return;
    if (input_y != 0.0f) {
        if (GearFunction == gearMethods::_rotat) {
            // The gear's click loop runs while the crank wheel turned since the last call.
            gearLoop_ = infoGear.rotat != lastRotat_;
            lastRotat_ = infoGear.rotat;
            rotate(input_y);
        } else {
            move(input_y);
        }
    } else {
        gearLoop_ = false;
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
    const float c = f->localEulerAngles().z;
    angles = c;
    const bool turns = (input > 0.0f && c >= ForRotat.angleLss) || (input < 0.0f && c <= ForRotat.angleGreat);
    if (turns) {
        Moves = moveForSound = input > 0.0f ? 1 : -1;
        infoGear.WheelsRotate += input;
        infoGear.rotat -= input * GearSpeed;
        infoGear.FounctionRotat -= input * Speed;
        if (std::fabs(infoGear.rotat) > 360.0f) infoGear.rotat = 0.0f;
    }
    f->setLocalEulerAngles({0.0f, 0.0f, infoGear.FounctionRotat});
    if (collider2DsBool) {
        const bool on = infoGear.FounctionRotat < 300.0f;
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
    const bool moves = (input > 0.0f && !BlockUp && y < oldPosition.y + ForRotat.distanceForMove) ||
                       (input < 0.0f && !BlockDown && y > oldPosition.y);
    if (moves) {
        Moves = moveForSound = input > 0.0f ? 1 : -1;
        infoGear.move += input * Speed;
        infoGear.rotat -= input * GearSpeed;
        infoGear.WheelsRotate += input;
    }
    f->setPosition({oldPosition.x, oldPosition.y + infoGear.move, 0.0f});
}

void GearRotat::FixedUpdateMe() {
    firstEnable();
    if (SwitchRotat && !dingle) {
        if (!FreezSound) FreezSound = true; // the drop's sounds start once and mute the crank's own
        dropSpeed -= 0.2f * time().deltaTime();
        RotatGeatFunction(dropSpeed);
        if (angles >= ForRotat.angleGreat) {
            SwitchRotat = false;
            dingle = true;
        }
    }
    if (PullStoneSound && !FreezSound) {
        if (moveForSound != 0) {
            if (!soundFrame) soundFrame = true;
        } else if (soundFrame) {
            soundFrame = false;
        }
    }
    moveForSound = 0;
}

void GearRotat::ResetValue() {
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
    lastRotat_ = 0.0f;
    SwitchRotat = dingle = false;
    dropSpeed = 0.0f;
    Moves = moveForSound = 0;
    // Every one-shot is ready to fire again after a reset.
    FreezSound = soundFrame = soundEffect = soundEffectFrame = autoSoundFrame = wait = false;
    soundTime = 0.0f;
    gearLoop_ = false;
    updateAnimationVector();
    if (collider2DsBool) {
        collider2DsFrame = false;
        setEdgeCollider(false);
    }
}

KESTRUNE_REGISTER_COMPONENT(GearRotat, t) {
    t.field("GearFunction", &GearRotat::GearFunction);
    t.field("ForRotat", &GearRotat::ForRotat);
    t.field("Speed", &GearRotat::Speed);
    t.field("GearSpeed", &GearRotat::GearSpeed);
    t.field("blockToDo", &GearRotat::blockToDo);
    t.field("BlockUp", &GearRotat::BlockUp);
    t.field("BlockDown", &GearRotat::BlockDown);
    t.field("ikTransform", &GearRotat::ikTransform);
    t.field("wheelsRotateSpeed", &GearRotat::wheelsRotateSpeed);
    t.field("PullStoneSound", &GearRotat::PullStoneSound);
    t.field("collider2DsBool", &GearRotat::collider2DsBool);
    t.field("collider2Ds", &GearRotat::collider2Ds);
    t.field("infoGear", &GearRotat::infoGear);
    t.field("animationVector", &GearRotat::animationVector);
    t.field("Moves", &GearRotat::Moves);
    t.field("angles", &GearRotat::angles);
    t.field("corentRotation", &GearRotat::corentRotation);
    t.field("SwitchRotat", &GearRotat::SwitchRotat);
    t.field("dingle", &GearRotat::dingle);
    t.field("dropSpeed", &GearRotat::dropSpeed);
    t.method("FixedUpdateMe", &GearRotat::FixedUpdateMe);
    t.method("ResetValue", &GearRotat::ResetValue);
    t.method("SwitchRotatAcsses", &GearRotat::SwitchRotatAcsses);
}

} // namespace Kestrune_456
