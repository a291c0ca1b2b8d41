// The death controller's respawn half: the fade, the check-point bookkeeping and the reset passes.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/AudioMenager.h"
#include "frame/Camera_Zoom.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/MyGameTargetFPS.h"
#include "hazards/BlassBloods.h"
#include "hazards/RIP.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "frame/Ui_Manu.h"
#include "player/BodyTuochRAYS.h"
#include "player/InDarkTrigger.h"
#include "player/MovingPlatformStick.h"
#include "player/LadderWallClimb.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"
#include "player/TriggersClimbing.h"
#include "player/VariableJoystick.h"

namespace Kestrune_456 {

using kestrune::engine::Component;
using kestrune::engine::Input;
using kestrune::engine::Key;
using kestrune::engine::Object;
using kestrune::engine::PeerLink;
using kestrune::engine::Transform;

namespace {
// The object serves only to reach the world. The mixer is looked up on each call, which is cheap
// enough as the fade calls this once when it starts and once when it clears.
void setMasterAudio(Object& anyObject, bool on) {
    if (AudioMenager* mixer = anyObject.world().findFirst<AudioMenager>()) mixer->MasterAudioPlay = on;
}
} // namespace

// The alpha is kept in backroandRenderVector, and deathFade reads it back from there. The fade
// therefore runs its full course, respawn included, even without a sprite to show it.
void RIP::setFadeAlpha(float alpha) {
    backroandRenderVector.a = alpha;
    if (DarkDispay) DarkDispay->color = backroandRenderVector;
}

bool RIP::respawnInput() {
    const Input* input = world().service<Input>();
    if (input) {
        if (input->eitherCtrl() || input->key(Key::Return)) return true;
        if (input->axisRaw("Horizontal") + input->axisRaw("Vertical") != 0) return true;
    }
    if (BOY) {
        if (BOY->variableJoystick_Left && BOY->variableJoystick_Left->DefauldTouch) return true;
        if (BOY->variableJoystick_Right && BOY->variableJoystick_Right->DefauldTouch) return true;
    }
    return false;
}

// Goes through waiting, darkening, holding black and clearing. At a DarkDispaySpeed of 0.2,
// darkening and clearing take about 5 seconds each. deadFrame is true from the start of the
// darkening to the end of the clearing, so a death during that time has to wait for its own fade.
void RIP::deathFade(float dt) {
    // Input counts only after he has been dead for more than 2 seconds, so keys still held from
    // play do not skip the death. Once accepted it stays accepted until the fade starts.
    if (DeadPlayer && !KeysAndTuochInputs) {
        if (deadKeyResetTime <= 2)
            deadKeyResetTime += dt;
        else if (respawnInput())
            KeysAndTuochInputs = true;
    }

    auto startFade = [this] {
        deadResetTime = 0;
        backroandRenderDark = true;
        deadFrame = true;
        KeysAndTuochInputs = false;
        setMasterAudio(gameObject(), false);
        soundStartFrame = false;
        // Asks for several reset passes. With TimeOfReset 3 the counter goes 0, 1, 2 and the third
        // pass ends the death.
        resetTimeFrame = 0;
    };
    if (DEAD && !deadFrame) {
        if (KeysAndTuochInputs) {
            startFade();
        } else {
            DeadPlayer = true;
            deadResetTime += dt;
            // Without input the fade starts by itself after 10 seconds.
            if (deadResetTime >= 10) startFade();
        }
        return;
    }
    if (!deadFrame) return;

    float alpha = backroandRenderVector.a;
    if (backroandRenderDark && !backroandRenderFrame) {
        if (BOY) BOY->info_player.FreezKeyControal = true;
        alpha += DarkDispaySpeed * dt;
        if (alpha > 1) {
            alpha = 1;
            backroandRenderFrame = true;
            // The screen is fully black, so the jump to the check point cannot be seen.
            // levelControl acts on Reset_Deat, and resetTimer holds the black until a reset pass
            // has run.
            Reset_Deat = true;
            resetTimer = true;
        }
        setFadeAlpha(alpha);
    } else if (backroandRenderDark) {
        if (resetTimer) return;
        // Each reset pass sets this time to 0, so the black lasts more than a second after the
        // last pass.
        deadResetTime += dt;
        if (deadResetTime > 1) backroandRenderDark = false;
    } else {
        if (!soundStartFrame) {
            soundStartFrame = true;
            setMasterAudio(gameObject(), true);
        }
        alpha -= DarkDispaySpeed * dt;
        // Control comes back when the screen is half clear, before the fade ends.
        if (alpha <= 0.5f && BOY) BOY->info_player.FreezKeyControal = false;
        if (alpha < 0) {
            alpha = 0;
            backroandRenderFrame = false;
            deadFrame = false;
            if (BOY) BOY->info_player.FreezKeyControal = false;
        }
        setFadeAlpha(alpha);
    }
}

// Leaves exactly one of the boy's four hand states on. The argument must be one of those members,
// and it is set after all four are cleared, or it would be wiped again. Callers check BOY first,
// since they form the reference through it.
void RIP::handState(bool& on) {
    if (!BOY) return;
    BOY->NormaleAct = false;
    BOY->HandBrockAct = false;
    BOY->NewHandAct = false;
    BOY->GetStickAct = false;
    on = true;
    BOY->REFRASH_ACT = true;
}

// Turns the reset flags into a position and a reset. T and Y raise DEAD as well, because the reset
// below runs only for a dead boy; with no fade before them they finish in the same frame. When
// several flags are up, the later assignment wins: new game, then main level, then check point.
void RIP::levelControl() {
    const Input* input = world().service<Input>();
    if (input && input->keyDown(Key::T)) {
        Reset_MainLevel = true;
        DEAD = true;
    }
    if (input && input->keyDown(Key::Y)) {
        Reset_NewGame = true;
        DEAD = true;
    }
    InDarkTrigger* sensor = _checkPointChecker.get();
    if (Reset_MainLevel && sensor) sensor->ReStartChackPoints();
    // The level manager gets the new numbers before any reset in this frame, because
    // RESET_FOR_PLATFORM_CHOICE calls its Refresh_all.
    if (LEVAL != leval_Frame) {
        leval_Frame = LEVAL;
        if (sensor) MAIN_LEVAL = sensor->_mainLevel;
        if (levelManager) {
            levelManager->MainLevel = MAIN_LEVAL;
            levelManager->ChildLevel = LEVAL;
        }
    }
    if (Reset_NewGame) ChackPoint_Pos = Vector2(0, 0);
    if (Reset_MainLevel) {
        if (sensor) ChackPoint_Pos = sensor->_parantLevel;
        if (MAIN_LEVAL == 84) {
            if (prefabCreater) prefabCreater->ResetPrefab();
            if (BOY) handState(BOY->NormaleAct);
        }
    }
    if (Reset_Deat) {
        if (sensor) ChackPoint_Pos = sensor->_childLevel;
        if (BOY) {
            if (LEVAL == 85) {
                handState(BOY->NormaleAct);
                if (sprayHandCutOb) world().destroy(&sprayHandCutOb->gameObject());
            } else if (LEVAL == 91) {
                handState(BOY->NewHandAct);
            } else if (LEVAL == 92) {
                handState(BOY->GetStickAct);
            }
        }
    }
    if (Reset_MainLevel && MAIN_LEVAL == 84) {
        if (BOY) handState(BOY->NormaleAct);
        if (sprayHandCutOb) world().destroy(&sprayHandCutOb->gameObject());
    }
    // The flags stay up until the last pass, so after a fade he is put back and reset on several
    // frames in a row.
    if (Reset_Deat || Reset_MainLevel || Reset_NewGame) {
        transform().setPosition(Vector3(ChackPoint_Pos.x, ChackPoint_Pos.y, 0));
        if (DEAD) RESET_FOR_PLATFORM_CHOICE();
    }
}

// The loops call destroy while walking live lists, so they rely on destroy marking an object
// instead of erasing it at once.
void RIP::destroyDeathObjects() {
    for (const auto& piece : NewBodyParts)
        if (Transform* t = piece.get()) world().destroy(&t->gameObject());
    NewBodyParts.clear();
    // Every holder made for a death goes, not only the last one.
    for (const auto& o : world().objects())
        if (!o->isDestroying() && o->name() == "Parant_Particals") world().destroy(o.get());
    Parant_Partcals = nullptr;
    // Flying arrows that stuck in a body part stay behind otherwise.
    for (const auto& part : RanderBody)
        if (Transform* t = part.get())
            for (Transform* child : t->children())
                if (child->gameObject().compareTag("Trow Arrow")) world().destroy(&child->gameObject());
}

// Undoes a death in an order that matters: flags first, then the ragdoll physics, then the
// controllers, the level and the leftover objects. It must bear being run repeatedly, as one
// respawn calls it up to TimeOfReset times.
void RIP::RESET_FOR_PLATFORM_CHOICE() {
    Object& boy = gameObject();
    DeadBody = false;
    if (BOY) BOY->animation_Reset_All_Zero_To_Idle = 1;

    auto* ladder = boy.getComponent<LadderWallClimb>();
    auto* climb = boy.getComponent<RayCastsClimb>();
    if (ladder) {
        ladder->LadderReset();
        ladder->ResetValue();
    }
    if (climb) climb->ResetFlipRays();

    clipFrame = false;
    if (auto* riding = boy.getComponent<MovingPlatformStick>()) riding->Physics2D_Update = false;

    VarticalDead = false;
    HorizontalDead = false;
    DeadArrow = false;
    bloofFollowTheBody = false;
    if (BOY) BOY->Strack_In_The_Wall_Player = false;
    Strack_In_The_Wall = false;
    ArrowTransform = nullptr;
    Iam_Blass = false;
    if (climb) climb->ResetClimb = true;

    for (const auto& sensor : BodyTuochRAYS_) {
        BodyTuochRAYS* s = sensor.get();
        if (!s) continue;
        // The bodies have to go, because Ragdoll skips a part that still has one and would keep
        // its old gravity at the next death. BodyPartsClimb, which PinnedRagdoll turned off,
        // returns only on sensors with a line distance.
        s->DestroyPhysics();
        if (s->LineDistance != 0) s->BodyPartsClimb = true;
        if (auto* box = s->gameObject().getComponent<kestrune::engine::BoxCollider2D>()) box->setTrigger(true);
    }
    for (const auto& gore : blassBloods_)
        if (gore) gore->OK_Iam_Reset_Value();

    if (IkSet) IkSet->setActive(true);
    PlayerSriptAccses(true);

    if (auto* riding = boy.getComponent<MovingPlatformStick>()) riding->ResetAll();
    if (auto* sensors = world().findFirst<TriggersClimbing>()) sensors->ResetTriggerValue();
    if (Sounds) Sounds->ResetAllLoopSounds();

    if (levelManager) levelManager->Refresh_all();

    if (BOY) BOY->ResetAfterDead();
    destroyDeathObjects();
    if (BOY) BOY->ResetPlayer();

    DeadPlayer = false;
    KeysAndTuochInputs = false;
    deadKeyResetTime = 0;
    if (targetFPS) targetFPS->BoyLightOffAndOn = false;
    // Releases deathFade from the black hold.
    resetTimer = false;
    deadResetTime = 0;
    PhysicDead = false;

    // Example with TimeOfReset 3 after a fade: 0 < 2 and 1 < 2 only count up, then 2 < 2 fails and
    // the death ends. The counter stays at 2, so a later reset without a fade needs one pass.
    if (resetTimeFrame < TimeOfReset - 1) {
        ++resetTimeFrame;
    } else {
        DEAD = false;
        Reset_Deat = false;
        Reset_MainLevel = false;
        Reset_NewGame = false;
    }
    if (auto* menu = dynamic_cast<Ui_Manu*>(Ui_Manu_.get())) menu->GarbageCollection();
}

void RIP::RESET_FROE_PLATFORM_CHOICE_Final_Level() {
    PeerLink::call(&gameObject(), PendingPeers::ResetNew_of_TorchFlipHandIK);
}

} // namespace Kestrune_456
