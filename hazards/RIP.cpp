/*
 * Watches the boy each frame for crushing and for death requests left in flags by other
 * components, and turns his body parts into physics bodies when he dies. The kill paths share
 * DEAD: most of them check it first, so one death is not started twice, and they switch off his
 * controllers and the IkSet object. The frame step also applies the world zones by x and lets a
 * body hit by an arrow follow that arrow. The physics step drives the sensors, the gore and the
 * fade. The actual respawn runs from levelControl, which must come after the position has been
 * read and tested.
 */
#include "hazards/RIP.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/RigidbodyType2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/MyGameTargetFPS.h"
#include "hazards/BlassBloods.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "frame/Ui_Manu.h"
#include "player/BodyTuochRAYS.h"
#include "player/CharectorSpritPosition.h"
#include "player/IkMenagemant.h"
#include "player/InDarkTrigger.h"
#include "player/MovingPlatformStick.h"
#include "player/ObjectController.h"
#include "player/LadderWallClimb.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"
#include "player/SwitchMove.h"

namespace Kestrune_456 {

using kestrune::engine::Color;
using kestrune::engine::Input;
using kestrune::engine::Key;
using kestrune::engine::Object;
using kestrune::engine::PeerLink;
using kestrune::engine::Physics2D;
using kestrune::engine::Quaternion;
using kestrune::engine::Rigidbody2D;
using kestrune::engine::RigidbodyType2D;
using kestrune::engine::Transform;
using kestrune::engine::WaitForSeconds;

// Links found at run time (targetFPS, Sounds, BOY) and per-death state such as ArrowTransform,
// deadPosition and NewBodyParts are not registered. Of the registered fields, onCreate overwrites
// bodyBritnuss and resetTimeFrame, and also Mask when a Play_Boy is present, so values set for
// those from outside do not last.
KESTRUNE_COMPONENT(RIP, t) {
    KESTRUNE_FIELD(t, DeadBody);
    KESTRUNE_FIELD(t, EnableBodyTuochRAYS);
    KESTRUNE_FIELD(t, DEAD);
    KESTRUNE_FIELD(t, VarticalDead);
    KESTRUNE_FIELD(t, HorizontalDead);
    KESTRUNE_FIELD(t, Strack_In_The_Wall);
    KESTRUNE_FIELD(t, Iam_Blass);
    KESTRUNE_FIELD(t, DeadArrow);
    KESTRUNE_FIELD(t, ArrowParth);
    KESTRUNE_FIELD(t, Iam_Dead_For_Arrow);
    KESTRUNE_FIELD(t, bloofFollowTheBody);
    KESTRUNE_FIELD(t, bloodSprayAgain);
    KESTRUNE_FIELD(t, SprayHandCut);
    KESTRUNE_FIELD(t, StopMovingArrows);
    KESTRUNE_FIELD(t, ShakingBody);
    KESTRUNE_FIELD(t, PhysicDead);
    KESTRUNE_FIELD(t, RanderBody);
    KESTRUNE_FIELD(t, BodyTuochRAYS_);
    KESTRUNE_FIELD(t, blassBloods_);
    KESTRUNE_FIELD(t, BoySpriteRenderer);
    KESTRUNE_FIELD(t, IkSet);
    KESTRUNE_FIELD(t, RigidBodyMaterial);
    KESTRUNE_FIELD(t, BoxColliderMaterial);
    KESTRUNE_FIELD(t, Prefab_NewBloodSpray);
    KESTRUNE_FIELD(t, Prefab_HandCutSpray);
    KESTRUNE_FIELD(t, Prefab_BodyPieces);
    KESTRUNE_FIELD(t, Prefab_BloodSpray);
    KESTRUNE_FIELD(t, Prefab_RainBlood);
    KESTRUNE_FIELD(t, Prefab_BloodRope);
    KESTRUNE_FIELD(t, Prefab_BodyPeas);
    KESTRUNE_FIELD(t, BloodColor);
    KESTRUNE_FIELD(t, BloodColorBackround);
    KESTRUNE_FIELD(t, BackroundBloodColor);
    KESTRUNE_FIELD(t, Mask);
    KESTRUNE_FIELD(t, _ripStruct);
    KESTRUNE_FIELD(t, FootDust);
    KESTRUNE_FIELD(t, Dustbin);
    KESTRUNE_FIELD(t, DustChanger);
    KESTRUNE_FIELD(t, FootStapsSoundFrame);
    KESTRUNE_FIELD(t, LowAndMobile);
    KESTRUNE_FIELD(t, bodyBritnuss);
    KESTRUNE_FIELD(t, sittingAnimationFrame);
    KESTRUNE_FIELD(t, clipFrame);
    KESTRUNE_FIELD(t, MAIN_LEVEL_SAVE);
    KESTRUNE_FIELD(t, Ui_Manu_);
    KESTRUNE_FIELD(t, zones);
    KESTRUNE_FIELD(t, ResetSpitePosition);
    KESTRUNE_FIELD(t, ResetSpitePositionTime);
    KESTRUNE_FIELD(t, TimeOfReset);
    KESTRUNE_FIELD(t, resetTimeFrame);
    KESTRUNE_FIELD(t, DarkDispay);
    KESTRUNE_FIELD(t, DarkDispaySpeed);
    KESTRUNE_FIELD(t, backroandRenderVector);
    KESTRUNE_FIELD(t, deadFrame);
    KESTRUNE_FIELD(t, backroandRenderDark);
    KESTRUNE_FIELD(t, backroandRenderFrame);
    KESTRUNE_FIELD(t, resetTimer);
    KESTRUNE_FIELD(t, deadResetTime);
    KESTRUNE_FIELD(t, deadKeyResetTime);
    KESTRUNE_FIELD(t, DeadPlayer);
    KESTRUNE_FIELD(t, KeysAndTuochInputs);
    KESTRUNE_FIELD(t, Reset_Deat);
    KESTRUNE_FIELD(t, Reset_MainLevel);
    KESTRUNE_FIELD(t, Reset_NewGame);
    KESTRUNE_FIELD(t, LEVAL);
    KESTRUNE_FIELD(t, MAIN_LEVAL);
    KESTRUNE_FIELD(t, ChackPoint_Pos);
    KESTRUNE_FIELD(t, _checkPointChecker);
    KESTRUNE_FIELD(t, levelManager);
    KESTRUNE_FIELD(t, prefabCreater);
    // The methods are bound under string names. Renaming a member leaves its string as it was, and
    // changing the string breaks whoever looks the method up by it.
    t.method("FootStapsDust", &RIP::FootStapsDust);
    t.method("CollingFromAnimation", &RIP::CollingFromAnimation);
    t.method("SoundFromAnimation", &RIP::SoundFromAnimation);
    t.method("PlayerCrySoundLoopStart", &RIP::PlayerCrySoundLoopStart);
    t.method("SetChildPosition", &RIP::SetChildPosition);
    t.method("RESET_FOR_PLATFORM_CHOICE", &RIP::RESET_FOR_PLATFORM_CHOICE);
    t.method("RESET_FROE_PLATFORM_CHOICE_Final_Level", &RIP::RESET_FROE_PLATFORM_CHOICE_Final_Level);
}

void RIP::onCreate() {
    if (Transform* parent = transform().parent()) targetFPS = parent->gameObject().getComponent<MyGameTargetFPS>();
    if (DarkDispay) {
        // The fade sprite is switched on but fully transparent, so later fades only have to change
        // its alpha.
        DarkDispay->setEnabled(true);
        backroandRenderVector.a = 0;
        setFadeAlpha(0);
    }
    BOY = gameObject().getComponent<Play_Boy>();
    // The crush rays must hit the same layers the boy collides with, so his mask replaces the
    // registered one.
    if (BOY) Mask = BOY->collisionMask;
    // Each sensor learns its index in RanderBody. ArrowHit and TrowArrowHip take that number as
    // rayOrder and use it to index RanderBody again, so the order of the list must not change
    // after this.
    for (size_t i = 0; i < RanderBody.size(); ++i)
        if (Transform* part = RanderBody[i].get())
            if (auto* sensor = part->gameObject().getComponent<BodyTuochRAYS>()) sensor->RayOrder = static_cast<int>(i);
    Sounds = world().findFirst<Camera_Zoom>();
    bodyBritnuss = 0.8f;
    // Starting at the full count makes a reset that had no fade before it finish in one pass: with
    // TimeOfReset 3, the test 3 < 2 in RESET_FOR_PLATFORM_CHOICE fails at once. The fade sets the
    // counter to 0 to get several passes.
    resetTimeFrame = TimeOfReset;
}

// ---------------------------------------------------------------- each frame

void RIP::onFrame() {
    const Input* input = world().service<Input>();

    // Zero means there is nothing to save. The last value handed over is remembered, so the menu
    // is written only when the number changes.
    if (MAIN_LEVEL_SAVE != 0 && MAIN_LEVEL_SAVE != MAIN_LEVAL_frame) {
        if (auto* menu = dynamic_cast<Ui_Manu*>(Ui_Manu_.get())) menu->Standing_Level_For_Save = MAIN_LEVEL_SAVE;
        MAIN_LEVAL_frame = MAIN_LEVEL_SAVE;
    }
    // This only raises DEAD: there is no ragdoll and the controllers stay on. deathFade then picks
    // it up like any other death.
    if (input && input->keyDown(Key::R)) DEAD = true;

    // Once raised, this request renews itself: the sprites go back to their rest positions, the
    // flag drops, and the sequence raises it again after ResetSpitePositionTime seconds. The flag
    // has to drop before the wait, or a new sequence would start every frame.
    if (ResetSpitePosition) {
        for (const auto& sprite : BoySpriteRenderer)
            if (Transform* s = sprite.get())
                if (auto* rest = s->gameObject().getComponent<CharectorSpritPosition>()) rest->SetLocalePosition();
        ResetSpitePosition = false;
        startSequence(respriteAfter(ResetSpitePositionTime));
    }

    const Vector3 p = transform().position();
    // worldZones reads this copy, so its zones are judged by where the boy stood before crushTests
    // centred him.
    _ripStruct.Position = p;

    // The boy is told only when he crosses a border of the zone. Both ends are exclusive, and as
    // the remembered state starts as false, nothing is written until he first enters.
    const bool inSlideBlock = p.x > zones.slideBlockStart && p.x < zones.slideBlockEnd;
    if (inSlideBlock != slideBlockInside_) {
        slideBlockInside_ = inSlideBlock;
        if (BOY) BOY->SlideBlockFrame = inSlideBlock;
    }

    crushTests();

    // The spray hangs beside sprite 8, under the same parent, and is due to be destroyed after 8
    // seconds. sprayHandCutOb keeps hold of it so that levelControl can remove it earlier. The
    // request is dropped even when the sprite or the prefab is missing, so it is not retried.
    if (SprayHandCut) {
        if (!Prefab_HandCutSpray.empty() && BoySpriteRenderer.size() > 8 && BoySpriteRenderer[8] &&
            BoySpriteRenderer[8]->parent()) {
            if (Object* spray = world().instantiate(Prefab_HandCutSpray.name, BoySpriteRenderer[8]->parent())) {
                spray->transform().setLocalPosition(Vector3(0, 0, 0));
                sprayHandCutOb = &spray->transform();
                world().destroy(spray, 8);
            }
        }
        SprayHandCut = false;
    }

    worldZones();
    arrowFollowUp();

    // appliedBritnuss_ starts at -1, which no brightness set here equals, so the first frame
    // always paints the sprites. Running after worldZones lets a zone change show in the same
    // frame. Painting replaces the whole colour, alpha included, with 1.
    if (bodyBritnuss != appliedBritnuss_) {
        appliedBritnuss_ = bodyBritnuss;
        for (const auto& sprite : BoySpriteRenderer)
            if (Transform* s = sprite.get())
                if (auto* r = s->gameObject().getComponent<kestrune::engine::SpriteRenderer>())
                    r->color = Color(bodyBritnuss, bodyBritnuss, bodyBritnuss, 1);
    }

    levelControl();

    if (StopMovingArrows != lastStopMovingArrows_) {
        lastStopMovingArrows_ = StopMovingArrows;
        for (const auto& sensor : BodyTuochRAYS_)
            if (sensor) sensor->StopMovingArrows = StopMovingArrows;
    }

    // A request made while he is already dead is not consumed here; RESET_FOR_PLATFORM_CHOICE
    // clears it, so it cannot kill him again after the respawn. Being last in the frame, this sees
    // a DEAD that levelControl may just have cleared.
    if (DeadBody && !DEAD) {
        DeadBody = false;
        Ragdoll(1);
        PlayerSriptAccses(false);
        if (IkSet) IkSet->setActive(false);
        ParticalsParent();
        HorizontalDead = true;
        DEAD = true;
    }
}

kestrune::engine::Sequence RIP::respriteAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    ResetSpitePosition = true;
}

