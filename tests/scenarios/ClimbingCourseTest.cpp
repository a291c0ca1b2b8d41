#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/scene/SceneRunner.h"
#include "player/LadderWallClimb.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using Kestrune_456::LadderWallClimb;
using Kestrune_456::Play_Boy;
using Kestrune_456::RayCastsClimb;

namespace {

// Level section 3 of the demo world, the climbing course (tools/worldgen/parts/50_climbing.py).
// Positions here are relative to the course, so the tests follow the section when the map moves.
struct Course {
    SceneRunner runner;
    Play_Boy* boy = nullptr;
    RayCastsClimb* climb = nullptr;
    LadderWallClimb* ladder = nullptr;
    Vector2 origin;
    int frame = 0;
    std::vector<int> codes; // the result code of each climb's end, in order (0 for each start)
    int climbStarts = 0;
    int jumpsWhileHeld = 0; // frames in a climb that ended with a jump under way
    bool wasClimbing = false;

    Course(const std::string& script, float startX, float startY = 0) {
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "climb.txt", error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        kestrune::test::skipTitle(runner.world());
        boy = runner.world().findFirst<Play_Boy>();
        climb = boy->gameObject().getComponent<RayCastsClimb>();
        ladder = boy->gameObject().getComponent<LadderWallClimb>();
        Object* course = nullptr;
        for (const auto& o : runner.world().objects())
            if (o->name() == "Climbing Course") course = o.get();
        EXPECT_NE(course, nullptr);
        if (course) origin = Vector2(course->transform().position().x, course->transform().position().y);
        boy->transform().setPosition({origin.x + startX, origin.y + startY, 0});
    }
    void until(int f) {
        while (frame < f) {
            runner.runFrame(1.0f / 60.0f);
            ++frame;
            if (climb->itsClimb && !wasClimbing) {
                ++climbStarts;
                codes.push_back(0);
            }
            if (!climb->itsClimb && wasClimbing) codes.push_back(climb->TrueOrFalse);
            if (climb->itsClimb && (boy->velocity.y > 0 || boy->JumpOutput)) ++jumpsWhileHeld;
            wasClimbing = climb->itsClimb;
        }
    }
    // Holds new keys from this frame on (the script's frames count from now).
    void keys(const std::string& script) {
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "keys.txt", error)) << error;
    }
    // Runs until the condition holds; false when it did not within the frames given.
    template <class Pred>
    bool runUntil(Pred&& done, int maxFrames) {
        for (int f = 0; f < maxFrames; ++f) {
            until(frame + 1);
            if (done()) return true;
        }
        return false;
    }
    float x() const { return boy->transform().position().x - origin.x; }
    float y() const { return boy->transform().position().y - origin.y; }
    RecordingAudioBackend* sounds() { return runner.world().system<AudioSystem>()->recording(); }
};

TEST(ClimbingCourse, GrabsTheLedgeAndClimbsUpWithTheFourClimbSounds) {
    // Walk to the 2.2 ledge and hold up (the jump key): the hands take the corner.
    Course c("0 press right\n40 press up\n", 1.5f);
    c.until(39);
    ASSERT_NE(c.sounds(), nullptr);
    c.sounds()->clear();
    c.until(110);
    EXPECT_EQ(c.codes, (std::vector<int>{0, 1}));
    EXPECT_EQ(c.jumpsWhileHeld, 0) << "the boy is held, no jump starts during the climb";
    EXPECT_NEAR(c.y(), 2.2f, 1e-3f) << "standing on the ledge";
    EXPECT_GT(c.x(), 3.0f);
    EXPECT_TRUE(c.boy->lastClimbFlip || c.boy->Its_Grund);
    std::vector<std::string> climbSounds;
    for (const auto& call : c.sounds()->calls())
        if (call.kind == AudioCall::Kind::Play && call.clip >= "sound-006" && call.clip <= "sound-009")
            climbSounds.push_back(call.clip);
    EXPECT_EQ(climbSounds, (std::vector<std::string>{"sound-006", "sound-007", "sound-008", "sound-009"}));
}

TEST(ClimbingCourse, HangsAtTheWallTopThenLetsGoAndTheSameCornerWaitsForTheGround) {
    // A tapped jump at the 3.2 wall: the hands take the top with no up input held, so he hangs.
    Course c("0 press right\n50 press up\n52 release up\n100 press down\n101 release down\n"
             "150 press up\n152 release up\n",
             8.0f);
    c.until(95);
    ASSERT_TRUE(c.climb->itsClimb);
    EXPECT_TRUE(c.climb->Info_CLIMB.firstPositionClimb) << "hanging";
    EXPECT_NEAR(c.y(), 3.2f - 0.02f - 2.48f, 0.02f) << "hands at the top, feet 2.48 below";
    EXPECT_FALSE(c.boy->Its_Grund);
    c.until(102);
    EXPECT_EQ(c.codes, (std::vector<int>{0, 3})) << "let go with down input";
    // Falling past the same corner does not take it again.
    while (!c.boy->Its_Grund && c.frame < 140) {
        c.until(c.frame + 1);
        EXPECT_FALSE(c.climb->itsClimb);
    }
    EXPECT_TRUE(c.boy->Its_Grund);
    // Grounded once, the corner can be taken again.
    c.until(190);
    EXPECT_EQ(c.codes, (std::vector<int>{0, 3, 0}));
}

