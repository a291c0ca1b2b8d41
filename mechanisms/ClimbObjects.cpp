/*
 * Swings the object by setting its local z angle directly as a sine of time. onEnable() checks
 * Speed and sets the first pose, onPhysicsStep() advances timer and shrinks the amplitude suwing
 * while Drop is on, and pose() turns phase and amplitude into an angle. Drop and reset are plain
 * flags polled each physics step.
 */
#include "mechanisms/ClimbObjects.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"

namespace Kestrune_456 {

void ClimbObjects::onEnable() {
    if (ready_) return;
    ready_ = true;
    // Written as a negated comparison so that NaN is refused too.
    if (!(Speed > 0.0f)) {
        // The swing's phase is divided by the speed: 0 or less gives no number at all.
        kestrune::engine::Log::warningOnce("ClimbObjects Speed " + gameObject().name(),
                                           "ClimbObjects on '" + gameObject().name() + "': field 'Speed' is " +
                                               std::to_string(Speed) + ", it must be above 0; the object does not swing");
        valid_ = false;
        return;
    }
    suwing = limit;
    if (limit > 0.0f) pose(startPosition);
}

void ClimbObjects::pose(float phase) {
    // With Speed 0.5 and suwing 75, a phase of 0.785 gives sin(1.57), about 1, so 75 degrees; a
    // full swing takes 2 * pi * 0.5, about 3.14 s.
    transform().setLocalEulerAngles({0.0f, 0.0f, suwing * std::sin(phase / Speed)});
}

void ClimbObjects::onPhysicsStep() {
    if (!valid_) return;
    const float dt = time().fixedDeltaTime();
    if (Drop && suwing > 0.0f) {
        timer += dt;
        pose(timer + startPosition);
        // With smoothStop 0.2 and a 0.02 s step, 0.4 % of the amplitude goes each step: 75 becomes
        // 74.7.
        suwing = kestrune::engine::Mathf::Lerp(suwing, 0.0f, smoothStop * dt);
    }
    // Handled last, so a reset overrides a Drop raised in the same step.
    if (reset) {
        reset = Drop = false;
        timer = 0.0f;
        suwing = limit;
        if (limit > 0.0f) pose(startPosition);
    }
}

KESTRUNE_COMPONENT(ClimbObjects, t) {
    KESTRUNE_FIELD(t, Drop);
    KESTRUNE_FIELD(t, reset);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, limit);
    KESTRUNE_FIELD(t, smoothStop);
    KESTRUNE_FIELD(t, startPosition);
    KESTRUNE_STATE(t, suwing);
    KESTRUNE_STATE(t, timer);
}

} // namespace Kestrune_456