// Tests for a squeeze from the sides, then for one from above and below. Both work on the position
// read at the start, so the vertical test still uses the old x after he has been centred. A side
// kill sets DEAD, which makes the vertical part return before it kills a second time.
void RIP::crushTests() {
    const Vector3 p = transform().position();
    const float top = p.y + 0.8f;
    const float bottom = p.y + 0.1f;
    float x = p.x;
    bool moved = false;

    for (int i = 0; i < 8; ++i) {
        // Eight heights spread over the 0.7 between top and bottom, about 0.1 apart: ray 0 is at
        // p.y + 0.8 and ray 7 at about p.y + 0.1.
        const float y = top - (top - bottom) * 0.143f * static_cast<float>(i);
        auto right = Physics2D::Raycast(world(), Vector2(p.x, y), Vector2(1, 0), 0.25f, Mask);
        auto left = Physics2D::Raycast(world(), Vector2(p.x, y), Vector2(-1, 0), 0.25f, Mask);
        if (!right || !left) continue;
        Object* a = right.gameObject();
        Object* b = left.gameObject();
        // Walls on both sides within 0.25 count as a squeeze only when they belong to two
        // different objects. One object hit on both sides, or a box on either side, does not crush
        // him.
        if (!a || !b || a == b || a->compareTag("BoxObject") || b->compareTag("BoxObject")) continue;
        // With hits centred at 2.2 on the right and 1.9 on the left, he is put at 2.05. The loop
        // does not stop at the first squeeze, so the lowest ray that finds one decides x. This
        // goes on after death, keeping the body between moving walls.
        x = (right.centroid.x + left.centroid.x) * 0.5f;
        moved = true;
        if (BOY) BOY->Strack_In_The_Wall_Player = true;
        Strack_In_The_Wall = false;
        if (!DEAD) {
            if (targetFPS) targetFPS->BoyLightOffAndOn = true;
            Ragdoll(1);
            PlayerSriptAccses(false);
            if (IkSet) IkSet->setActive(false);
            ParticalsParent();
            HorizontalDead = true;
            DEAD = true;
        }
    }
    // Every frame the boy stands at z 0; a crushed boy is centred between the two walls.
    if (!Iam_Blass) transform().setPosition(Vector3(moved ? x : p.x, p.y, 0));

    // Something crosses the line through his body. That is a crush only when a different object
    // supports him within 0.25 below his feet: without support he can still be pushed down, and
    // one object found by both tests is not pressing from two sides.
    auto through = Physics2D::Linecast(world(), Vector2(p.x, bottom), Vector2(p.x, top), Mask);
    if (!through) return;
    auto below = Physics2D::Raycast(world(), Vector2(p.x, bottom), Vector2(0, -1), 0.25f, Mask);
    if (!below || DEAD) return;
    if (through.gameObject() == below.gameObject()) return;
    if (targetFPS) targetFPS->BoyLightOffAndOn = true;
    PlayerSriptAccses(false);
    if (IkSet) IkSet->setActive(false);
    VarticalDead = true;
    Ragdoll(1);
    ParticalsParent();
    DEAD = true;
}

