/*
 * Slides an object to a target once move is set, then plays the landing effects and stops. Each
 * physics step first obeys a pending reset, then measures the distance left, starts sounds by it,
 * and moves. needToReset allows one landing until the RefreshScript asks for a reset.
 */
#include "mechanisms/MoveThings.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "hazards/RefreshScript.h"

namespace Kestrune_456 {

using kestrune::engine::Vector2;

void MoveThings::onStart() { firstEnable(); }

void MoveThings::firstEnable() {
    if (ready_) return;
    ready_ = true;
    if (AccessGetScript* access = AccessGetScript::Require(*this, "MoveThings")) sounds_ = access->Camera_;
    const auto p = transform().position();
    thisPoition = {p.x, p.y};
    // The set offset becomes an absolute position, so this must run only once.
    targetPosition += thisPoition;
    defoldDistance = Vector2::Distance(thisPoition, targetPosition);
    if (!_refreshScript) _refreshScript = gameObject().getComponent<RefreshScript>();
}

void MoveThings::onPhysicsStep() {
    firstEnable();
    if (RefreshScript* hub = _refreshScript.get(); hub && hub->ResetScript) {
        // Clearing the request makes it act once. The flags and speed are restored, but the object
        // is not moved back here.
        hub->ResetScript = false;
        move = needToReset = slidSoundFrame = woodCrashSound = false;
        corentDistance = 0.0f;
        if (DropDust* d = dropDust_.get()) d->ResetPrefab();
    }
    if (!move) return;
    Camera_Zoom* hub = sounds_.get();
    const float dt = time().deltaTime();
    const auto p = transform().position();
    const Vector2 here{p.x, p.y};
    const float d = Vector2::Distance(here, targetPosition);
    if (SlidingPlatformSound && hub) {
        // defoldDistance holds the previous distance, so the slide sound waits until the object
        // has really moved.
        if (!slidSoundFrame && d != defoldDistance) {
            slidSoundFrame = true;
            hub->BigStoneLift = true;
        }
        if (!woodCrashSound && d < 3.0f) {
            woodCrashSound = true;
            hub->Play(270);
        }
    }
    defoldDistance = d;
    // Smooth start speeds up from rest; otherwise the speed is the distance left, so it slows to the end.
    if (startSmoothOrStopSmooth) corentDistance += 4.0f * dt;
    else corentDistance = d;
    // With Speed 1 and a 0.02 s step, a smooth start moves 0.08 * 0.02 = 0.0016 first, then
    // 0.0032. In the other mode, 5 units left give a move of 0.1.
    const Vector2 next = Vector2::MoveTowards(here, targetPosition, corentDistance * Speed * dt);
    transform().setPosition({next.x, next.y, 0.0f});
    // d was measured before the move, so the landing comes one step after the target is reached.
    if (d == 0.0f && !needToReset) {
        needToReset = true;
        land(hub);
    }
}

void MoveThings::land(Camera_Zoom* hub) {
    if (DropDust* dust = dropDust_.get()) dust->Play_Partical();
    move = false;
    // Without a Camera_Zoom the dust and the stop above still happen; only sound and shake are
    // skipped.
    if (!hub) return;
    if (BigDropSound) {
        hub->DelyStop(178, 0.1f);
        hub->Play(267);
        hub->Play(58);
        hub->Play(265);
        hub->clock = 2.5f;
    } else {
        hub->clock = CameraShakeTime;
        hub->DelyStop(68, 0.1f);
        hub->Play(54);
        hub->Play(75);
        hub->Play(57);
        if (hub->BigStoneLift) hub->BigStoneLift = false;
    }
    hub->BigDust = true;
}

KESTRUNE_COMPONENT(MoveThings, t) {
    KESTRUNE_FIELD(t, move);
    KESTRUNE_FIELD(t, startSmoothOrStopSmooth);
    KESTRUNE_FIELD(t, SlidingPlatformSound);
    KESTRUNE_FIELD(t, BigDropSound);
    KESTRUNE_FIELD(t, targetPosition);
    KESTRUNE_FIELD(t, CameraShakeTime);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, skipTime);
    KESTRUNE_FIELD(t, dropDust_);
    KESTRUNE_FIELD(t, _refreshScript);
    KESTRUNE_FIELD(t, defoldDistance);
    KESTRUNE_FIELD(t, corentDistance);
    KESTRUNE_FIELD(t, thisPoition);
    KESTRUNE_FIELD(t, needToReset);
    KESTRUNE_FIELD(t, slidSoundFrame);
    KESTRUNE_FIELD(t, woodCrashSound);
}

} // namespace Kestrune_456
