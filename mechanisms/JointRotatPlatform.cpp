/*
 * Drives the bridge angle as a small state machine in the physics step. While dropBridge is false
 * the bridge rests at -51; once it is true, Rotat moves to 0, and reaching 0 sets bumpEnable,
 * fires the effects and hands over to a sine bounce. Withdrawing the request clears this progress,
 * so the next drop runs from the beginning.
 */
#include "mechanisms/JointRotatPlatform.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/PlatformEffects.h"
#include "mechanisms/Tiny_Bugs.h"

namespace Kestrune_456 {

using FX = PlatformEffects;

void JointRotatPlatform::onStart() {
    ShakingCamera = FX::hubOf(*this);
    dropSpeed = 1.0f;
}

void JointRotatPlatform::setPush(bool push) {
    if (kestrune::engine::Object* o = tiny_Bugs.get())
        if (auto* bugs = o->getComponent<Tiny_Bugs>()) bugs->Push = push;
}

void JointRotatPlatform::onPhysicsStep() {
    Camera_Zoom* hub = ShakingCamera.get();
    if (!dropBridge) {
        // Rotat is assigned this same literal below, so the exact comparison is sound and the
        // raising work runs once instead of on each step.
        if (Rotat != -51.0f) {
            bumpEnable = false;
            disrakBump = 0.0f;
            Rotat = -51.0f;
            dropSpeed = 1.0f;
            transform().setLocalEulerAngles({0.0f, 0.0f, -51.0f});
            FX::resetDust(dropDust_);
            if (hub) hub->BigDust = false;
            setPush(false);
        }
        return;
    }
    const float dt = time().deltaTime();
    if (!bumpEnable) {
        if (Rotat == 0.0f) {
            // The move toward level lands on 0 exactly: the bounce begins.
            bumpEnable = true;
            if (hub) {
                hub->clock = 2.0f;
                for (int n : {190, 58, 66, 75}) hub->Play(n);
                hub->BigDust = true;
            }
            FX::dust(dropDust_);
            setPush(true);
            return;
        }
        Rotat = kestrune::engine::Mathf::MoveTowards(Rotat, 0.0f, dropSpeed * Speed * dt);
        // Speed follows the angle: 1 at -51, 12 at -40, 20 at -32. With minimumDrop at 20 it then
        // stops growing, so that field acts as the ceiling of the acceleration.
        if (minimumDrop > dropSpeed) dropSpeed = Rotat + 52.0f;
    } else if (disrakBump < 3.1f) {
        // The phase runs from 0 to about 3.1, just under pi, which is one half wave. The minus
        // sign tips the bridge back toward its raised side, by bumpHight at the middle, and it
        // ends close to level.
        disrakBump += bumpSpeed * dt;
        Rotat = -std::sin(disrakBump) * bumpHight;
    }
    transform().setLocalEulerAngles({0.0f, 0.0f, Rotat});
}

KESTRUNE_COMPONENT(JointRotatPlatform, t) {
    KESTRUNE_FIELD(t, dropBridge);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, minimumDrop);
    KESTRUNE_FIELD(t, bumpSpeed);
    KESTRUNE_FIELD(t, bumpHight);
    KESTRUNE_FIELD(t, dropDust_);
    KESTRUNE_FIELD(t, tiny_Bugs);
    KESTRUNE_STATE(t, Rotat);
    KESTRUNE_STATE(t, dropSpeed);
    KESTRUNE_STATE(t, disrakBump);
    KESTRUNE_STATE(t, bumpEnable);
}

} // namespace Kestrune_456
