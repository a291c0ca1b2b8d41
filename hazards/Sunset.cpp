#include "hazards/Sunset.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/AccessGetScript.h"
#include "hazards/FinalBattle.h"
#include "mechanisms/TriggerForDropDole.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

void Sunset::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("PalyerTrigger") || Stop) return;
    // The boy passes the zone on his way in to the Queen too: only the walk back after the stick has
    // landed (the finale's follower sent to him) is the last walk.
    FinalBattle* laser = finalBattle_.get();
    if (!laser || laser->CameraChanger != 1) return;
    AccessGetScript* root = AccessGetScript::Require(*this, "Sunset");
    if (!root || !root->BOY) return;
    boy = root->BOY;
    changer = 0;
    Stop = true;
}

// The boy's last automatic walk (2 s, then the ramp -0.5 and his clips at 0.95).
kestrune::engine::Sequence Sunset::lastAutoMove(Play_Boy* b) {
    kestrune::engine::Ref<Play_Boy> walker = b;
    co_await kestrune::engine::WaitForSeconds{2.0};
    if (Play_Boy* p = walker.get()) {
        p->SmoothAtouMove = -0.5f;
        if (kestrune::engine::Animator* a = p->Anim_.get()) a->setSpeed(0.95f);
    }
}

void Sunset::onFrame() {
    if (!Stop) return;
    Play_Boy* b = boy.get();
    if (!b) {
        Stop = false;
        return;
    }
    Distance = b->transform().position().x - transform().position().x;
    if (changer == 0 && Distance <= 4.0f) {
        startSequence(lastAutoMove(b));
        b->SmoothAtouMove = 0;
        changer = 1;
    } else if (changer == 1 && Distance < 0.0f) {
        if (TriggerForDrop)
            if (auto* slab = TriggerForDrop->getComponent<TriggerForDropDole>()) slab->drop = false;
        b->MoveGuvingStick = 0;
        b->SmoothAtouMove = 0;
        Stop = false;
        if (FinalBattle* laser = finalBattle_.get()) laser->CameraChanger = 2;
        b->ResetStable = true;
        b->TakeControleEnimey = true;
        boy = nullptr;
        Distance = 0;
        changer = 0;
    }
}

KESTRUNE_COMPONENT(Sunset, t) {
    KESTRUNE_FIELD(t, finalBattle_);
    KESTRUNE_FIELD(t, TriggerForDrop);
    KESTRUNE_FIELD(t, Stop);
    KESTRUNE_FIELD(t, Distance);
    KESTRUNE_FIELD(t, changer);
}

} // namespace Kestrune_456