void RIP::worldZones() {
    const float x = _ripStruct.Position.x;
    if (x < zones.yellowDustStart) {
        // DustChanger is the index into FootDust that FootStapsDust uses: 2 left of
        // footDustGrayEnd, 0 from there to yellowDustStart, 1 beyond it. The two frame flags
        // exclude each other, so the big dust colour is written only on a crossing and once on the
        // first frame.
        DustChanger = x < zones.footDustGrayEnd ? 2 : 0;
        if (!DustChangerFrameGray) {
            DustChangerFrameGray = true;
            DustChangerFrameYallow = false;
            if (Sounds) Sounds->ChangeBigDustColor = false;
        }
    } else {
        DustChanger = 1;
        if (!DustChangerFrameYallow) {
            DustChangerFrameYallow = true;
            DustChangerFrameGray = false;
            if (Sounds) Sounds->ChangeBigDustColor = true;
        }
    }

    Object& boy = gameObject();
    Component* torch = PeerLink::find(&boy, PendingPeers::Light_Off_of_TorchFlipHandIK);
    // Left of darkStartEnd he is dimmed and the sitting clip starts once. Between darkStartEnd and
    // darkAreaEnd a running clip is ended but the brightness is left alone, so he stays dark on
    // the way out and bright on the way in.
    if (x < zones.darkStartEnd) {
        bodyBritnuss = 0.3f;
        if (torch) PeerLink::setField(&boy, PendingPeers::Light_Off_of_TorchFlipHandIK, true);
        if (!sittingAnimationFrame && !clipFrame) {
            clipFrame = true;
            sittingAnimationFrame = true;
            if (BOY) {
                BOY->playClips = true;
                BOY->StartSitDownAnimation_Play_frame = false;
            }
        }
    } else if (x < zones.darkAreaEnd) {
        if (clipFrame) {
            if (BOY) BOY->ResetSittingAnimation();
            clipFrame = false;
        }
    }
    if (x < zones.darkAreaEnd) {
        bodyBritnussLCFrame = false;
    } else {
        // sittingAnimationFrame is released only out here. Stepping back into the dark from the
        // middle stretch therefore does not replay the sitting clip.
        sittingAnimationFrame = false;
        if (!bodyBritnussLCFrame) {
            bodyBritnussLCFrame = true;
            bodyBritnuss = 0.8f;
            if (torch) PeerLink::setField(&boy, PendingPeers::Light_Off_of_TorchFlipHandIK, false);
            if (BOY) BOY->StartSitDownAnimation_Play_Reset();
            // Covers a move that skips the middle stretch in one frame, where the clip would
            // otherwise have been ended.
            if (clipFrame) {
                if (BOY) BOY->ResetSittingAnimation();
                clipFrame = false;
            }
        }
    }
}