TEST(ClimbingCourse, JumpsAwayFromTheWall) {
    Course c("0 press right\n50 press up\n52 release up\n80 release right\n90 press left\n90 press up\n"
             "95 release up\n96 release left\n",
             8.0f);
    c.until(89);
    ASSERT_TRUE(c.climb->itsClimb);
    const float hangY = c.y(), hangX = c.x();
    c.until(93);
    EXPECT_EQ(c.codes, (std::vector<int>{0, 4}));
    c.until(100);
    EXPECT_GT(c.y(), hangY + 0.3f) << "a jump, not a drop";
    EXPECT_LT(c.x(), hangX - 0.2f) << "away from the wall";
}

TEST(ClimbingCourse, ClimbsDownFromTheTopToTheGround) {
    // Standing near the far edge of the ledge, down input puts the feet over the edge.
    Course c("10 press down\n20 release down\n", 5.75f, 2.2f);
    c.until(60);
    EXPECT_EQ(c.codes, (std::vector<int>{0, 5}));
    EXPECT_EQ(c.climb->TrueOrFalse, 5);
    EXPECT_NEAR(c.y(), 0.0f, 1e-3f);
    EXPECT_GT(c.x(), 6.0f) << "beside the ledge's far face";
    EXPECT_TRUE(c.boy->Its_Grund);
}

TEST(ClimbingCourse, CoveredCornerIsRefused) {
    // The shelf's corner lies under a low roof: the hands meet its marker but no climb starts.
    Course c("0 press right\n8 release right\n30 press up\n50 release up\n", 14.8f);
    bool reported = false;
    while (c.frame < 110) {
        c.until(c.frame + 1);
        reported = reported || c.climb->itsTrigger;
        ASSERT_FALSE(c.climb->itsClimb) << "frame " << c.frame;
    }
    EXPECT_TRUE(reported) << "the marker was met";
}

TEST(ClimbingCourse, ClimbsTheClimbBox) {
    Course c("0 press right\n40 press up\n", 19.5f);
    while (c.codes.size() < 2 && c.frame < 110) c.until(c.frame + 1);
    EXPECT_EQ(c.codes, (std::vector<int>{0, 1}));
    EXPECT_TRUE(c.climb->climbingOnBox) << "the marker is named \"Climb Box\"";
    EXPECT_NEAR(c.y(), 1.6f, 0.03f) << "on the box";
}

TEST(ClimbingCourse, GearCornerForcesTheSideAndOnlyHangs) {
    // From the right, under the gear shelf's corner: a jump takes it; up input cannot climb it.
    Course c("0 press left\n13 release left\n30 press up\n32 release up\n60 press up\n80 release up\n"
             "90 press down\n91 release down\n",
             27.5f);
    c.until(85);
    ASSERT_TRUE(c.climb->itsClimb);
    EXPECT_TRUE(c.climb->gearClimb);
    EXPECT_EQ(c.climb->facingClimb, -1) << "the mirrored gear forces the side";
    EXPECT_TRUE(c.climb->Info_CLIMB.moveDown) << "still hanging after up input";
    c.until(95);
    EXPECT_EQ(c.codes, (std::vector<int>{0, 3}));
}

TEST(ClimbingCourse, LadderToTheLedgeAtItsTop) {
    Course c("0 press right\n10 release right\n20 press up\n", 30.2f);
    c.until(40);
    ASSERT_TRUE(c.ladder->OnLadder);
    EXPECT_EQ(c.ladder->Index, 1) << "the bottom rung is under 2.5 up: mounted at rung 1";
    while (c.ladder->OnLadder && c.frame < 330) c.until(c.frame + 1);
    EXPECT_FALSE(c.ladder->OnLadder);
    EXPECT_TRUE(c.climb->itsClimb) << "the ledge climb takes over";
    EXPECT_TRUE(c.ladder->InfoLadder.EndWaiting) << "no ladder for a second after the hand-over";
    const int handOver = c.frame;
    while (c.ladder->InfoLadder.EndWaiting && c.frame < handOver + 120) c.until(c.frame + 1);
    EXPECT_NEAR(c.frame - handOver, 60, 2);
    c.until(handOver + 130);
    EXPECT_EQ(c.codes, (std::vector<int>{0, 1})) << "handed over to the ledge and climbed up";
    EXPECT_NEAR(c.y(), 7.0f, 1e-3f);
    EXPECT_EQ(c.ladder->Anim, 0) << "\"LadderExit\" stays 0";
}

