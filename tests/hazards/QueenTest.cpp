#include "hazards/Queen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "tests/hazards/FinaleRig.h"

namespace {

using namespace kestrune;
using test::FinaleRig;

// Seconds of the 1/64 frames the rig runs, for readable limits.
int secs(float s) { return static_cast<int>(std::ceil(s * 64.0f)); }

// Walks the Queen from the zone to the start of her vision (stage 4), firing her clip events.
void toVision(FinaleRig& r) {
    r.frames(1);
    r.enterZone();
    r.until([&] { return r.queen->Changer == 1; }, secs(2));
    r.event("GetAnimation", 1);
    r.until([&] { return r.queen->Level == 2; }, secs(5));
    r.until([&] { return r.queen->Changer == 2; }, secs(2));
    r.event("GetAnimation", 3);
    for (int i = 0; i < 7; ++i) {
        r.event("GetFlashMagic");
        r.frames(2);
    }
    r.until([&] { return r.queen->Changer == 1; }, secs(4));
    r.event("GetAnimation", 1);
    r.until([&] { return r.queen->Level == 4; }, secs(5));
}

TEST(Queen, TheZoneStartsHerAndTheWalksEndAtTheirMarks) {
    FinaleRig r;
    r.frames(1);
    EXPECT_EQ(r.queen->Level, 0);
    EXPECT_FALSE(r.queen->Action);
    r.enterZone();
    EXPECT_EQ(r.queen->Level, 1);
    EXPECT_TRUE(r.queen->Action);
    EXPECT_TRUE(r.boy->IK_Block && r.boy->FaceToQueenFirstStep);
    EXPECT_TRUE(r.arm->GetNewHand);
    EXPECT_EQ(r.queen->pointChanger, 1);
    EXPECT_EQ(r.walk->BOY.get(), r.boy);
    EXPECT_EQ(r.laser->targetPoint->parent(), r.boy->FlashTargetPoint.get());
    // Her walk-up waits for her clip's event.
    r.frames(secs(1.5f));
    EXPECT_EQ(r.queen->Changer, 1);
    EXPECT_FLOAT_EQ(r.queenObject->transform().position().x, 3016.6f);
    r.event("GetAnimation", 1);
    const int n = r.until([&] { return r.queen->Level == 2; }, secs(5));
    EXPECT_NEAR(r.queenObject->transform().position().x, 3016.6f - 0.89f, 0.051f);
    EXPECT_NEAR(n / 64.0f, (0.89f - 0.05f) / 0.45f, 0.05f) << "walk speed 0.45";
    // The camera looks at her view point, which drifts to its mark.
    EXPECT_EQ(r.camera->follow.get(), r.queen->cameraViwePoint.get());
    EXPECT_GT(r.queen->cameraViwePoint->localPosition().x, -9.67f + 1.0f) << "drifting to its mark";
}

TEST(Queen, EightGiftsFiveParticlesGlowOffAtTheSixthStageThreeAtTheSeventh) {
    FinaleRig r;
    r.frames(1);
    r.enterZone();
    r.queen->Level = 2;
    r.until([&] { return r.queen->Changer == 2; }, secs(2));
    r.event("GetAnimation", 2);
    r.frames(1);
    EXPECT_TRUE(r.zone->Startet) << "the glow starts with her gift clip";
    r.event("GetAnimation", 3);
    r.boy->HandBrock = true;
    struct Row {
        int gift;
        bool particle, glow;
        int level;
    };
    const Row rows[] = {{1, true, true, 2},   {2, true, true, 2},   {3, true, true, 2}, {4, true, true, 2},
                        {5, true, true, 2},   {6, false, false, 2}, {7, false, false, 3}, {8, false, false, 3}};
    std::set<engine::Object*> made;
    for (const Row& row : rows) {
        const size_t before = made.size();
        r.event("GetFlashMagic");
        r.frames(1);
        if (engine::Object* o = r.emitter->creatGameOB.get()) made.insert(o);
        if (row.gift <= 7) {
            EXPECT_EQ(r.queen->gift, row.gift);
        }
        EXPECT_EQ(made.size() > before, row.particle) << "gift " << row.gift;
        EXPECT_EQ(r.zone->Startet, row.glow) << "gift " << row.gift;
        EXPECT_EQ(r.queen->Level, row.level) << "gift " << row.gift;
    }
    EXPECT_FALSE(r.boy->HandBrock);
    EXPECT_EQ(r.queen->Changer, 4);
}


// The vision's moments, as times of the image timer u (S = 2): each row is the first u at which a
// state holds. The stick image's hand window (24.4..25.4) is not moved by S.
TEST(Queen, TheVisionOpensClosesAndMovesTheHandAtItsTimes) {
    FinaleRig r;
    toVision(r);
    ASSERT_EQ(r.queen->Level, 4);
    struct Mark {
        const char* what;
        float u;
        float seen = -1;
    };
    Mark marks[] = {{"door image opens", 2.0f},  {"hand 4", 9.0f},        {"door closes", 10.4f},
                    {"stick image opens", 17.0f}, {"hand 5", 24.4f},       {"hand 5 ends", 25.4f},
                    {"stage 5", 25.4f}};
    bool handFive = false;
    float moveMax = 0;
    for (int i = 0; i < secs(32) && r.queen->Level == 4; ++i) {
        r.frames(1);
        const float u = r.queen->DilayImage;
        auto mark = [&](int k, bool now) {
            if (now && marks[k].seen < 0) marks[k].seen = u;
        };
        mark(0, r.portal->PortalOpen && r.portal->Image1);
        mark(1, r.boy->HandAnimation == 4);
        mark(2, r.queen->imageFrame);
        mark(3, r.portal->PortalOpen && r.portal->image2);
        if (r.boy->HandAnimation == 5) handFive = true;
        mark(4, r.boy->HandAnimation == 5);
        mark(5, handFive && r.boy->HandAnimation != 5);
        moveMax = std::max(moveMax, r.boy->AnimationMove);
    }
    marks[6].seen = r.queen->Level == 5 ? r.queen->DilayImage : -1;
    for (const Mark& m : marks) EXPECT_NEAR(m.seen, m.u, 1.5f / 64) << m.what;
    EXPECT_GT(moveMax, 0.5f) << "the boy's move rises while 9 < t < 11";
    EXPECT_EQ(r.boy->AnimationMove, 0.0f) << "and is back to 0 in the second image";
    EXPECT_FALSE(r.portal->PortalOpen);
    EXPECT_TRUE(r.queen->imageShowReset);
    // Stage 5: eight seconds later the boy gets his new hand and the camera goes back to him.
    r.until([&] { return r.queen->Level == 6; }, secs(9));
    EXPECT_NEAR(r.queen->DilayTimes, 0.0f, 1e-6f);
    EXPECT_TRUE(r.boy->NewHandAct && r.boy->REFRASH_ACT);
    EXPECT_FALSE(r.boy->NormaleAct || r.boy->HandBrockAct);
    EXPECT_EQ(r.queen->pointChanger, 2);
}

// Stage 6 to 8: the hand-over, the blow, the souls and the stick's drop.
TEST(Queen, TheStickIsTakenTheBlowComesTheSoulsPassAndTheDropEndsIt) {
    FinaleRig r;
    r.frames(1);
    r.enterZone();
    r.queen->Level = 6;
    r.frames(1);
    EXPECT_TRUE(r.dropFirst->drop) << "the first drop is released";
    EXPECT_FLOAT_EQ(r.queenObject->transform().position().x, 3015.05f);
    EXPECT_EQ(r.ik->transform().parent()->gameObject().name(), "LightWave1");
    // The boy's give-stick clip asks for her hand: the IK weight ramps up.
    r.boy->MoveForGiveStick = 2;
    r.frames(secs(1.2f));
    EXPECT_EQ(r.queen->Changer, 5);
    EXPECT_GE(r.ik->weight, 1.0f);
    // Her take clip: the stick passes into her hand and turns to 215.22 while the weight falls.
    r.event("GetStickAnd", 3);
    EXPECT_EQ(r.boy->MoveForGiveStick, 3);
    r.frames(1);
    EXPECT_EQ(r.stick->handOver, 1);
    EXPECT_EQ(r.stick->handAngle, -37.0f);
    EXPECT_EQ(r.camera->follow.get(), r.laser->CameraFollower.get());
    r.until([&] { return r.queen->ikSmooth <= 0; }, secs(2));
    EXPECT_EQ(r.stick->handOver, 1) << "once";
    EXPECT_NEAR(r.queen->stickRotat, 215.22f, 2.0f);
    EXPECT_NEAR(r.handPoint->localEulerAngles().z, r.queen->stickRotat, 0.01f);
    // The beam starts from her clip; the charge flash is stepped until it ends.
    r.event("GetStickAnd", 30);
    EXPECT_TRUE(r.laser->Flash);
    EXPECT_TRUE(r.boy->BlinkPlayer);
    EXPECT_EQ(r.stick->OuterBritnuss, 40.0f);
    EXPECT_TRUE(r.hub->Laser && r.hub->Drums);
    r.event("Stick_Flash");
    EXPECT_TRUE(r.flash->StartEffect);
    r.frames(5);
    EXPECT_EQ(r.flash->steps, 3) << "stepped until it reports it ended";
    EXPECT_FALSE(r.queen->stickFlash);
    // The blow.
    r.boy->GetStick = true;
    r.queen->StickFlashForce = true;
    r.frames(1);
    EXPECT_EQ(r.boy->MoveForGiveStick, 4);
    EXPECT_FALSE(r.boy->GetStick);
    EXPECT_TRUE(r.arm->BlockAll);
    EXPECT_EQ(r.laser->flashhitPoint.get(), r.body);
    EXPECT_EQ(r.soul1->Target.get(), r.body);
    EXPECT_EQ(r.soul2->OrginPoint.get(), r.body);
    EXPECT_EQ(r.queen->Changer, 6);
    // The souls set off nine seconds later; the linked one sends step 5 on its way.
    r.until([&] { return r.soul1->Change; }, secs(10));
    EXPECT_NEAR(r.queen->soleStart, 9.0f, 2.0f / 64);
    EXPECT_NEAR(r.queenObject->transform().position().x, 3016.57f, 0.002f);
    r.until([&] { return r.boy->MoveForGiveStick == 5; }, secs(10));
    EXPECT_EQ(r.boy->MoveForGiveStick, 5);
    // When it has gone dark: stage 7, and 0.4 s later step 6.
    r.until([&] { return r.queen->Level == 7; }, secs(120));
    ASSERT_EQ(r.queen->Level, 7);
    const double dark = r.now();
    r.until([&] { return r.boy->MoveForGiveStick == 6; }, secs(1));
    EXPECT_NEAR(r.now() - dark, 0.4, 2.0 / 64);
    EXPECT_FALSE(r.boy->BlinkPlayer);
    EXPECT_EQ(r.stick->flights, 1) << "the stick flies off";
    EXPECT_FALSE(r.laser->Flash);
    r.frames(10);
    EXPECT_EQ(r.queen->Level, 7) << "waits for the stick's drop";
    r.drop->drop = true;
    r.frames(1);
    EXPECT_EQ(r.queen->Level, 8);
    EXPECT_EQ(r.laser->CameraChanger, 1);
    EXPECT_EQ(r.stick->disabled, 1);
}

// A reset before stage 6 sends her home to wait for the zone; after it she resumes at the stick.
TEST(Queen, AResetBeforeStageSixSendsHerHomeAfterItResumesAtTheStick) {
    struct Row {
        int level;
        bool action;
        int levelAfter;
        bool home;
    };
    for (const Row row : {Row{3, true, 0, true}, Row{6, true, 6, false}}) {
        FinaleRig r;
        r.frames(1);
        r.enterZone();
        r.queen->Level = row.level;
        r.queen->Changer = 4;
        r.queen->gift = 7;
        r.frames(2);
        r.queenObject->transform().setPosition({3014.0f, -58.53f, 0});
        r.queen->ResetValue();
        EXPECT_EQ(r.queen->Level, row.levelAfter) << "from " << row.level;
        EXPECT_EQ(r.queen->Action, row.action && !row.home) << "from " << row.level;
        EXPECT_EQ(r.queen->gift, 0);
        EXPECT_EQ(r.queen->Changer, 0);
        EXPECT_EQ(r.ik->weight, 0.0f);
        EXPECT_TRUE(r.queen->animationResetAll);
        EXPECT_EQ(r.flash->resets, 1);
        EXPECT_FLOAT_EQ(r.queenObject->transform().position().x, row.home ? 3016.6f : 3014.0f);
        EXPECT_NEAR(r.handPoint->localEulerAngles().z, 360.0f - 231.81f, 0.01f);
        r.frames(secs(2.1f));
        EXPECT_FALSE(r.queen->animationResetAll) << "cleared 2 s later";
        if (row.home) {
            r.enterZone();
            EXPECT_EQ(r.queen->Level, 1) << "the zone starts her again";
        }
    }
}

// Steering: left input is ignored from 26.4 off the tomb's x on, right never; the tomb is reached
// within 4.41 of it.
TEST(Queen, TheSteeringIgnoresLeftFarFromTheTombAndReachesItWithinItsReach) {
    struct Row {
        float x, input;
        bool moves, climb;
    };
    const Row rows[] = {
        {3014.40f, -1, false, false}, // 26.42 off: left ignored
        {3014.44f, -1, true, false},  // 26.38 off: left taken
        {3014.00f, 1, true, false},   // right never ignored
        {3036.50f, 1, true, true},    // 4.32 off: she has reached her tomb
        {3036.30f, 1, true, false},   // 4.52 off
    };
    for (const Row& row : rows) {
        FinaleRig r;
        auto& anim = r.queenObject->addComponent<engine::Animator>();
        anim.setController("queen");
        r.frames(1);
        r.queen->Level = 8;
        r.queen->Action = true;
        r.queen->Boy = r.boy;
        r.queen->StartMove = true;
        r.boy->TakeControleEnimey = true;
        r.boy->DarectMoveX = row.input;
        r.queenObject->transform().setPosition({row.x, -58.53f, 0});
        r.frames(3);
        const float moved = r.queenObject->transform().position().x - row.x;
        EXPECT_EQ(moved != 0.0f, row.moves) << row.x << " " << row.input;
        if (row.moves) {
            EXPECT_EQ(moved > 0, row.input > 0);
        }
        EXPECT_EQ(r.queen->ClimbStars, row.climb) << row.x;
        EXPECT_EQ(r.queen->FacingRight, row.moves && row.input > 0);
        EXPECT_EQ(anim.getFloat("Speed"), r.queen->DierctX) << "her walk clip's speed is the steering speed";
        EXPECT_EQ(anim.getInteger("Change Action"), r.queen->Changer);
    }
}

TEST(Queen, AtHerTombTheLyingDownAndTheEndCameraStartOnce) {
    FinaleRig r;
    r.frames(1);
    r.queen->Level = 8;
    r.queen->Action = true;
    r.queen->Boy = r.boy;
    r.boy->TakeControleEnimey = true;
    r.queen->ClimbStars = true;
    r.queen->DierctX = 2;
    r.laser->CameraChanger = 2;
    r.frames(1);
    EXPECT_TRUE(r.sleep->StartAnimation);
    EXPECT_TRUE(r.look->CameraPos);
    EXPECT_EQ(r.laser->CameraChanger, 0);
    EXPECT_EQ(r.queen->Changer, 9);
    EXPECT_EQ(r.queen->DierctX, 0.0f);
    r.look->CameraPos = false;
    r.frames(1);
    EXPECT_FALSE(r.look->CameraPos) << "once";
}

// Without its charge flash the blow follows the flash event at once, logged once.
TEST(Queen, WithoutTheChargeFlashTheBlowFollowsAtOnce) {
    engine::LogCapture log;
    FinaleRig r;
    r.queen->InStickFlashEffect_ = &r.at("NoFlash", {0, 0, 0});
    r.frames(1);
    r.event("Stick_Flash");
    r.event("Stick_Flash");
    EXPECT_TRUE(r.queen->StickFlashForce);
    EXPECT_EQ(log.count("no charge flash on it"), 1);
    r.frames(2);
    EXPECT_FALSE(r.queen->stickFlash);
}

// Bad data: each fault is logged once and its step skipped, without a crash.
TEST(Queen, MissingPartnersAreLoggedOnceAndTheirStepsSkipped) {
    struct Row {
        const char* what;
        void (*spoil)(FinaleRig&);
        int level;
        const char* logged;
    };
    const Row rows[] = {
        {"no watched drop", [](FinaleRig& r) { r.queen->forDropDole = nullptr; }, 7, "field 'forDropDole'"},
        {"no souls", [](FinaleRig& r) { r.queen->SoleTransform1 = nullptr; }, 6, "SoleTransform1/2"},
        {"no stick", [](FinaleRig& r) { r.queen->stickOnHand_ = nullptr; }, 6, "field 'stickOnHand_'"},
        {"a drop object without its trigger", [](FinaleRig& r) { r.queen->forDropDole = &r.at("Bare", {0, 0, 0}); }, 7,
         "no drop trigger on it"},
    };
    for (const Row& row : rows) {
        engine::LogCapture log;
        FinaleRig r;
        row.spoil(r);
        r.frames(1);
        r.enterZone();
        r.queen->Level = row.level;
        r.boy->MoveForGiveStick = 3;
        r.queen->ikSmooth = 0.5f;
        r.frames(40);
        r.queen->StickFlashForce = true;
        r.frames(40);
        r.event("WaikUpAndGetControle");
        r.event("WaikUpAndGetControle");
        EXPECT_EQ(log.count(row.logged), 1) << row.what;
        if (row.level == 7) {
            EXPECT_EQ(r.queen->Level, 8) << "stage 7 does not wait for ever";
        }
    }
}

} // namespace