void RIP::arrowFollowUp() {
    // A request set from outside: the part numbered ArrowParth is pinned and the others hang from
    // physics. It is consumed at once, so the pinning runs a single time per request.
    if (Iam_Dead_For_Arrow) {
        PinnedRagdoll(ArrowParth, true);
        PlayerSriptAccses(false);
        DEAD = true;
        DeadArrow = true;
        if (IkSet) IkSet->setActive(false);
        Iam_Dead_For_Arrow = false;
    }
    if (DeadArrow && ArrowTransform) {
        const Vector3 a = ArrowTransform->position();
        // The offset measured in ArrowHit is kept. With the arrow at (5, 3) and the boy at (4.5,
        // 2) the offset is (0.5, 1), so when the arrow reaches (6, 3) he is put at (5.5, 2). The
        // struck part is then set on the arrow itself, after the root, because moving the root
        // carries its children along.
        transform().setPosition(Vector3(a.x - deadPosition.x, a.y - deadPosition.y, 0));
        if (ArrowParth >= 0 && static_cast<size_t>(ArrowParth) < RanderBody.size() && RanderBody[ArrowParth])
            RanderBody[ArrowParth]->setPosition(a);
    }
    if (bloodSprayAgain) {
        if (DEAD && BoySpriteRenderer.size() > 2 && BoySpriteRenderer[2]) {
            const Vector3 at = BoySpriteRenderer[2]->position();
            BloodSprayAt(&at);
        }
        bloodSprayAgain = false;
    }
    // The first entry is the oldest spray since the last reset, which empties the list. Only that
    // one follows the struck part; later sprays stay where they were made.
    if (bloofFollowTheBody && !NewBodyParts.empty() && NewBodyParts.front() && ArrowParth >= 0 &&
        static_cast<size_t>(ArrowParth) < RanderBody.size() && RanderBody[ArrowParth])
        NewBodyParts.front()->setPosition(RanderBody[ArrowParth]->position());
}

