/*
 * Drives the boy's movement step by step and compares it with numbers worked out from its speeds,
 * gravity and ramps. Each test describes a BoyWorld of blocks with an optional key script, loads
 * it, runs frames and reads the boy's position, velocity and state fields. Some tests write the
 * boy's fields between frames; where a write has to land inside a frame, just before his step, a
 * Requester component in the scene makes it. Frame numbers in the scripts start at 0, so the frame
 * counts in a test and the times in its script must be changed together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/BoyWorld.h"

using namespace kestrune::engine;
using Kestrune_456::Play_Boy;
using kestrune::test::BoyWorld;

namespace kestrune_test_boy {

// Writes frame requests into the boy on one chosen frame, before his step runs (it comes first
// in the scene), the way the climbing, ladder and lever components do.
struct Requester : Component {
    Ref<Play_Boy> boy;
    // Frames are counted from 0, so -1 matches none and an unconfigured Requester stays idle.
    int frame = -1;
    bool hold = false;
    bool noJump = false;
    bool jumpNow = false;
    int seen = 0; // frames counted like the input script's, from 0
    void onFrame() override {
        // The count goes up in the first operand, so it advances on every frame, even while the
        // reference is empty.
        if (seen++ != frame || !boy) return;
        // All three flags are written on the chosen frame, so the ones left at false also
        // overwrite whatever the boy held there.
        boy->info_player.InTuoch = hold;
        boy->info_player.dontJump_call_from_odherScript = noJump;
        boy->info_player.jump_Acsess_other_script = jumpNow;
    }
};
// These names are the keys of the scene data. The flag text handed to addRequester has to be one
// of them.
KESTRUNE_REGISTER_COMPONENT(Requester, t) {
    t.field("boy", &Requester::boy);
    t.field("frame", &Requester::frame);
    t.field("hold", &Requester::hold);
    t.field("noJump", &Requester::noJump);
    t.field("jumpNow", &Requester::jumpNow);
}

} // namespace kestrune_test_boy

namespace {

constexpr float kDt = 1.0f / 60.0f;
// The body's size as the tests assume it: x() is its middle and y() its feet, so x() + 0.175 is
// the right edge and y() + 2.15 the top of the head.
constexpr float kHalfWidth = 0.175f;
constexpr float kHeight = 2.15f;

// A block is given as left, right, bottom, top, so this floor runs from -20 to 40 with its surface
// at y = 0.
void flatFloor(BoyWorld& w) { w.blocks.push_back({-20, 40, -1, 0}); }

// Has to be called before load(), as it only adds to the scene description. Id 90 is the boy; the
// one flag named is set to true and the other two keep their default false.
void addRequester(BoyWorld& w, int frame, const char* flag) {
    w.extra.object(100, "Requester")
        .component("Requester", {{"boy", kestrune::test::SceneBuilder::ref(90, "Play_Boy")}, {"frame", frame}, {flag, true}});
}

} // namespace

TEST(BoyMotor, JumpApexAndTimeFollowGravityAndJumpSpeed) {
    BoyWorld w;
    flatFloor(w);
    w.script = "20 tap up\n";
    ASSERT_TRUE(w.load());
    w.frames(20);
    EXPECT_TRUE(w.boy->Its_Grund);
    EXPECT_NEAR(w.y(), 0, 1e-4) << "standing on the floor";
    float apex = 0;
    int takeOff = -1, apexFrame = -1, landed = -1;
    // Starts at 20 because 20 frames have already run, which keeps f equal to the script's frame
    // number, the tap included.
    for (int f = 20; f < 120; ++f) {
        w.frames(1);
        if (takeOff < 0 && w.y() > 1e-4) takeOff = f;
        if (w.y() > apex) {
            apex = w.y();
            apexFrame = f;
        }
        // Waits for the take-off first; without that the boy still standing on the floor would
        // count as landed at once.
        if (takeOff >= 0 && landed < 0 && w.y() < 1e-4) landed = f;
    }
    ASSERT_GE(takeOff, 0) << "the jump started";
    EXPECT_NEAR(apex, 1.185f, 0.06f);
    // The take-off frame is the first one that ends above the floor, so it already holds one step
    // of the rise, hence the + 1. A take-off at 20 and an apex at 43 make 24 steps, or 0.4 s.
    EXPECT_NEAR((apexFrame - takeOff + 1) * kDt, 0.4f, 0.04f);
    ASSERT_GE(landed, 0);
    EXPECT_NEAR((landed - takeOff) * kDt, 0.8f, 0.06f);
    EXPECT_NEAR(w.y(), 0, 1e-4) << "landed back on the floor";
    EXPECT_TRUE(w.boy->Its_Grund);
}

TEST(BoyMotor, WalkingIntoAWallStopsAtTheSkin) {
    BoyWorld w;
    flatFloor(w);
    w.blocks.push_back({3, 4, 0, 5});
    w.script = "5 press right\n";
    ASSERT_TRUE(w.load());
    bool sawRight = false, sawFreeze = false;
    float maxEdge = -1e9f;
    for (int f = 0; f < 150; ++f) {
        w.frames(1);
        // The furthest edge over the whole run is kept, so entering the wall for one frame and
        // being pushed out again would still fail. The two flags are gathered the same way, as
        // they need to be set in only one of the steps.
        maxEdge = std::max(maxEdge, w.x() + kHalfWidth);
        sawRight |= w.boy->Info_collisions.right;
        sawFreeze |= w.boy->info_player.FreezMovement;
    }
    EXPECT_LE(maxEdge, 3 + 1e-4f) << "the body never enters the wall";
    EXPECT_GE(w.x() + kHalfWidth, 3 - 0.1f) << "he walked up to it";
    EXPECT_TRUE(sawRight);
    EXPECT_TRUE(sawFreeze) << "the bottom ray against a wall freezes the walk input";
    EXPECT_NEAR(w.y(), 0, 1e-4);
}

TEST(BoyMotor, ACeilingEndsTheRise) {
    BoyWorld w;
    flatFloor(w);
    // The underside is 0.5 above his head, less than half of the 1.185 he rises in the open, so
    // the jump has to be cut short for the bounds on maxTop to hold.
    w.blocks.push_back({-2, 2, kHeight + 0.5f, kHeight + 1.0f});
    w.script = "10 tap up\n";
    ASSERT_TRUE(w.load());
    float maxTop = 0;
    bool sawAbove = false;
    for (int f = 0; f < 120; ++f) {
        w.frames(1);
        maxTop = std::max(maxTop, w.y() + kHeight);
        sawAbove |= w.boy->Info_collisions.above;
    }
    EXPECT_LE(maxTop, kHeight + 0.5f + 1e-4f);
    EXPECT_GT(maxTop, kHeight + 0.5f - 0.03f) << "he reached the ceiling";
    EXPECT_TRUE(sawAbove);
    EXPECT_NEAR(w.y(), 0, 1e-4) << "and came back down";
}

TEST(BoyMotor, LandingGradesByDropHeight) {
    struct Case {
        float height;
        int grade; // jumo_finish_hight
        float force;
        float minSpeed, maxSpeed;
    } cases[] = {
        {0.8f, 0, 0, 3, 6},      // light landing
        {1.6f, 1, 0, 6, 8},      // grade 1
        {2.7f, 3, 30, 8, 10},    // grade 2: a push of 30
        {5.0f, 4, 60, 10, 16},   // grade 3: a push of 60
        {10.0f, 0, 0, 16, 100},  // beyond 16: the fatal grade, no landing grade
    };
    for (const Case& c : cases) {
        BoyWorld w;
        flatFloor(w);
        // The ledge ends at x = 0.4, a short walk from the start, so he is off it before the key
        // is let go at frame 30.
        w.blocks.push_back({-3, 0.4f, 0, c.height});
        w.startY = c.height;
        // Walk off the ledge, let go in the air.
        w.script = "5 press right\n30 release right\n";
        ASSERT_TRUE(w.load());
        // Long enough for the highest drop, which takes about 1.2 s or 70 frames. The landing's
        // grade, force and speed are read well after touch-down, so they have to stay as they were
        // set.
        w.frames(200);
        const auto& info = w.boy->info_player;
        EXPECT_NEAR(w.y(), 0, 1e-4) << c.height;
        EXPECT_EQ(info.jumo_finish_hight, c.grade) << c.height;
        EXPECT_FLOAT_EQ(w.boy->forceValue, c.force) << c.height;
        EXPECT_GT(info.max_jump_velocity, c.minSpeed) << c.height;
        EXPECT_LE(info.max_jump_velocity, c.maxSpeed) << c.height;
        EXPECT_FALSE(w.boy->JumpForce) << "a fall faster than 3 is forgotten on the first grounded step";
        // Keys let go in the air: a landing on flat ground (1, never the steep -1) standing (1).
        EXPECT_EQ(info.jump_finish_idle_or_slope, 1) << c.height;
        EXPECT_EQ(info.jump_finish_run_or_stand_int, 1) << c.height;
    }
}

TEST(BoyMotor, KeyRampAndWalkSpeed) {
    BoyWorld w;
    flatFloor(w);
    // The times match the frame counts below: 10 frames before the press, then 9 on the ramp, 10
    // to settle and 12 measured make 41, so the first value in the falling table belongs to the
    // frame of the release.
    w.script = "10 press right\n41 release right\n";
    ASSERT_TRUE(w.load());
    w.frames(10);
    EXPECT_TRUE(w.boy->Desktop__);
    EXPECT_FLOAT_EQ(w.boy->MoveSpeed, 20);
    EXPECT_FLOAT_EQ(w.boy->StopSpeed, 16);
    // Held: 20 x 45 x dt = 15 per step toward 100 (one step may pass it; the next sets it back).
    const float up[] = {15, 30, 45, 60, 75, 90, 105, 100, 100};
    for (float expect : up) {
        w.frames(1);
        EXPECT_NEAR(w.boy->Move.x, expect, 1e-3);
    }
    w.frames(10);
    const float x0 = w.x();
    w.frames(12);
    EXPECT_NEAR((w.x() - x0) / (12 * kDt), 5.0f, 1e-3) << "walk speed on flat ground";
    EXPECT_NEAR(w.boy->velocity.x, 5.0f, 1e-4);
    // Released: 16 x 50 x dt = 13.33 per step, then the snap once within twice that.
    const float down[] = {86.667f, 73.333f, 60, 46.667f, 33.333f, 20, 0};
    // Each step takes off 13.33 until the value is within 26.67 of zero: 33.333 is still outside
    // and goes to 20, which is inside and goes straight to 0.
    for (float expect : down) {
        w.frames(1);
        EXPECT_NEAR(w.boy->Move.x, expect, 1e-2);
    }
    w.frames(2);
    EXPECT_FLOAT_EQ(w.boy->velocity.x, 0);
}

TEST(BoyMotor, AirborneSpeedsBySituation) {
    // Falling with no ground anywhere: the walk target is 0 while falling, but on a ladder or a
    // climb the ramp runs at 50 x 45 x dt = 37.5 per step.
    BoyWorld w;
    w.startY = 100;
    w.script = "1 press right\n";
    ASSERT_TRUE(w.load());
    w.frames(10);
    EXPECT_FALSE(w.boy->Its_Grund);
    EXPECT_LT(w.boy->velocity.y, 0);
    EXPECT_FLOAT_EQ(w.boy->Move.x, 0) << "no walking while falling";
    // Set by hand between frames, and expected to stay set until the test clears it: the second
    // step at 37.5 depends on that. Ladder and climb continue the same Move.x, so the change from
    // one to the other goes on from 75 and does not start again at 0.
    w.boy->onLadder = true;
    w.frames(1);
    EXPECT_NEAR(w.boy->Move.x, 37.5f, 1e-3);
    w.frames(1);
    EXPECT_NEAR(w.boy->Move.x, 75.0f, 1e-3);
    w.boy->onLadder = false;
    w.boy->onClimb = true;
    w.frames(1);
    EXPECT_NEAR(w.boy->Move.x, 112.5f, 1e-3) << "75 + 37.5 passes 100";
    w.frames(1);
    EXPECT_NEAR(w.boy->Move.x, 100.0f, 1e-3) << "and is set back on the next step";
}

TEST(BoyMotor, FacingFollowsGroundedMotionAndMirrorsTheBody) {
    BoyWorld w;
    flatFloor(w);
    w.script = "5 press left\n30 release left\n60 press right\n90 release right\n";
    ASSERT_TRUE(w.load());
    // Stops before the first press to read the facing he starts with. The later stops at 30, 60
    // and 90 frames come at the end of the left walk, of the pause and of the right walk.
    w.frames(4);
    EXPECT_EQ(w.boy->Face_Right, 1);
    w.frames(26);
    EXPECT_EQ(w.boy->Face_Right, -1);
    EXPECT_FLOAT_EQ(w.boy->transform().localScale().x, -1);
    w.frames(30);
    EXPECT_EQ(w.boy->Face_Right, -1) << "standing keeps the facing";
    w.frames(30);
    EXPECT_EQ(w.boy->Face_Right, 1);
    EXPECT_FLOAT_EQ(w.boy->transform().localScale().x, 1);
}

TEST(BoyMotor, FrameRequestsLastOneStep) {
    {
        // Held for one step in mid-air: no gravity, velocity zero, then falling again.
        BoyWorld w;
        w.startY = 50;
        addRequester(w, 30, "hold");
        ASSERT_TRUE(w.load());
        // Runs frames 0 to 29, so the next single frame is number 30, the one in which the
        // Requester writes.
        w.frames(30);
        EXPECT_LT(w.boy->velocity.y, 0);
        w.frames(1);
        EXPECT_EQ(w.boy->velocity, Vector2(0, 0));
        EXPECT_FALSE(w.boy->info_player.InTuoch) << "cleared at the end of the step";
        w.frames(1);
        EXPECT_LT(w.boy->velocity.y, 0);
    }
    {
        // No jump while a neighbour forbids it in this step; still holding up, the next step jumps.
        BoyWorld w;
        flatFloor(w);
        addRequester(w, 20, "noJump");
        // Held and not tapped, because the step after the refusal still has to find the key down.
        // The request is cleared with its own step, so a component that wants to go on forbidding
        // the jump must write it again each frame.
        w.script = "20 press up\n";
        ASSERT_TRUE(w.load());
        w.frames(21);
        EXPECT_FALSE(w.boy->JumpOutput);
        EXPECT_FALSE(w.boy->info_player.dontJump_call_from_odherScript);
        w.frames(1);
        EXPECT_TRUE(w.boy->JumpOutput);
        w.frames(3);
        EXPECT_GT(w.y(), 0.01f);
    }
    {
        // A neighbour's jump request jumps at once, without any key.
        BoyWorld w;
        flatFloor(w);
        addRequester(w, 20, "jumpNow");
        ASSERT_TRUE(w.load());
        w.frames(21);
        // The launch speed is set and one step of gravity, which is negative, is added within the
        // same step, so the speed read here is already a little below maxJumpVelocity.
        EXPECT_NEAR(w.boy->velocity.y, w.boy->maxJumpVelocity + w.boy->gravity * kDt, 1e-4);
        EXPECT_FALSE(w.boy->info_player.jump_Acsess_other_script);
        w.frames(10);
        EXPECT_GT(w.y(), 0.3f);
    }
}

TEST(BoyMotor, ABoyWithoutHisBoxColliderSaysSoAndStaysPut) {
    // Created before the world, so that a message logged during loading is counted as well.
    LogCapture log;
    BoyWorld w;
    flatFloor(w);
    w.withCollider = false;
    w.startY = 3;
    w.script = "1 press right\n2 press up\n";
    ASSERT_TRUE(w.load());
    w.frames(60);
    // One message over 60 frames: the report is not repeated with each step. Without the collider
    // gravity does not act either, so he stays at height 3 despite both keys.
    EXPECT_EQ(log.count("please add BoxCollider2D"), 1);
    EXPECT_TRUE(log.contains("'Boy'"));
    EXPECT_FLOAT_EQ(w.x(), 0);
    EXPECT_FLOAT_EQ(w.y(), 3);
}

TEST(BoyMotor, AThinBodyStillCastsTwoRaysASide) {
    // 0.1 high shrinks to 0.06: rounded it would be one ray, and the spacing a division by zero.
    BoyWorld w;
    flatFloor(w);
    w.bodyHeight = 0.1f;
    w.startY = 1;
    w.script = "5 press right\n";
    ASSERT_TRUE(w.load());
    w.frames(60);
    EXPECT_EQ(w.boy->horizontalRayCount, 2);
    // Dividing by zero in floating point does not stop the program; it yields an infinity or NaN
    // that could pass on into the position, so both are checked.
    EXPECT_TRUE(std::isfinite(w.boy->horizontalRaySpacing));
    EXPECT_TRUE(std::isfinite(w.x()) && std::isfinite(w.y()));
    EXPECT_NEAR(w.y(), 0, 1e-4) << "it fell and landed";
    EXPECT_GT(w.x(), 1) << "and walks";
}

TEST(BoyMotor, TheMasterSoundSwitchIsWrittenOncePerChangeAndAMissingMixerIsReportedOnce) {
    LogCapture log;
    BoyWorld w;
    flatFloor(w);
    ASSERT_TRUE(w.load());
    w.frames(2);
    EXPECT_EQ(log.count("audioMenager_"), 0) << "no change, no write";
    // Two changes within one frame cancel out.
    w.boy->AudioPlay = true;
    w.boy->AudioPlay = false;
    w.frames(1);
    EXPECT_EQ(log.count("audioMenager_"), 0);
    w.boy->AudioPlay = true;
    w.frames(1);
    // A second real change, and so a second attempt at the missing control; the count must still
    // be 1, which shows that the report is made once and not once per change.
    w.boy->AudioPlay = false;
    w.frames(3);
    EXPECT_EQ(log.count("audioMenager_"), 1) << "the missing mixer control is reported once and skipped";
}

TEST(BoyMotor, JumpsAreRefusedInTheAirAndWithABrokenHand) {
    {
        BoyWorld w;
        w.startY = 50;
        w.script = "10 tap up\n";
        ASSERT_TRUE(w.load());
        w.frames(9);
        // Taken after frame 8, before the tap at 10. A jump would turn the speed upward, so a
        // value still lower three frames later means that gravity alone was at work.
        const float vy = w.boy->velocity.y;
        w.frames(3);
        EXPECT_LT(w.boy->velocity.y, vy) << "still falling: no jump in the air";
        EXPECT_FALSE(w.boy->JumpOutput);
    }
    {
        BoyWorld w;
        flatFloor(w);
        w.script = "10 tap up\n";
        ASSERT_TRUE(w.load());
        w.boy->HandBrock = true;
        // The tap at 10 leaves 30 frames, or 0.5 s. A jump lasts about 0.8 s, so one that had
        // started would still show him high above the floor here.
        w.frames(40);
        EXPECT_NEAR(w.y(), 0, 1e-4) << "no jump while the hand is broken";
        EXPECT_FLOAT_EQ(w.boy->info_player.Input_.x, 0);
    }
}
