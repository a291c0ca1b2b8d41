/*
 * Contacts and frame updates share a few flags here. A touch by the "Player" tag sets hit, and
 * onFrame then loosens the joint and opens a timed window in which the platform follower has
 * Physics2D_Update set. A touch by the "Send" tag swaps the landing sounds for others. When the
 * RefreshScript raises ResetScript, onFrame consumes that flag, stiffens the joint and rearms the
 * one-time steps.
 */
#include "mechanisms/HitDo.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "hazards/RefreshScript.h"
#include "hazards/ResetOrder.h"
#include "player/MovingPlatformStick.h"

namespace Kestrune_456 {

void HitDo::onStart() { firstEnable(); }

void HitDo::firstEnable() {
    // Contact handlers and onFrame call this too, so the references are resolved even if a touch
    // comes before onStart.
    if (ready_) return;
    ready_ = true;
    if (!joint2D) joint2D = gameObject().getComponent<kestrune::engine::FixedJoint2D>();
    if (!joint2D)
        kestrune::engine::Log::warning("HitDo on '" + gameObject().name() +
                                       "': no FixedJoint2D on its object; please add one. The platform does not wobble");
    if (!refreshScript) refreshScript = gameObject().getComponent<RefreshScript>();
    if (AccessGetScript* access = AccessGetScript::Of(*this)) {
        Sounds = access->Camera_;
        movingPlatform = access->MovingPlatformStick_;
    }
    // The world search is the fallback for when there is no access object or it holds no camera
    // hub.
    if (!Sounds) Sounds = world().findFirst<Camera_Zoom>();
}

void HitDo::onTriggerEnter(kestrune::engine::Collider2D& other) { touched(other.gameObject()); }
void HitDo::onCollisionEnter(const kestrune::engine::Collision2D& collision) { touched(collision.gameObject()); }

void HitDo::touched(kestrune::engine::Object& other) {
    firstEnable();
    Camera_Zoom* hub = Sounds.get();
    if (other.compareTag("Player")) {
        if (DropDust* dust = dropDust_.get()) dust->Play_Partical();
        hit = true;
        // The dust above plays on each player contact, while these sounds play once until a reset
        // clears the latch.
        if (!triggerSound) {
            triggerSound = true;
            if (hub) {
                hub->Play(242);
                hub->Play(191);
            }
        }
    } else if (other.compareTag("Send") && !hitSound) {
        hitSound = true;
        if (hub) {
            hub->Play(57);
            hub->Play(54);
            // Sound 191 was begun by the player's landing, so it gets a delayed stop here.
            hub->DelyStop(191, 0.2f);
            hub->clock = 1.0f;
        }
    }
}

kestrune::engine::Sequence HitDo::physicsWindow() {
    co_await kestrune::engine::WaitForSeconds{3.0};
    if (MovingPlatformStick* stick = movingPlatform.get()) stick->Physics2D_Update = false;
}

void HitDo::onFrame() {
    firstEnable();
    if (hit) {
        if (auto* joint = joint2D.get()) joint->setFrequency(0.3f);
        // hit stays true until a reset, so this latch keeps the window from being started again on
        // each frame.
        if (!hitFrame) {
            hitFrame = true;
            if (MovingPlatformStick* stick = movingPlatform.get()) {
                stick->Physics2D_Update = true;
                startSequence(physicsWindow());
            }
        }
    }
    RefreshScript* refresh = refreshScript.get();
    if (refresh && refresh->ResetScript) {
        // Cleared at once so that one request gives one reset. This block comes after the hit
        // block, so the joint ends the frame at 0 and not at 0.3.
        refresh->ResetScript = false;
        Resetpsoition();
        if (DropDust* dust = dropDust_.get()) dust->ResetPrefab();
        hitSound = hitFrame = triggerSound = false;
    }
}

void HitDo::Resetpsoition() {
    // hit must go as well as the frequency, or the next onFrame would set 0.3 again.
    hit = false;
    if (auto* joint = joint2D.get()) joint->setFrequency(0.0f);
}

KESTRUNE_COMPONENT(HitDo, t) {
    KESTRUNE_RESET_HOOK(HitDo, Resetpsoition);
    KESTRUNE_FIELD(t, hit);
    KESTRUNE_FIELD(t, joint2D);
    KESTRUNE_FIELD(t, dropDust_);
    KESTRUNE_FIELD(t, hitFrame);
    KESTRUNE_FIELD(t, triggerSound);
    KESTRUNE_FIELD(t, hitSound);
    t.method("Resetpsoition", &HitDo::Resetpsoition);
}

} // namespace Kestrune_456