// ---------------------------------------------------------------- each physics step

void RIP::onPhysicsStep() {
    // The sensors and the gore are stepped before the fade. deathFade only raises Reset_Deat when
    // the screen is black; the reset itself happens in the next frame step, in levelControl.
    if (EnableBodyTuochRAYS)
        for (const auto& sensor : BodyTuochRAYS_)
            if (sensor) sensor->Body();
    if (PhysicDead)
        for (const auto& sensor : BodyTuochRAYS_)
            if (sensor) sensor->ShakingBody(ShakingBody);
    if (VarticalDead)
        for (const auto& gore : blassBloods_)
            if (gore) gore->VarticalDead();
    if (HorizontalDead && Strack_In_The_Wall)
        for (const auto& gore : blassBloods_)
            if (gore) gore->HorizontalDead();
    deathFade(time().deltaTime());
}

// ---------------------------------------------------------------- kill paths

void RIP::Ragdoll(float gravity) {
    // Parts that already have a body are skipped, so a second call adds nothing and the first
    // gravity stays. The sensors are set up in a separate loop, after every part has had its body
    // added.
    for (const auto& part : RanderBody) {
        Transform* t = part.get();
        if (!t || t->gameObject().getComponent<Rigidbody2D>()) continue;
        auto& body = t->gameObject().addComponent<Rigidbody2D>();
        body.setGravityScale(gravity);
        body.setMass(5);
    }
    for (const auto& part : RanderBody)
        if (Transform* t = part.get())
            if (auto* sensor = t->gameObject().getComponent<BodyTuochRAYS>())
                sensor->MakePhysicsForDead(false, BoxColliderMaterial, RigidBodyMaterial);
    PhysicDead = true;
}

