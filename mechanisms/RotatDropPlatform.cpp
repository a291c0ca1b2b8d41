/*
 * Swings a platform down to level once Drop is set, one step per FixedUpdateMe call. Rotat holds
 * the z angle and velacity the size of the next step; dot and Vaibrete let the start and landing
 * cues play once per drop. ResetValue raises the platform again and clears all three flags.
 */
#include "mechanisms/RotatDropPlatform.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/PlatformEffects.h"

namespace Kestrune_456 {

using FX = PlatformEffects;

void RotatDropPlatform::onStart() { firstEnable(); }

void RotatDropPlatform::firstEnable() {
    if (ready_) return;
    ready_ = true;
    shakingCamera = FX::hubOf(*this);
    Rotat = transform().localEulerAngles().z;
    // Brings the angle into the signed range: 350 becomes -10, which FixedUpdateMe then treats as
    // already down.
    if (Rotat > 180.0f) Rotat -= 360.0f;
}

void RotatDropPlatform::FixedUpdateMe() {
    firstEnable();
    if (!Drop) return;
    Camera_Zoom* hub = shakingCamera.get();
    if (Rotat > 0.0f) {
        velacity += time().deltaTime();
        // With 0.02 s steps the platform moves 0.02, 0.04, then 0.06 degrees.
        Rotat -= velacity; // degrees per step: the swing speeds up
        transform().setLocalEulerAngles({0.0f, 0.0f, Rotat});
        if (!dot) {
            dot = true;
            if (hub) hub->Play(36);
        }
        return;
    }
    // Only the field is zeroed; the transform keeps its last written angle, such as -0.2 after a
    // step of 0.5 from 0.3.
    Rotat = 0.0f;
    if (!Vaibrete) {
        Vaibrete = true;
        if (hub) {
            hub->clock = 0.7f;
            hub->Play(173);
            hub->Play(56);
            hub->Stop(36);
        }
        FX::dust(particle_1);
        FX::dust(particle_2);
    }
}

void RotatDropPlatform::ResetValue() {
    firstEnable();
    velacity = 0.0f;
    Rotat = 17.0f;
    transform().setLocalEulerAngles({0.0f, 0.0f, 17.0f});
    dot = Vaibrete = Drop = false;
    FX::resetDust(particle_1);
    FX::resetDust(particle_2);
}

KESTRUNE_COMPONENT(RotatDropPlatform, t) {
    KESTRUNE_FIELD(t, particle_1);
    KESTRUNE_FIELD(t, particle_2);
    KESTRUNE_STATE(t, Drop);
    KESTRUNE_STATE(t, Rotat);
    KESTRUNE_STATE(t, velacity);
    t.method("FixedUpdateMe", &RotatDropPlatform::FixedUpdateMe);
    t.method("ResetValue", &RotatDropPlatform::ResetValue);
}

} // namespace Kestrune_456
