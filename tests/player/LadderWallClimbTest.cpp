/*
 * Plays scripted key presses against a boy standing beside a ladder and checks mounting, climbing,
 * leaving and remounting, then how broken or vanishing ladders are handled. ladderLevel fills the
 * world's lists, a test may change them further, and load() must come after those changes because
 * it builds the scene from them. Time is counted in frames, 60 to the second, and the script's
 * numbers are frames too, so moving one often means moving the frame counts around it.
 */
#include "player/LadderWallClimb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/IKSolver2D.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"
#include "support/ClimbWorld.h"

namespace {

using kestrune::test::ClimbWorld;

// A floor, a 9-rung ladder standing on it at x 1 and the boy just left of it.
void ladderLevel(ClimbWorld& w, float rung0 = 2.46f, int rungs = 9) {
    w.blocks = {{-5, 8, -1, 0}};
    // One ladder at x 1: the second value is the height of its lowest rung, which decides where
    // the boy mounts, and the third is the number of rungs.
    w.ladders = {{1.0f, rung0, rungs}};
    w.startX = 0.8f;
}

TEST(LadderWallClimb, MountsAtRungOneOverLowGroundElseAtTheTouchedRung) {
    struct Case {
        float rung0;
        int index;
    } cases[] = {{2.46f, 1}, {2.6f, 0}};
    // Each case gets a fresh world. A lowest rung at 2.46 makes him mount at rung 1, while 2.6,
    // only 0.14 higher, makes him mount at rung 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rung0);
        ClimbWorld w;
        ladderLevel(w, c.rung0);
        w.script = "5 press up\n";
        ASSERT_TRUE(w.load());
        w.frames(10);
        ASSERT_TRUE(w.ladder->OnLadder);
        EXPECT_EQ(w.ladder->Index, c.index);
        EXPECT_EQ(w.ladder->Count, 9);
        EXPECT_TRUE(w.boy->onLadder);
        // Up is also the key that mounts, so this makes sure the same press does not send him off
        // the ground as a jump.
        EXPECT_FALSE(w.boy->Its_Grund && w.boy->velocity.y > 0) << "no jump from the mount";
    }
}

TEST(LadderWallClimb, UpStopsTwoRungsShortOfTheTopAndTheRampsStepPerFrame) {
    ClimbWorld w;
    ladderLevel(w);
    w.script = "5 press up\n";
    ASSERT_TRUE(w.load());
    w.frames(8);
    ASSERT_TRUE(w.ladder->OnLadder);
    float colculet = w.ladder->InfoLadder.Colculet, anim = w.ladder->InfoLadder.AnimClimb;
    float maxDis = 0;
    for (int f = 0; f < 900; ++f) {
        w.frames(1);
        ASSERT_TRUE(w.ladder->OnLadder);
        // The two ramps end differently. Colculet is tested before the addition and is not
        // clamped, so 98 would go to 102 and stay there, while AnimClimb is cut at 100. The
        // previous frame's values are kept to check each single step.
        const auto& L = w.ladder->InfoLadder;
        // Leg weight ramp +4 per frame up to 100 above the bottom rung; animation +10 per frame.
        if (colculet < 100) EXPECT_FLOAT_EQ(L.Colculet, colculet + 4);
        else EXPECT_FLOAT_EQ(L.Colculet, colculet);
        EXPECT_FLOAT_EQ(L.AnimClimb, std::fmin(anim + 10, 100.0f));
        colculet = L.Colculet;
        anim = L.AnimClimb;
        maxDis = std::fmax(maxDis, w.ladder->Dis);
    }
    // The largest rise of Dis in one frame. Nine rungs give a limit of 9 - 2 = 7, and as the boy
    // moves in whole steps he may end up to one step to either side of it.
    const float step = w.ladder->SpeedBoost * 0.11f / 60.0f;
    EXPECT_GE(maxDis, 9 - 2 - step);
    EXPECT_LE(maxDis, 9 - 2 + step) << "up input is ignored from Count - 2";
    EXPECT_EQ(w.ladder->Anim, 0) << "\"LadderExit\" stays 0";
    auto* legs = w.boy->transform().find("^ IK ^/Front Leg IK ^^");
    ASSERT_NE(legs, nullptr);
    EXPECT_TRUE(legs->gameObject().activeSelf()) << "the leg targets are on while on the ladder";
    EXPECT_FLOAT_EQ(legs->gameObject().getComponent<kestrune::engine::IKSolver2D>()->weight, 1.0f);
    // Let go of up: the animation value falls back by 10 per frame.
    std::string error;
    ASSERT_TRUE(w.runner.setInputScript("0 release up\n", "release.txt", error)) << error;
    // Two frames pass before the value is read, so the fall is already under way and the next
    // frame must take off exactly 10.
    w.frames(2);
    const float a = w.ladder->InfoLadder.AnimClimb;
    w.frames(1);
    EXPECT_FLOAT_EQ(w.ladder->InfoLadder.AnimClimb, a - 10);
}

