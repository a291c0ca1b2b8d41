/*
 * Plays the hand-over of the stick and the flight of the souls in a prepared FinaleRig, moving
 * targets and boy by hand and counting frames. QueenShild lights up by distance and starts the
 * boy's first step when he comes near with the stick. SoleTransfar brightens, flies, then darkens,
 * and sends steps 5 and 6 to the boy along the way. Both talk to the rest through shared flags on
 * the hub and the boy's MoveForGiveStick, so the tests read or clear these between stages.
 */
#include "hazards/SoleTransfar.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "hazards/QueenShild.h"
#include "tests/hazards/FinaleRig.h"

namespace {

using namespace kestrune;
using test::FinaleRig;

TEST(QueenShild, TheGlowPeaksAtThreeAtDistanceZeroAndIsDarkFromOne) {
    struct Row {
        float d, intensity;
        bool sheild;
    };
    // The light is 3 times what is left of the distance to 1, so 0.5 gives 1.5. At exactly 1 it is
    // dark but Sheild is still up; only beyond that is the flag down.
    const Row rows[] = {{0.0f, 3.0f, true}, {0.5f, 1.5f, true}, {1.0f, 0.0f, true}, {1.5f, 0.0f, false}};
    for (const Row& row : rows) {
        FinaleRig r;
        r.shield->Target->setPosition({3012.8f + row.d, -58, 0});
        r.frames(1);
        EXPECT_NEAR(r.shield->ShildLight->intensity, row.intensity, 1e-5f) << row.d;
        EXPECT_EQ(r.hub->Sheild, row.sheild) << row.d;
    }
    // Moving away, the light falls by 0.5 a second and the loop flag goes with it.
    FinaleRig r;
    r.shield->Target->setPosition({3012.8f, -58, 0});
    r.frames(1);
    r.shield->Target->setPosition({3020, -58, 0});
    const int n = r.until([&] { return !r.hub->Sheild; }, 64 * 10);
    // From full light, 3 at 0.5 a second takes 6 seconds, or 384 frames. Two frames of slack cover
    // the frame in which the change is noticed.
    EXPECT_NEAR(n / 64.0f, 6.0f, 2.0f / 64);
    EXPECT_EQ(r.shield->ShildLight->intensity, 0.0f);
}

TEST(QueenShild, OnlyABoyWithTheStickStartsTheHandOverAtPointEight) {
    for (const bool stick : {false, true}) {
        engine::LogCapture log;
        FinaleRig r;
        auto& mid = r.at("Body", {3010, -58, 0}, r.boyObject);
        auto& sensorObject = r.sensor("Sensor", {3010, -58, 0}, {0.3f, 0.3f});
        // The boy is looked for exactly two levels above the collider, so the sensor needs the
        // object between it and him.
        sensorObject.transform().setParent(&mid.transform());
        r.boy->GetStick = stick;
        r.shield->onTriggerEnter(*sensorObject.getComponent<engine::BoxCollider2D>());
        EXPECT_EQ(r.boy->StickGive, stick);
        EXPECT_EQ(r.boy->MoveGuvingStick, stick ? 0.75f : 0.0f);
        r.frames(2);
        EXPECT_EQ(r.boy->MoveForGiveStick, 0) << "still 0.8 or more away";
        // That is 0.7 from x 3012.8, where the glow test has distance zero, and so just inside
        // 0.8.
        r.boyObject->transform().setPosition({3012.1f, -58, 0});
        r.frames(1);
        EXPECT_EQ(r.boy->MoveForGiveStick, stick ? 1 : 0);
        EXPECT_EQ(r.boy->MoveGuvingStick, 0.0f);
        EXPECT_EQ(log.count("two levels above"), 0);
        r.shield->Reeet = true;
        r.frames(1);
        EXPECT_EQ(r.boy->MoveForGiveStick, 0);
        EXPECT_FALSE(r.shield->BOY);
    }
}

TEST(QueenShild, ACollidersWithoutABoyTwoLevelsUpIsLoggedOnceAndSkipped) {
    engine::LogCapture log;
    FinaleRig r;
    auto& stray = r.sensor("Stray", {3012, -58, 0}, {0.3f, 0.3f});
    r.shield->onTriggerEnter(*stray.getComponent<engine::BoxCollider2D>());
    // The second entry shows that the complaint is not repeated.
    r.shield->onTriggerEnter(*stray.getComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(r.shield->hitFarame);
    EXPECT_EQ(log.count("no Play_Boy two levels above"), 1);
}

// The soul moves by its speed each rendered frame, so its travel depends on the frame rate; the speed
// starts at 0 and creeps up by 0.001 a second.
TEST(SoleTransfar, TheSoulMovesItsSpeedPerFrameAndTheSpeedCreepsUp) {
    for (const float dt : {1.0f / 64, 1.0f / 32}) {
        FinaleRig r;
        // Near the origin, where a float resolves the soul's tiny first moves.
        r.soul2->transform().setPosition({0, 0, 0});
        r.soul2->CenterPoint->setPosition({1, 1, 0});
        // A soul moves once brait is above 30. Starting at 31 skips the three seconds of
        // brightening, so that the first frame already counts.
        r.soul2->brait = 31;
        r.soul2->Change = true;
        const int frames = static_cast<int>(1.0f / dt);
        float expectSpeed = 0;
        for (int i = 0; i < frames; ++i) {
            const engine::Vector3 before = r.soul2->transform().position();
            r.runner.runFrames(1, dt);
            // The speed grows before the soul moves, so the first frame already travels 0.001
            // times dt. Over one second the steps add up to about 0.0325 at 64 frames but only
            // 0.0165 at 32.
            expectSpeed += 0.001f * dt;
            EXPECT_NEAR(engine::Vector3::Distance(before, r.soul2->transform().position()), expectSpeed, 1e-8f);
        }
        EXPECT_NEAR(r.soul2->speed, 0.001f, 1e-6f) << "after one second at " << 1 / dt << " frames a second";
    }
}

TEST(SoleTransfar, TheLinkedSoulSendsStepFiveOnItsWayAndSixAfterItWentDark) {
    FinaleRig r;
    r.frames(1);
    r.queen->Boy = r.boy;
    r.soul1->Target->setPosition({3013.0f, -56.0f, 0}); // the centre: a short run
    r.soul1->Change = true;
    const int up = r.until([&] { return r.soul1->brait > 30; }, 64 * 5);
    // Rising from 0 past 30 at 10 a second takes 3 seconds, about 192 frames.
    EXPECT_NEAR(up / 64.0f, 3.0f, 2.0f / 64) << "the light comes up by 10 a second";
    EXPECT_TRUE(r.hub->SoulAndHartbeat);
    r.frames(1);
    EXPECT_EQ(r.boy->MoveForGiveStick, 5);
    // Cleared by hand so that a second sending of step 5 during the flight would show.
    r.boy->MoveForGiveStick = 0;
    r.until([&] { return !r.soul1->Change; }, 64 * 200);
    EXPECT_EQ(r.queen->Level, 7);
    EXPECT_EQ(r.boy->MoveForGiveStick, 0) << "step 5 once";
    // This is 26 frames, about 0.4 seconds, which the light needs to go down before step 6 is
    // sent.
    r.frames(64 * 4 / 10 + 1);
    EXPECT_EQ(r.boy->MoveForGiveStick, 6);
    EXPECT_FALSE(r.hub->SoulAndHartbeat);
    // After the run it is back at its origin, ready to send step 5 again.
    r.frames(1);
    EXPECT_TRUE(r.soul1->splits);
    EXPECT_EQ(r.soul1->transform().position().x, r.soul1->OrginPoint->position().x);
    // The reset keeps its sound role and its link.
    r.soul1->ResetScript();
    EXPECT_TRUE(r.soul1->SoulSound);
    EXPECT_TRUE(r.soul1->splits);
}

} // namespace
