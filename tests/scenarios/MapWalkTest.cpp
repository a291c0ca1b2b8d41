#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/scene/SceneRunner.h"
#include "frame/MainLevels.h"
#include "hazards/RIP.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

// The map is one walk: from a level's start, holding right takes the boy to the next level's start over
// the sections' ground, its ramps and short drops. (The first section's jumps, the lever hall's levers
// and the death course's traps have walks of their own; the last level is played by the finale's scenario.)
class PlainSection : public ::testing::TestWithParam<int> {};

struct Walk {
    float lowest = 0;
    float x = 0, y = 0;
    bool died = false;
};

// Puts the boy at level n's start and plays the script until he is past the next level's start (the
// map's end for the last level), he dies, or time runs out.
Walk walkFrom(int n, const std::string& script, int maxFrames = 60 * 200) {
    Walk out;
    LogCapture log;
    SceneRunner runner;
    std::string error;
    EXPECT_TRUE(runner.setInputScript(script, "walk.txt", error)) << error;
    EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
    kestrune::test::skipTitle(runner.world());
    auto* boy = runner.world().findFirst<Play_Boy>();
    auto* rip = runner.world().findFirst<RIP>();
    if (!boy || !rip) {
        ADD_FAILURE() << "no boy";
        return out;
    }
    const Vector2 start = MainLevels::startOf(n);
    boy->transform().setPosition({start.x, start.y, 0});
    const float goal = n < MainLevels::last ? MainLevels::startOf(n + 1).x : 3040.0f;
    out.lowest = start.y;
    for (int f = 0; f < maxFrames && boy->transform().position().x < goal && !rip->DEAD; ++f) {
        runner.runFrame(1.0f / 60.0f);
        out.lowest = std::min(out.lowest, boy->transform().position().y);
    }
    out.x = boy->transform().position().x;
    out.y = boy->transform().position().y;
    out.died = rip->DEAD;
    EXPECT_GE(out.x, goal) << "stopped at " << out.x << ", " << out.y;
    return out;
}

TEST_P(PlainSection, HoldingRightWalksFromItsStartToTheNextLevelsStart) {
    const int n = GetParam();
    const Walk w = walkFrom(n, "1 press right\n");
    EXPECT_FALSE(w.died) << "died at " << w.x;
    const float goalY = n < MainLevels::last ? MainLevels::startOf(n + 1).y : MainLevels::startOf(n).y;
    EXPECT_GE(w.lowest, std::min(MainLevels::startOf(n).y, goalY) - 0.5f) << "never below the section's ground";
}

INSTANTIATE_TEST_SUITE_P(MapWalk, PlainSection, ::testing::Values(2, 5, 6, 7, 9, 11, 12, 13, 17, 18),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

// Level 14 is the lever hall: its door lever and its crank open the way; the other mechanisms hang
// above his head.
TEST(MapWalk, TheLeverHallIsWalkedThroughWithTheDoorLeverAndTheCrank) {
    const Walk w = walkFrom(14, "1 press right\n"
                                "93 release right\n105 press jump\n135 press right\n" // the door lever
                               "585 release right\n595 release jump\n625 press right\n"
                               "1229 release right\n1241 press jump\n1261 press up\n" // the crank
                               "1461 release up\n1471 release jump\n1501 press right\n");
    EXPECT_FALSE(w.died);
}

// Level 15 has an arrow row in its floor: one jump clears it.
TEST(MapWalk, LevelFifteenIsWalkedThroughWithAJumpOverTheArrowRow) {
    const Walk w = walkFrom(15, "1 press right\n580 tap up\n");
    EXPECT_FALSE(w.died) << "died at " << w.x;
}

// Level 8 is the scorpion encounter: walking in brings the blocking scorpion out ahead; going back out past
// the exit zone and in again hides it and lets the chasing one out behind, and he walks on ahead of it.
TEST(MapWalk, TheScorpionEncounterIsWalkedThroughByGoingBackOutAndInAgain) {
    const Walk w = walkFrom(8, "1 press right\n245 release right\n246 press left\n330 release left\n331 press right\n");
    EXPECT_FALSE(w.died) << "died at " << w.x;
}

// Level 16's pulling door: he pushes the cart on past the door, which rises as the cart leaves its rest
// point, and hops up as the rope pulls the cart back under him.
TEST(MapWalk, ThePullingDoorIsPassedByPushingTheCartThroughAndHoppingOverItsReturn) {
    const Walk w = walkFrom(16, "1 press right\n2250 release right\n2260 press up\n2262 press right\n2290 release up\n");
    EXPECT_FALSE(w.died) << "died at " << w.x;
}

// Level 10 is the arrow course: a jump over the volley plate, one over the crate the volley hits, then on
// under the blade (its plate lets it swing behind him) and under the arrow lever's raised zone.
TEST(MapWalk, TheArrowCourseIsWalkedThroughWithTwoJumps) {
    const Walk w = walkFrom(10, "1 press right\n58 tap up\n112 tap up\n");
    EXPECT_FALSE(w.died) << "died at " << w.x;
}

// Level 4 is the death course: a jump over the kill strip, the slot walked over, a running jump
// over the shaft, and on past the plate before the ceiling comes down.
TEST(MapWalk, TheDeathCourseIsWalkedThroughWithTwoJumps) {
    const Walk w = walkFrom(4, "1 press right\n40 tap up\n236 tap up\n");
    EXPECT_FALSE(w.died) << "died at " << w.x;
}

} // namespace
