/*
 * Runs one soul's light and flight as a frame-by-frame state machine started by Change. The value
 * brait is both the light intensity and the phase switch: up to 30 the soul brightens or dims,
 * above 30 it travels. distanceChanger picks centre or target, and lightDimer turns brightening
 * into dimming. A soul with a Queen also reports to her boy: step 5 when it sets off, step 6
 * shortly after its light is out. The sound hub is used only when SoulSound is set.
 */
#include "hazards/SoleTransfar.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "hazards/Queen.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

using kestrune::engine::Transform;
using kestrune::engine::Vector3;

void SoleTransfar::onStart() {
    if (Sole) Sole->intensity = 0.0f;
    // The scene's access object is asked first; the world search is only the fallback.
    if (SoulSound && !sounds)
        if (AccessGetScript* a = AccessGetScript::Of(*this)) sounds = a->Camera_;
    if (SoulSound && !sounds) sounds = world().findFirst<Camera_Zoom>();
    splits = static_cast<bool>(queen_);
}

// Leaves the transform where it is. Since distanceChanger is cleared too, the last branch of
// onFrame will not carry the soul home, so that takes a call to ResetPosition.
void SoleTransfar::ResetScript() {
    if (Sole) Sole->intensity = 0.0f;
    // The sound role is scene data and the linked soul still owes step 5 after a reset: both are
    // kept, so a finale resumed at the stick plays its souls as the first time.
    lightDimer = distanceChanger = Change = false;
    brait = speed = 0.0f;
    splits = static_cast<bool>(queen_);
    soundLowered_ = false;
}

void SoleTransfar::ResetPosition() {
    if (Transform* o = OrginPoint.get()) transform().setPosition(o->position());
}

kestrune::engine::Sequence SoleTransfar::sendStepSix() {
    co_await kestrune::engine::WaitForSeconds{0.4};
    // The references are read after the wait, because Queen or boy may have gone in the meantime.
    if (Queen* q = queen_.get())
        if (Play_Boy* boy = q->Boy.get()) {
            boy->BlinkPlayer = false;
            boy->MoveForGiveStick = 6;
        }
}

void SoleTransfar::onFrame() {
    const float dt = time().deltaTime();
    Camera_Zoom* hub = SoulSound ? sounds.get() : nullptr;
    if (Change && brait <= 30.0f) {
        if (!lightDimer) {
            // brait is exactly 0 only on the first brightening frame, so the sound flags are
            // switched once.
            if (brait == 0.0f && hub) {
                hub->EvilSpalle = false;
                hub->SoulAndHartbeat = true;
            }
            // At 10 per second the light needs about 3 s to pass 30 and let the travel begin.
            brait += 10.0f * dt;
            if (Sole) Sole->intensity = brait;
        } else {
            brait -= 10.0f * dt;
            if (brait <= 0.0f) {
                brait = 0.0f;
                Change = false;
                if (Queen* q = queen_.get()) {
                    q->Level = 7;
                    startSequence(sendStepSix());
                }
            }
            if (Sole) Sole->intensity = brait;
        }
    } else if (Change) {
        // speed is a step per frame and grows by 0.001 each second: after 10 s of travel it is
        // about 0.01 units a frame. Growth ends just above 0.06.
        if (speed <= 0.06f) speed += 0.001f * dt;
        const Vector3 p = transform().position();
        if (!distanceChanger) {
            if (Transform* c = CenterPoint.get()) {
                const Vector3 q = Vector3::MoveTowards(p, c->position(), speed);
                // z is held at 0 while the arrival test measures in three dimensions, so the
                // centre and the target must lie close to z = 0.
                transform().setPosition({q.x, q.y, 0});
                if (splits) {
                    // Cleared at once, so step 5 is sent on the first travelling frame only.
                    splits = false;
                    if (Queen* qn = queen_.get())
                        if (Play_Boy* boy = qn->Boy.get()) boy->MoveForGiveStick = 5;
                }
                if (Vector3::Distance(transform().position(), c->position()) <= 0.01f) distanceChanger = true;
            }
        } else if (Transform* t = Target.get()) {
            const Vector3 q = Vector3::MoveTowards(p, t->position(), speed);
            transform().setPosition({q.x, q.y, 0});
            if (Vector3::Distance(transform().position(), t->position()) <= 0.01f) {
                // Lowers brait until it is back at 30 or less, for example from 30.1 to 29.9, so
                // that the dimming branch takes over on the next frame. This may take several
                // frames, hence the soundLowered_ guard.
                brait -= 10.0f * dt;
                if (hub && !soundLowered_) {
                    soundLowered_ = true;
                    hub->SoulAndHartbeat = false;
                }
                lightDimer = true;
            }
        }
    } else if (distanceChanger) {
        // Reached once the light is out and Change is off: the soul returns unlit to its origin,
        // and clearing distanceChanger keeps this from repeating.
        ResetPosition();
        distanceChanger = false;
        if (queen_) splits = true;
        brait = speed = 0.0f;
        soundLowered_ = false;
    }
}

KESTRUNE_COMPONENT(SoleTransfar, t) {
    KESTRUNE_FIELD(t, OrginPoint);
    KESTRUNE_FIELD(t, CenterPoint);
    KESTRUNE_FIELD(t, Target);
    KESTRUNE_FIELD(t, queen_);
    KESTRUNE_FIELD(t, SoulSound);
    KESTRUNE_FIELD(t, Sole);
    KESTRUNE_FIELD(t, Change);
    KESTRUNE_FIELD(t, distanceChanger);
    KESTRUNE_FIELD(t, lightDimer);
    KESTRUNE_FIELD(t, brait);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, splits);
    t.method("ResetScript", &SoleTransfar::ResetScript);
    t.method("ResetPosition", &SoleTransfar::ResetPosition);
}

} // namespace Kestrune_456