void RIP::PinnedRagdoll(int part, bool trigger) {
    for (const auto& p : RanderBody) {
        Transform* t = p.get();
        if (!t || t->gameObject().getComponent<Rigidbody2D>()) continue;
        t->gameObject().addComponent<Rigidbody2D>().setMass(5);
    }
    // The struck part becomes static so the rest of the body hangs from it. This has to follow the
    // loop that adds the bodies, and an index out of range leaves no part pinned.
    if (part >= 0 && static_cast<size_t>(part) < RanderBody.size() && RanderBody[part])
        if (auto* body = RanderBody[part]->gameObject().getComponent<Rigidbody2D>())
            body->setBodyType(RigidbodyType2D::Static);
    for (const auto& p : RanderBody)
        if (Transform* t = p.get())
            if (auto* sensor = t->gameObject().getComponent<BodyTuochRAYS>()) {
                sensor->BodyPartsClimb = false;
                sensor->MakePhysicsForDead(trigger, BoxColliderMaterial, RigidBodyMaterial);
            }
    ShakingBody = true;
}

// RIP leaves itself out of this list, because it has to keep running to fade and respawn him.
// Switching back on does more than switching off: the boy, climbing and ladder components also
// clear their death state, so call it with true only as part of a reset.
void RIP::PlayerSriptAccses(bool enabled) {
    Object& boy = gameObject();
    if (auto* animator = boy.getComponent<kestrune::engine::Animator>()) animator->setEnabled(enabled);
    if (auto* climb = boy.getComponent<Kestrune_456::RayCastsClimb>()) climb->setEnabled(enabled);
    if (auto* levers = boy.getComponent<SwitchMove>()) levers->setEnabled(enabled);
    if (auto* ladder = boy.getComponent<Kestrune_456::LadderWallClimb>()) ladder->setEnabled(enabled);
    if (auto* aiming = boy.getComponent<IkMenagemant>()) aiming->setEnabled(enabled);
    if (auto* objects = boy.getComponent<ObjectController>()) objects->setEnabled(enabled);
    if (BOY) BOY->setEnabled(enabled);
    if (auto* riding = boy.getComponent<MovingPlatformStick>()) riding->setEnabled(enabled);
    if (!enabled) return;
    if (BOY) BOY->ResetAfterDead();
    // The climbing and ladder components clear their records' death state.
    if (auto* climb = boy.getComponent<Kestrune_456::RayCastsClimb>()) climb->ResetAfterDead();
    if (auto* ladder = boy.getComponent<Kestrune_456::LadderWallClimb>()) ladder->ResetAfterDead();
}

