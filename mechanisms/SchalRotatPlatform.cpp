/*
 * Turns a plate between its rest pose, a tipped pose under a box and a brief dipped pose under the
 * boy. Collision and trigger callbacks only record what happened, in BoxOb and littleHip; onFrame
 * does the turning. It checks for a reset first, then gives a box priority over the dip. withBox
 * compares each new pose with followRotation to tell when movement starts and ends, which drives
 * the sounds and dust.
 */
#include "mechanisms/SchalRotatPlatform.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/PlatformEffects.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

using FX = PlatformEffects;
using kestrune::engine::Quaternion;

namespace {
// Close enough to count as the same pose: a blend by a fraction per frame never lands exactly.
bool samePose(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > 0.999999f; }
} // namespace

void SchalRotatPlatform::onStart() { firstEnable(); }

void SchalRotatPlatform::firstEnable() {
    if (ready_) return;
    ready_ = true;
    Camera_ = FX::hubOf(*this);
    refreshScript = gameObject().getComponent<RefreshScript>();
    // Both start equal, so withBox sees no movement until the plate really turns.
    oldRotation = followRotation = transform().rotation();
    tipped_ = Quaternion::Euler(rotation);
    dipped_ = Quaternion::Euler(PlayerHitRotat);
    if (!BOY)
        if (AccessGetScript* access = AccessGetScript::Of(*this)) BOY = access->BOY;
}

void SchalRotatPlatform::dust(std::size_t i) {
    if (i < _particleSystem.size()) FX::dust(_particleSystem[i]);
}

void SchalRotatPlatform::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) SensorEntered(other.transform().position().x);
}

void SchalRotatPlatform::SensorEntered(float x) {
    firstEnable();
    if (BoxOb) return;
    Play_Boy* boy = BOY.get();
    // The sensor must be more than 1 unit right of the plate's centre: with the plate at x 10, an
    // entry at 11.5 gives -1.5 and passes, while 10.5 does not.
    if (transform().position().x - x < -1.0f && boy && boy->JumpForce) littleHip = true;
}

void SchalRotatPlatform::onCollisionEnter(const kestrune::engine::Collision2D& collision) {
    // The box is remembered after contact ends; ResetValue is what lets go of it. Another
    // BoxObject that collides takes its place.
    if (collision.gameObject().compareTag("BoxObject")) BoxOb = &collision.gameObject().transform();
}

void SchalRotatPlatform::withBox(float dt, Camera_Zoom* hub) {
    const auto box = BoxOb->position();
    const float c = transform().position().x - box.x;
    const kestrune::engine::Vector2 from{box.x - 0.85f, box.y - 0.5f};
    // Looks one unit straight down from a point left of and below the box's centre. The plate tips
    // only while this hits something in Mask and the box is right of centre; otherwise it turns
    // back to rest.
    const auto hit = kestrune::engine::Physics2D::Linecast(world(), from, from - kestrune::engine::Vector2(0, 1), Mask);
    // Speed grows with the offset: a box 1.2 units from the centre turns the plate at 2 degrees a
    // second.
    const float step = std::fabs(c) / 0.6f * dt;
    Quaternion q = transform().rotation();
    q = Quaternion::RotateTowards(q, c < 0.0f && hit ? tipped_ : oldRotation, step);
    // RotateTowards stops at its goal, so an unchanged z angle marks the end of the movement.
    if (q.eulerAngles().z != followRotation.eulerAngles().z) {
        if (!soundFrame) {
            soundFrame = true;
            dust(0);
            if (hub) hub->MediamStoneLift = true;
        }
        // Saved while moving because the landing below uses it after the turn has ended: an offset
        // of 1.5 gives 0.3 for both clock and volume.
        shakeDistance = std::fabs(c) * 0.2f;
    } else if (soundFrame) {
        dust(1);
        if (hub) {
            hub->clock = shakeDistance;
            hub->Volume(254, shakeDistance);
            hub->Play(254);
            hub->MediamStoneLift = false;
        }
        soundFrame = false;
        shakeDistance = 0.0f;
    }
    transform().setRotation(q);
    followRotation = q;
}

void SchalRotatPlatform::onFrame() {
    firstEnable();
    // Nothing else calls its reset: it answers its own hub's flag here, and no other poller shares that hub.
    ResetValue();
    const float dt = time().deltaTime();
    Camera_Zoom* hub = Camera_.get();
    if (BoxOb) {
        withBox(dt, hub);
        return;
    }
    if (littleHip) {
        // Covers a fraction of the remaining angle, 10 percent in a 1/60 s frame, so samePose has
        // to finish the dip by snapping to the goal.
        Quaternion q = Quaternion::Lerp(transform().rotation(), dipped_, 6.0f * dt);
        if (samePose(q, dipped_)) {
            q = dipped_;
            littleHip = false;
        }
        transform().setRotation(q);
        // retuneHip is 0 only at rest, so the sound plays on the first frame of a dip and not
        // again if a new dip interrupts the return.
        if (retuneHip == 0.0f && hub) hub->Play(284);
        retuneHip = -1.0f;
    } else if (retuneHip < 0.0f) {
        // Counting from -1 up to 0 gives the return one second. The exact 0 and the exact rest
        // pose set at the end leave the plate ready for the next dip.
        retuneHip += dt;
        transform().setRotation(Quaternion::Lerp(transform().rotation(), oldRotation, 6.0f * dt));
        if (retuneHip >= 0.0f) {
            retuneHip = 0.0f;
            transform().setRotation(oldRotation);
        }
    }
}

void SchalRotatPlatform::ResetValue() {
    firstEnable();
    RefreshScript* r = refreshScript.get();
    // onFrame calls this each frame, so it must do nothing until the flag is raised. Lowering the
    // flag afterwards makes one raise cause one reset.
    if (!r || !r->ResetScript) return;
    BoxOb = nullptr;
    transform().setRotation(oldRotation);
    followRotation = oldRotation;
    r->ResetScript = false;
}

KESTRUNE_COMPONENT(SchalRotatPlatform, t) {
    KESTRUNE_FIELD(t, Mask);
    KESTRUNE_FIELD(t, rotation);
    KESTRUNE_FIELD(t, PlayerHitRotat);
    KESTRUNE_FIELD(t, _particleSystem);
    KESTRUNE_STATE(t, littleHip);
    KESTRUNE_STATE(t, retuneHip);
    t.method("ResetValue", &SchalRotatPlatform::ResetValue);
}

} // namespace Kestrune_456
