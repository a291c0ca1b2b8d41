/*
 * Counts landings on a platform and then lets it fall. Landed moves the count from 0 to 3, posing
 * the platform lower and more tilted, and the third landing raises Drop, which hands control to
 * onFrame. That method moves the platform and the optional ClimbingObject to rest and then lowers
 * Drop. block stays up from the third landing until ResetValue, so a fallen platform ignores
 * further landings.
 */
#include "mechanisms/KickPlatform.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/PlatformEffects.h"
#include "player/Play_Boy.h"
#include "player/MovingPlatformStick.h"

namespace Kestrune_456 {

using FX = PlatformEffects;
using kestrune::engine::PeerLink;
using kestrune::engine::Vector2;

void KickPlatform::onStart() { firstEnable(); }

// Must take effect once: maxPosition turns from an offset into a world point here. A start of (10,
// 5) and an offset of (0, -4) give (10, 1); adding the start again would give (20, 6). Every entry
// point that uses these values calls this first.
void KickPlatform::firstEnable() {
    if (ready_) return;
    ready_ = true;
    Sounds = FX::hubOf(*this);
    oldPosition = FX::flat(transform().position());
    maxPosition += oldPosition;
    startAngle_ = transform().localEulerAngles().z;
    if (ClimbingObject) {
        ClimbingObjectOldPosition = FX::flat(ClimbingObject->position());
        climbStartAngle_ = ClimbingObject->localEulerAngles().z;
    }
}

// The drop is measured from the start, not from the present position, so sinks do not add up: the
// second landing puts the platform 0.15 below its start, not 0.05 + 0.15.
void KickPlatform::pose(kestrune::engine::Transform* t, Vector2 start, float drop, float angle) {
    if (!t) return;
    t->setPosition({start.x, start.y - drop, 0.0f});
    t->setLocalEulerAngles({0.0f, 0.0f, angle});
}

// Does nothing while movingPlatform_ is empty, as when the boy has no MovingPlatformStick.
void KickPlatform::setRiding(bool on) {
    if (auto* stick = movingPlatform_ ? movingPlatform_->getComponent<MovingPlatformStick>() : nullptr)
        stick->Physics2D_Update = on;
}

void KickPlatform::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("Player")) Landed(other.gameObject());
}

void KickPlatform::Landed(kestrune::engine::Object& body) {
    firstEnable();
    if (block) return;
    Camera_Zoom* hub = Sounds.get();
    if (!BOY) {
        // The first landing counts, however soft.
        Play_Boy* boy = body.getComponentInParent<Play_Boy>();
        if (!boy) return;
        BOY = boy;
        // Kept apart from BOY because it is still needed during the fall, after BOY has been
        // cleared.
        movingPlatform_ = boy->gameObject().getComponent<MovingPlatformStick>() ? &boy->gameObject() : nullptr;
        UpObRotat = 0.0f;
        DownObRotat = 3.0f;
        pose(&transform(), oldPosition, 0.05f, 3.0f);
        if (hub) hub->Play(280);
        JumpDamages = 1;
        boy->AcssesDownJump = true;
        return;
    }
    Play_Boy* boy = BOY.get();
    // After the first landing, one counts when DownJump is up. Lowering it below spends it, so one
    // jump is not counted twice.
    if (JumpDamages > 2 || !boy->DownJump) return;
    boy->DownJump = false;
    ++JumpDamages;
    if (JumpDamages == 2) {
        FX::dust(dropDust_1);
        UpObRotat = 4.0f;
        DownObRotat = 6.0f;
        pose(&transform(), oldPosition, 0.15f, 6.0f);
        pose(ClimbingObject.get(), ClimbingObjectOldPosition, 0.1f, 4.0f);
        if (hub) hub->Play(279);
    } else if (JumpDamages == 3) {
        setRiding(true);
        if (hub) {
            hub->Play(281);
            hub->Play(278);
        }
        boy->DownJump = false;
        boy->AcssesDownJump = false;
        // With BOY empty the next landing would be taken for a first one and pose the platform at
        // its start again; block prevents that.
        BOY = nullptr;
        Drop = block = true;
    }
}