// There is no DEAD check, so an arrow can also take over a body that is already dead. Iam_Blass
// stops crushTests from writing his position, which would compete with the arrow that carries him.
// Without an arrow object the spray is made at the boy, the offset is zero and arrowFollowUp has
// nothing to follow.
void RIP::ArrowHit(int rayOrder, Transform* arrowObject) {
    Iam_Blass = true;
    DEAD = true;
    DeadArrow = true;
    if (IkSet) IkSet->setActive(false);
    ArrowParth = rayOrder;
    ArrowTransform = arrowObject;
    const Vector3 boy = transform().position();
    Vector3 at = arrowObject ? arrowObject->position() : boy;
    deadPosition = Vector2(at.x - boy.x, at.y - boy.y);
    ParticalsParent();
    BloodSprayAt(&at);
    bloofFollowTheBody = true;
    PlayerSriptAccses(false);
    PinnedRagdoll(rayOrder, false);
    if (Sounds) Sounds->BloodSpray();
}

// Unlike ArrowHit, this leaves the body free to fall and nothing carries it. The spray is made
// without a point because bloofFollowTheBody moves it onto the struck part from the next
// arrowFollowUp on.
void RIP::TrowArrowHip(int rayOrder) {
    if (DEAD) return;
    randomSound(80, 83);
    sound(103);
    ArrowParth = rayOrder;
    Ragdoll(1);
    PlayerSriptAccses(false);
    if (IkSet) IkSet->setActive(false);
    ParticalsParent();
    BloodSprayAt(nullptr);
    bloofFollowTheBody = true;
    DEAD = true;
}

// A fatal fall. The body falls at half gravity, and VarticalDead makes the physics step run the
// vertical gore until the reset clears it.
void RIP::CollingFromAnimation() {
    if (DEAD) return;
    PlayerSriptAccses(false);
    if (IkSet) IkSet->setActive(false);
    VarticalDead = true;
    Ragdoll(0.5f);
    ParticalsParent();
    DEAD = true;
}

Object& RIP::ParticalsParent() {
    // One holder per death: a second kill path of the same death reuses it.
    if (Object* holder = Parant_Partcals.get(); holder && !holder->isDestroying()) return *holder;
    Object& holder = world().createObject("Parant_Particals");
    Parant_Partcals = &holder;
    return holder;
}

void RIP::BloodSprayAt(const Vector3* point) {
    if (Prefab_NewBloodSpray.empty()) return;
    Object* spray = world().instantiate(Prefab_NewBloodSpray.name);
    if (!spray) return;
    // The holder comes first and the world position after, so where the holder stands does not
    // matter. Being under the holder also ties the spray to the cleanup in destroyDeathObjects.
    spray->transform().setParent(&ParticalsParent().transform());
    if (point) spray->transform().setPosition(*point);
    NewBodyParts.push_back(&spray->transform());
    std::vector<kestrune::engine::ParticleSystem*> systems;
    spray->getComponentsInChildren(systems, true);
    // The sign of the boy's x scale gives the side the blood flies to: a scale of -1 gives -3, a
    // scale of 1 gives 3.
    const float facing = transform().localScale().x * 3;
    for (auto* ps : systems) ps->velocityOverLifetime.x.constantMax = facing;
}