TEST(ClimbingCourse, OneRungSoundPerFootArrival) {
    Course c("0 press right\n10 release right\n20 press up\n150 release up\n", 30.2f);
    c.until(25);
    ASSERT_TRUE(c.ladder->OnLadder);
    RecordingAudioBackend* record = c.sounds();
    ASSERT_NE(record, nullptr);
    record->clear();
    auto rungSounds = [&] {
        int n = 0;
        for (const auto& call : record->calls())
            if (call.kind == AudioCall::Kind::Play &&
                (call.clip == "sound-010" || call.clip == "sound-011" || call.clip == "sound-012"))
                ++n;
        return n;
    };
    int arrivals = 0;
    bool front = c.ladder->soundFrame1, back = c.ladder->soundFrame2;
    while (c.frame < 210) {
        c.until(c.frame + 1);
        arrivals += (c.ladder->soundFrame1 && !front) + (c.ladder->soundFrame2 && !back);
        front = c.ladder->soundFrame1;
        back = c.ladder->soundFrame2;
    }
    EXPECT_GT(arrivals, 2);
    EXPECT_EQ(rungSounds(), arrivals);
    // Resting on the rungs, the feet stay put and nothing more sounds.
    const int before = rungSounds();
    c.until(270);
    EXPECT_EQ(rungSounds(), before);
}

TEST(ClimbingCourse, TheWholeCourseWithTheKeys) {
    // From the start point to the ledge over the ladder, every climb on the way, with the arrow keys.
    Course c("", 0.5f);
    auto grounded = [&] { return c.boy->Its_Grund && !c.climb->itsClimb; };
    // The 2.2 ledge: walk to it, hold up.
    c.keys("0 press right\n");
    ASSERT_TRUE(c.runUntil([&] { return c.x() > 2.7f; }, 120));
    c.keys("0 press up\n");
    ASSERT_TRUE(c.runUntil([&] { return c.codes.size() == 2; }, 120));
    EXPECT_EQ(c.codes.back(), 1);
    // Over the top and off its far side, on to the wall top: a jump with up held climbs it.
    c.keys("0 release up\n");
    ASSERT_TRUE(c.runUntil([&] { return c.x() > 9.7f && grounded(); }, 240));
    c.keys("0 press up\n");
    ASSERT_TRUE(c.runUntil([&] { return c.codes.size() == 4; }, 120));
    EXPECT_EQ(c.codes.back(), 1);
    EXPECT_NEAR(c.y(), 3.2f, 0.03f);
    // Off the wall top, under the covered shelf, to the climb box.
    c.keys("0 release up\n");
    ASSERT_TRUE(c.runUntil([&] { return c.x() > 20.7f && grounded(); }, 360));
    EXPECT_NEAR(c.y(), 0.0f, 0.03f) << "under the covered shelf on the floor";
    c.keys("0 press up\n");
    ASSERT_TRUE(c.runUntil([&] { return c.codes.size() == 6; }, 120));
    EXPECT_EQ(c.codes.back(), 1);
    // Off the box, under the gear shelf, to the ladder: up mounts, climbs, and hands over to the ledge.
    c.keys("0 release up\n");
    ASSERT_TRUE(c.runUntil([&] { return c.x() > 30.9f && grounded(); }, 360));
    c.keys("0 release right\n0 press up\n");
    ASSERT_TRUE(c.runUntil([&] { return c.ladder->OnLadder; }, 60));
    ASSERT_TRUE(c.runUntil([&] { return c.codes.size() == 8; }, 900));
    EXPECT_EQ(c.codes, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1}));
    EXPECT_NEAR(c.y(), 7.0f, 0.03f) << "on the ledge over the ladder";
}

TEST(ClimbingCourse, ThePadsClimbTheLedgeAndTheLadderToo) {
    // The move pad walks him to the ledge, the jump pad pushed up takes the corner.
    {
        Course c("0 press pad1 60 0\n40 press pad2 0 60\n", 1.5f);
        c.boy->Mobile__ = true;
        c.boy->Desktop__ = false;
        while (c.codes.size() < 2 && c.frame < 120) c.until(c.frame + 1);
        EXPECT_EQ(c.codes, (std::vector<int>{0, 1}));
        EXPECT_NEAR(c.y(), 2.2f, 0.03f);
    }
    // Under the ladder, the jump pad up mounts him; a firm push up on the move pad climbs.
    {
        Course c("0 press pad1 60 0\n10 release pad1\n20 press pad2 0 60\n30 press pad1 0 60\n", 30.2f);
        c.boy->Mobile__ = true;
        c.boy->Desktop__ = false;
        c.until(40);
        EXPECT_TRUE(c.ladder->OnLadder);
        c.until(160);
        EXPECT_GT(c.ladder->Dis, 2.0f);
    }
}

} // namespace
