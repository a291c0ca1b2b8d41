/*
 * Plays the finale frame by frame and checks the closing lid, the camera's last move and the
 * queen's moves between points. TombRun starts the closing through CloseTooms, after which the
 * tests only advance frames and watch positions, state fields and recorded audio calls. A frame
 * lasts 1/64 s, so frame counts are written as seconds times 64 and the time tolerances are two
 * frames.
 */
#include "hazards/CloseTome.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioCall.h"
#include "engine/core/Log.h"
#include "tests/hazards/FinaleRig.h"

namespace {

using namespace kestrune;
using test::FinaleRig;
using Kind = engine::AudioCall::Kind;

// The lid as the lying-down steps it: CloseTooms sends the camera up at once and the lid 2 s later.
struct TombRun {
    FinaleRig r;
    TombRun() {
        r.frames(1);
        r.sleep->CloseTooms();
    }
    // Distance left to the target; the lid moves toward smaller x, so this shrinks and ends at or
    // below zero.
    float dx() { return r.lid->transform().position().x - r.lid->targetPosition.x; }
};

TEST(CloseTome, TheLidStopsAt071And035AndTheSecondPauseIsAboutPoint6) {
    TombRun t;
    EXPECT_EQ(t.r.look->level, 1);
    t.r.frames(64 * 2 + 1);
    EXPECT_TRUE(t.r.sleep->CloseTomeBool);
    struct Stop {
        float dx;
        double at;
    };
    std::vector<Stop> stops, starts;
    bool moving = false;
    // Bounded at 8 s, so a lid that never shuts fails the checks below instead of hanging the
    // test.
    for (int i = 0; i < 64 * 8 && t.r.lid->changer != 3; ++i) {
        t.r.frames(1);
        // Compares Close with its value one frame earlier, so each change from moving to still, or
        // back, is recorded once.
        if (moving && !t.r.lid->Close) stops.push_back({t.dx(), t.r.now()});
        if (!moving && t.r.lid->Close) starts.push_back({t.dx(), t.r.now()});
        moving = t.r.lid->Close;
        if (t.r.lid->changer != 3) {
            EXPECT_EQ(t.r.record->count(Kind::Pause, "sound-171"), 0) << "the grinding goes on through the pauses";
        }
    }
    ASSERT_EQ(stops.size(), 3u);
    // With the next check this means the lid stops on the first frame at or past the mark, between
    // about 0.694 and 0.71.
    EXPECT_NEAR(stops[0].dx, 0.71f, 1.0f / 64);
    EXPECT_LE(stops[0].dx, 0.71f);
    EXPECT_NEAR(stops[1].dx, 0.35f, 1.0f / 64);
    EXPECT_LE(stops[1].dx, 0.35f);
    EXPECT_LE(stops[2].dx, 0.0f);
    ASSERT_GE(starts.size(), 3u);
    // starts[0] is the first push, so starts[1] ends the pause that began at stops[0].
    EXPECT_NEAR(starts[1].at - stops[0].at, 1.4, 2.0 / 64);
    EXPECT_NEAR(starts[2].at - stops[1].at, 0.6, 2.0 / 64) << "one timer for both pauses";
    t.r.frames(1);
    EXPECT_EQ(t.r.record->count(Kind::Play, "sound-171"), 1) << "one grind for the three pushes";
    EXPECT_EQ(t.r.record->count(Kind::Pause, "sound-171"), 1) << "paused once shut";
    EXPECT_FALSE(t.r.lid->SoundFrame);
}

TEST(CloseTome, AResetMidCloseputsTheLidBackAndStopsTheGrinding) {
    TombRun t;
    const float start = t.r.lid->transform().position().x;
    t.r.frames(64 * 2 + 20);
    ASSERT_EQ(t.r.record->count(Kind::Play, "sound-171"), 1);
    ASSERT_LT(t.r.lid->transform().position().x, start);
    t.r.queen->ResetValue();
    EXPECT_EQ(t.r.lid->transform().position().x, start);
    EXPECT_EQ(t.r.record->count(Kind::Stop, "sound-171"), 1);
    EXPECT_EQ(t.r.lid->changer, 0);
    EXPECT_FALSE(t.r.sleep->CloseTomeBool);
    EXPECT_FALSE(t.r.look->CameraPos);
    // Three seconds outlast the 2 s delay, so a close still pending would show up as movement.
    t.r.frames(64 * 3);
    EXPECT_EQ(t.r.lid->transform().position().x, start) << "the pending close was called off";
}

TEST(CameraLook, TheEndTitleIsAskedOnlyOnTheExactArrival) {
    FinaleRig r;
    r.frames(1);
    r.look->CameraPos = true;
    r.frames(2);
    EXPECT_EQ(r.camera->follow.get(), &r.look->transform());
    r.frames(64 * 30);
    EXPECT_EQ(r.look->transform().position().x, 3042.92f) << "at its first position";
    EXPECT_FALSE(r.hub->ShowFinalName);
    r.look->level = 1;
    int frames = 0;
    while (r.look->level == 1 && frames < 64 * 30) {
        const engine::Vector3 p = r.look->transform().position();
        // Worked out before the frame runs: the camera arrives when the distance left fits in one
        // step, 0.5 / 64 or about 0.008.
        const bool arrives = engine::Vector3::Distance(p, r.look->finalePos) <= 0.5f / 64;
        r.frames(1);
        ++frames;
        EXPECT_EQ(r.hub->ShowFinalName || r.hub->ShowFinalNameFrame != 0, arrives) << p.y;
    }
    EXPECT_EQ(r.look->level, 2);
    EXPECT_EQ(r.hub->CorentZoomerSize, 11.0f);
}

TEST(EnemyGoingToSleep, MovesThroughItsPointsAndIgnoresOneOutsideThemWithOneWarning) {
    engine::LogCapture log;
    FinaleRig r;
    r.sleep->PosAnimation = {{3041, -57, 2}, {3042, -56, 1}};
    r.frames(1);
    r.sleep->StartAnimation = true;
    r.sleep->AnimationMove(1);
    r.frames(64 * 30);
    EXPECT_EQ(r.queenObject->transform().position().x, 3042.0f);
    // The two points have indexes 0 and 1, so 2 is the first past the end. Three bad calls must
    // leave the target alone and log one warning between them.
    for (int bad : {2, -1, 7}) r.sleep->AnimationMove(bad);
    EXPECT_EQ(r.sleep->movePosition.x, 3042.0f);
    EXPECT_EQ(log.count("outside field 'PosAnimation'"), 1);
}

} // namespace