// Expects degrees from 0 to 360. With m at 75, an angle of 90 gives (0, -75) and 225 gives (75,
// 75). The bounds are exclusive, so an angle exactly on one, such as 70, gives no push. A negative
// angle lands in the sector around 0.
RIP::Vector2 RIP::Force(float rotation, float m) {
    const float r = rotation;
    if (r > 300 && r < 340) return {-m, m};
    if (r > 250 && r < 300) return {0, m};
    if (r > 200 && r < 250) return {m, m};
    if (r > 160 && r < 200) return {m, 0};
    if (r > 110 && r < 160) return {m, -m};
    if (r > 70 && r < 110) return {0, -m};
    if (r > 20 && r < 70) return {-m, -m};
    if (r < 20 || r > 340) return {-m, 0};
    return {0, 0};
}

// ---------------------------------------------------------------- animation services

void RIP::sound(int index) {
    if (Sounds) Sounds->Play(index);
}

void RIP::randomSound(int from, int to) { sound(world().random().RangeInclusive(from, to)); }

void RIP::FootStapsDust(int orLeg) {
    auto dust = [this] {
        // On low settings only the dust is dropped; the step sound is played by the caller either
        // way. The remaining checks make a missing prefab or foot sprite a step without dust.
        if (LowAndMobile) return;
        if (DustChanger < 0 || static_cast<size_t>(DustChanger) >= FootDust.size()) return;
        if (FootDust[DustChanger].empty()) return;
        if (BoySpriteRenderer.size() <= 19 || !BoySpriteRenderer[19]) return;
        Vector3 at = BoySpriteRenderer[19]->position();
        at.z = 0;
        world().instantiate(FootDust[DustChanger].name, at, Quaternion::identity(), Dustbin.get());
    };
    const bool grounded = BOY && BOY->Its_Grund;
    // Legs 0 and 1 take turns through footStapsFrame: 0 counts only while it is false, 1 only
    // while it is true, so a repeated event for one leg gives a single step. Both need ground and
    // an unset FootStapsSoundFrame. -1 skips all of these checks, and other values play the sound
    // without dust.
    switch (orLeg) {
    case -1:
        dust();
        randomSound(0, 4);
        break;
    case 0:
        if (!footStapsFrame && grounded && !FootStapsSoundFrame) {
            dust();
            randomSound(0, 4);
            footStapsFrame = true;
        }
        break;
    case 1:
        if (footStapsFrame && grounded && !FootStapsSoundFrame) {
            dust();
            randomSound(0, 4);
            footStapsFrame = false;
        }
        break;
    default:
        randomSound(0, 4);
        break;
    }
}

// Numbers above 100 are replaced: 103 plays 82, while 100 still plays 100.
void RIP::SoundFromAnimation(int index) { sound(index > 100 ? 82 : index); }

void RIP::PlayerCrySoundLoopStart() {
    if (!Sounds) return;
    Sounds->Stop(61);
    Sounds->Stop(64);
    Sounds->Cry = true;
}

// The table is matched to RanderBody by index, so the order of that list matters here too. Parts
// past the fourteenth are left alone, and only local positions are restored, not rotations.
void RIP::SetChildPosition() {
    static const Vector3 rest[14] = {{-0.329f, 0, 0}, {0.279f, 0, 0}, {0.35f, 1.651f, 0}, {0, -9.02f, 0},
                                     {0.29f, 0, 0},   {0.26f, 2.98f, 0}, {0.29f, 0, 0},  {0.28f, -5.96f, 0},
                                     {0, 0, 0},       {0.35f, 2.98f, 0}, {0.41f, 8.94f, 0}, {0, 0, 0},
                                     {0.3f, -4.47f, 0}, {0.43f, -7, 45}};
    for (size_t i = 0; i < RanderBody.size() && i < 14; ++i)
        if (Transform* part = RanderBody[i].get()) part->setLocalPosition(rest[i]);
}

} // namespace Kestrune_456
