/*
 * Turns the boy's entry into the zone into writes on the Queen, the boy and the laser, and runs
 * the gift's glow from two flags. The trigger handler links the objects to each other and, while
 * the Queen's Level is 0, moves her to stage 1. After that the per-frame step takes over: Startet
 * raises the glow, a lowered Startet ends it, and Reset puts it back to its first state. Nothing
 * here raises Startet or Reset, so both come from outside, and renderFloat carries the glow's
 * progress from frame to frame.
 */
#include "hazards/QueenGiveHand.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/PeerLink.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/PendingPeers.h"
#include "hazards/FinalBattle.h"
#include "hazards/PlayerAttackAnimation.h"
#include "hazards/Queen.h"
#include "hazards/RIP.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::PeerLink;
using kestrune::engine::ParticleStopBehavior;
using kestrune::engine::ParticleSystem;
using kestrune::engine::Transform;

void QueenGiveHand::onStart() { firstEnable(); }

// Called from every entry point, so whichever runs first does the setup. The guard also protects
// oldColor: a second capture during a fade would store the faded colour as the one Reset restores.
void QueenGiveHand::firstEnable() {
    if (ready_) return;
    ready_ = true;
    if (kestrune::engine::SpriteRenderer* r = rendererX.get()) renderColor = oldColor = render4 = r->color;
    if (AccessGetScript* root = AccessGetScript::Of(*this)) Sounds = root->Camera_;
    if (!Sounds) Sounds = world().findFirst<Camera_Zoom>();
}

// Only alpha changes; red, green and blue stay as captured at setup.
void QueenGiveHand::setColor(float alpha) {
    if (kestrune::engine::SpriteRenderer* r = rendererX.get()) {
        render4 = {renderColor.r, renderColor.g, renderColor.b, alpha};
        r->color = render4;
    }
}

// FlipHandIK has to be set before this call, or the field on the boy's object is skipped.
void QueenGiveHand::flags(Play_Boy& boy) {
    boy.IK_Block = true;
    boy.FaceToQueenFirstStep = true;
    if (FlipHandIK) PeerLink::setField(FlipHandIK.get(), PendingPeers::GetNewHand_of_TorchFlipHandIK, true);
    if (FinalBattle* laser = FinalBattle_.get())
        if (Transform* aim = laser->targetPoint.get()) aim->setLocalPosition({0, 0, 0});
}

void QueenGiveHand::onTriggerEnter(kestrune::engine::Collider2D& other) {
    firstEnable();
    if (!other.gameObject().compareTag("PalyerTrigger")) return;
    Queen* queen = _queen.get();
    if (!queen) {
        Log::warningOnce("QueenGiveHand _queen " + gameObject().name(),
                         "QueenGiveHand on '" + gameObject().name() + "': field '_queen' is not set; the zone does nothing");
        return;
    }
    AccessGetScript* root = AccessGetScript::Require(*this, "QueenGiveHand");
    PlayerAttackAnimation* walk = attackAnimation_.get();
    // Boy is empty only until the first successful start. If the root or its boy is absent, the
    // return leaves Level at 0 and Boy empty, so the next entry tries again.
    if (queen->Level == 0 && !Boy) {
        Play_Boy* boy = root ? root->BOY.get() : nullptr;
        if (!boy) return;
        Boy = boy;
        if (RIP* rip = root->RIP_.get())
            if (rip->BoySpriteRenderer.size() > 8) FronArme = rip->BoySpriteRenderer[8];
        FlipHandIK = &boy->gameObject();
        flags(*boy);
        if (walk) walk->BOY = boy;
        queen->Boy = boy;
        queen->pointChanger = 1;
        if (FinalBattle* laser = FinalBattle_.get())
            if (Transform* aim = laser->targetPoint.get())
                if (Transform* point = boy->FlashTargetPoint.get()) {
                    aim->setParent(point, true);
                    // Set after the parent change, so that zero is measured from the boy's point
                    // and the aim lies exactly on it.
                    aim->setLocalPosition({0, 0, 0});
                }
        queen->Level = 1;
        queen->Action = true;
    } else if (queen->Level == 0) {
        // A repeat start, with Level back at 0 and Boy already known: the links from the first
        // start are kept, and only the flags and the stage are set again.
        flags(*Boy);
        queen->Level = 1;
        queen->Action = true;
    } else {
        // The encounter is already under way, so only the references are renewed; Level and Action
        // are left alone.
        Play_Boy* boy = root ? root->BOY.get() : nullptr;
        if (!boy) return;
        queen->Boy = boy;
        if (walk) walk->BOY = boy;
        boy->playerAttack_ = walk;
    }
}

kestrune::engine::Sequence QueenGiveHand::lowerMagicLater() {
    co_await kestrune::engine::WaitForSeconds{1.0};
    if (Camera_Zoom* hub = Sounds.get()) hub->MagicSpall = false;
}

void QueenGiveHand::onAfterFrame() {
    firstEnable();
    const float dt = time().deltaTime();
    Camera_Zoom* hub = Sounds.get();
    if (Startet) {
        if (renderFloat <= 1.0f) {
            // True only before the first step of a fade, so the particles start once per run.
            if (renderFloat <= 0.0f) {
                for (ParticleSystem* p : {particle1.get(), particle2.get()})
                    if (p) p->play();
                if (hub) hub->MagicSpall = true;
            }
            // Takes about five seconds to go from 0 to 1; at 0.6 the sprite has alpha 0.6 and the
            // light 0.3.
            renderFloat += 0.2f * dt;
            setColor(renderFloat);
            if (BlueBallLight) BlueBallLight->intensity = renderFloat * 0.5f;
        }
        if (Transform* e = endFollower.get())
            if (Transform* arm = FronArme.get()) e->setPosition(arm->position());
    } else if (renderFloat != 0.0f) {
        // Zeroing renderFloat makes this shutdown run once, and lets the next start play the
        // particles again.
        renderFloat = 0.0f;
        if (BlueBallLight) BlueBallLight->intensity = 0.0f;
        for (ParticleSystem* p : {particle1.get(), particle2.get()})
            if (p) p->stop();
        if (hub) hub->Cry = false;
        setColor(0.0f);
        startSequence(lowerMagicLater());
    }
    // Comes after the glow step, so a reset in the same frame overrides what that step wrote. The
    // sprite gets its starting colour back, alpha included, whereas the normal ending leaves it at
    // alpha 0.
    if (Reset) {
        Startet = false;
        renderFloat = 0.0f;
        for (ParticleSystem* p : {particle1.get(), particle2.get()})
            if (p) p->stop(true, ParticleStopBehavior::StopEmittingAndClear);
        if (kestrune::engine::SpriteRenderer* r = rendererX.get()) r->color = oldColor;
        if (BlueBallLight) BlueBallLight->intensity = 0.0f;
        Reset = false;
    }
}

KESTRUNE_COMPONENT(QueenGiveHand, t) {
    KESTRUNE_FIELD(t, _queen);
    KESTRUNE_FIELD(t, FinalBattle_);
    KESTRUNE_FIELD(t, attackAnimation_);
    KESTRUNE_FIELD(t, endFollower);
    KESTRUNE_FIELD(t, particle1);
    KESTRUNE_FIELD(t, particle2);
    KESTRUNE_FIELD(t, rendererX);
    KESTRUNE_FIELD(t, BlueBallLight);
    KESTRUNE_FIELD(t, Startet);
    KESTRUNE_FIELD(t, renderFloat);
    KESTRUNE_FIELD(t, Reset);
}

} // namespace Kestrune_456