void KickPlatform::onFrame() {
    firstEnable();
    if (!Drop) return;
    const float dt = time().deltaTime();
    // The fall speeds up by 10 units per second each second. With frames of 0.1 the speed is 1,
    // then 2, and the steps are 0.1, then 0.2.
    dropSpeed += 10.0f * dt;
    const Vector2 p = Vector2::MoveTowards(FX::flat(transform().position()), maxPosition, dt * dropSpeed);
    FX::place(&transform(), p.x, p.y);
    bool climbArrived = true;
    if (kestrune::engine::Transform* c = ClimbingObject.get()) {
        // The object on top comes to rest 1.7 above the platform's rest point. It may arrive later
        // than the platform, so its arrival is tracked separately.
        const Vector2 target = maxPosition + Vector2(0.0f, 1.7f);
        const Vector2 q = Vector2::MoveTowards(FX::flat(c->position()), target, dt * dropSpeed);
        FX::place(c, q.x, q.y);
        climbArrived = q == target;
    }
    const bool arrived = p == maxPosition;
    Camera_Zoom* hub = Sounds.get();
    if (!arrived) {
        // Both tilts level out at 6 degrees per second and stop at 0: the platform's 6 degrees
        // take one second, the object's 4 about two thirds.
        UpObRotat = UpObRotat > 0.0f ? kestrune::engine::Mathf::Max(0.0f, UpObRotat - 6.0f * dt) : 0.0f;
        DownObRotat = DownObRotat > 0.0f ? kestrune::engine::Mathf::Max(0.0f, DownObRotat - 6.0f * dt) : 0.0f;
        if (ClimbingObject) ClimbingObject->setLocalEulerAngles({0.0f, 0.0f, UpObRotat});
        transform().setLocalEulerAngles({0.0f, 0.0f, DownObRotat});
        return;
    }
    // Once per fall, even if the platform waits here several frames for the object on top.
    if (!soundFrame) {
        soundFrame = true;
        if (hub) {
            hub->clock = 1.0f;
            hub->Play(37);
            hub->Play(55);
        }
        FX::dust(dropDust_2);
    }
    if (climbArrived) {
        // Has to come before movingPlatform_ is cleared, or the stick could no longer be reached.
        setRiding(false);
        movingPlatform_ = nullptr;
        if (hub) {
            hub->clock = 1.0f;
            hub->Play(38);
            hub->Play(56);
        }
        Drop = false;
        dropSpeed = 0.0f;
        soundFrame = false;
    }
}

void KickPlatform::ResetValue() {
    firstEnable();
    block = false;
    // Sound 278 was started by the third landing.
    if (Camera_Zoom* hub = Sounds.get()) hub->Stop(278);
    FX::place(&transform(), oldPosition.x, oldPosition.y);
    if (ClimbingObject) FX::place(ClimbingObject.get(), ClimbingObjectOldPosition.x, ClimbingObjectOldPosition.y);
    BOY = nullptr;
    JumpDamages = 0;
    // A reset during the fall would otherwise let it fall on from its start and keep the boy riding it:
    // the fall ends here and the platform stands as it started.
    if (Drop) setRiding(false);
    movingPlatform_ = nullptr;
    Drop = soundFrame = false;
    dropSpeed = UpObRotat = DownObRotat = 0.0f;
    // Goes back to the angle recorded at setup, which need not be 0.
    transform().setLocalEulerAngles({0.0f, 0.0f, startAngle_});
    if (ClimbingObject) ClimbingObject->setLocalEulerAngles({0.0f, 0.0f, climbStartAngle_});
}

KESTRUNE_COMPONENT(KickPlatform, t) {
    KESTRUNE_RESET_ORDER(KickPlatform);
    KESTRUNE_FIELD(t, ClimbingObject);
    KESTRUNE_FIELD(t, maxPosition);
    KESTRUNE_FIELD(t, dropDust_1);
    KESTRUNE_FIELD(t, dropDust_2);
    KESTRUNE_STATE(t, JumpDamages);
    KESTRUNE_STATE(t, Drop);
    KESTRUNE_STATE(t, block);
    KESTRUNE_STATE(t, dropSpeed);
    t.method("ResetValue", &KickPlatform::ResetValue);
}

} // namespace Kestrune_456