TEST(LadderWallClimb, StepsDownThroughTheThreeStandPointsAndOff) {
    ClimbWorld w;
    ladderLevel(w);
    w.script = "5 press up\n60 release up\n90 press down\n";
    ASSERT_TRUE(w.load());
    std::vector<float> stands;
    bool off = false;
    for (int f = 0; f < 900 && !off; ++f) {
        w.frames(1);
        // Only the lowest stretch, Dis from 0 up to 1, uses the stand points. A value is stored
        // when it differs from the last one, so many frames on one stand point give a single
        // entry.
        if (w.ladder->OnLadder && std::floor(w.ladder->Dis) == 0) {
            const float s = w.ladder->InfoLadder.StapsLast;
            if (stands.empty() || stands.back() != s) stands.push_back(s);
        }
        // The boy is also off the ladder before he mounts, so leaving counts only after frame 100,
        // when down has been held since frame 90.
        off = f > 100 && !w.ladder->OnLadder;
    }
    EXPECT_TRUE(off);
    EXPECT_EQ(stands, (std::vector<float>{2, 1, 0})) << "P2, P1, P0";
    EXPECT_TRUE(w.boy->Its_Grund);
    EXPECT_NEAR(w.y(), 0.0f, 0.02f);
    auto* legs = w.boy->transform().find("^ IK ^/Front Leg IK ^^");
    EXPECT_FALSE(legs->gameObject().activeSelf()) << "the leg targets go off with the ladder";
}

TEST(LadderWallClimb, JumpsOffSideways) {
    ClimbWorld w;
    ladderLevel(w);
    w.script = "5 press up\n40 release up\n60 press up\n60 press left\n";
    ASSERT_TRUE(w.load());
    // Stops just short of the script's frame 60, so the position is read while he still hangs on
    // the ladder, before up and left go down together.
    w.frames(59);
    ASSERT_TRUE(w.ladder->OnLadder);
    const float x0 = w.x(), y0 = w.y();
    w.frames(8);
    EXPECT_FALSE(w.ladder->OnLadder);
    EXPECT_GT(w.y(), y0 + 0.1f) << "jumped";
    EXPECT_LT(w.x(), x0) << "sideways";
}

TEST(LadderWallClimb, NoRemountWithinASecondOfSteppingOffAtTheBottom) {
    // Down to the floor and straight to up again: the vertical input never rests, so only the
    // waits hold the boy off the ladder: the step-off from the last stand point waits a second,
    // the half-second wait of every leaving runs inside it.
    ClimbWorld w;
    ladderLevel(w);
    w.script = "5 press up\n60 release up\n90 press down\n";
    ASSERT_TRUE(w.load());
    int offFrame = -1;
    for (int f = 0; f < 900 && offFrame < 0; ++f) {
        w.frames(1);
        if (f > 100 && !w.ladder->OnLadder) offFrame = f;
    }
    // offFrame stays -1 if he never leaves, so this stops the test before it measures a remount
    // that means nothing.
    ASSERT_GT(offFrame, 0);
    std::string error;
    ASSERT_TRUE(w.runner.setInputScript("0 release down\n0 press up\n", "again.txt", error)) << error;
    int remount = -1;
    for (int f = 1; f <= 90 && remount < 0; ++f) {
        w.frames(1);
        if (w.ladder->OnLadder) remount = f;
    }
    // Frames are counted from the change of script, so 59 is one second less a frame, and the
    // upper limit leaves a few frames for the mount itself. Without a remount the value stays -1
    // and fails here.
    EXPECT_GE(remount, 59) << "not within 1 s";
    EXPECT_LE(remount, 66);
}

struct BadLadderCase {
    const char* name;
    int rungs;
    // Number of the rung that is built without its anchor; -1 leaves every rung complete.
    int withoutAncer;
    bool mounts;
    const char* log;
};

TEST(LadderWallClimb, BadLaddersAreLoggedOnceAndDoNothingHarmful) {
    const BadLadderCase cases[] = {
        {"one rung", 1, -1, false, "fewer than 2 rungs"},
        {"rung without anchor", 9, 3, true, "has no \"Ancer\" child"},
    };
    for (const BadLadderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the memory of messages already logged once; otherwise an earlier case or test
        // could have used the message up and the count would be 0.
        kestrune::engine::Log::resetOnce();
        kestrune::engine::LogCapture log;
        ClimbWorld w;
        ladderLevel(w, 2.46f, c.rungs);
        // Uses the height at which the first test mounts at rung 0, since a single rung has no
        // rung 1 to mount at.
        if (c.rungs == 1) w.ladders[0].y0 = 2.6f;
        w.ladders[0].withoutAncer = c.withoutAncer;
        w.script = "5 press up\n";
        ASSERT_TRUE(w.load());
        w.frames(400);
        EXPECT_EQ(w.ladder->OnLadder, c.mounts);
        // Up stays held for all 400 frames, so a count of 1 also shows that the message is not
        // repeated on each frame.
        EXPECT_EQ(log.count(c.log), 1);
    }
}

TEST(LadderWallClimb, ALadderPartWithoutALadderIsNotMounted) {
    kestrune::engine::Log::resetOnce();
    kestrune::engine::LogCapture log;
    ClimbWorld w;
    ladderLevel(w);
    w.ladders.clear();
    // A trigger box on its own, without a parent, at the ladder's x and close to its usual lowest
    // rung, so the boy can touch it although there is no ladder to climb.
    w.extra.object(500, "Lone Rung").layer(19).position(1, 2.5f).component(
        "BoxCollider2D", {{"size", {0.6, 0.12}}, {"isTrigger", true}});
    w.script = "5 press up\n";
    ASSERT_TRUE(w.load());
    w.frames(60);
    EXPECT_FALSE(w.ladder->OnLadder);
    EXPECT_EQ(log.count("has no parent ladder"), 1);
}

TEST(LadderWallClimb, ALadderThatGoesLeavesTheBoyOffItWithNothingFreedMoved) {
    ClimbWorld w;
    ladderLevel(w);
    w.script = "5 press up\n";
    ASSERT_TRUE(w.load());
    w.frames(120);
    ASSERT_TRUE(w.ladder->OnLadder);
    for (const auto& o : w.runner.world().objects())
        if (o->name() == "Ladder") w.runner.world().destroy(o.get());
    w.frames(2);
    // Up is still held at this point, so neither the key nor the old rung count may keep him on a
    // ladder that is gone.
    EXPECT_FALSE(w.ladder->OnLadder);
    EXPECT_EQ(w.ladder->Count, 0);
    w.frames(60); // he falls to the floor; nothing dangles (the sanitizer build checks)
    EXPECT_TRUE(w.boy->Its_Grund);
}

TEST(LadderWallClimb, MissingRigIsLoggedOnceAndTheLadderStillCarriesTheBoy) {
    kestrune::engine::Log::resetOnce();
    kestrune::engine::LogCapture log;
    ClimbWorld w;
    ladderLevel(w);
    w.withRig = false;
    w.script = "5 press up\n";
    ASSERT_TRUE(w.load());
    w.frames(300);
    EXPECT_TRUE(w.ladder->OnLadder);
    // Being on the ladder is not enough: Dis above 2 shows that he really climbs without the rig.
    EXPECT_GT(w.ladder->Dis, 2.0f);
    EXPECT_EQ(log.count("that limb stays where it is"), 6);
}

} // namespace
