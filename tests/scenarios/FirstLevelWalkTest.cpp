#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/io/ContentFolder.h"
#include "engine/scene/SceneRunner.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using Kestrune_456::Play_Boy;

namespace {

// Heights of the first level section (tools/worldgen/parts/20_boy.py).
constexpr float kLedgeY = 2.3094f; // 4 x tan 30
constexpr float kLowY = -3.5f;
constexpr float kStepY = -2.5f;
constexpr float kGapStart = 14.0f, kGapEnd = 15.6f;
constexpr float kStepEnd = 36.0f; // where the way down to level 2 begins
constexpr float kWayDownSlope = 0.4375f; // its drop per unit: 12.44 over 28.42
constexpr float kHalfWidth = 0.175f;

struct Walk {
    SceneRunner runner;
    Play_Boy* boy = nullptr;
    int frame = 0;

    Walk() {
        std::string error;
        const auto script = ContentFolder::readText(ContentFolder::root().parent_path() / "tests" / "data" /
                                                    "first-level-walk.txt");
        EXPECT_TRUE(script.has_value());
        EXPECT_TRUE(runner.setInputScript(script.value_or(""), "first-level-walk.txt", error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        boy = runner.world().findFirst<Play_Boy>();
        kestrune::test::skipTitle(runner.world());
    }
    void step() {
        runner.runFrame(1.0f / 60.0f);
        ++frame;
    }
    void until(int f) {
        while (frame < f) step();
    }
    float x() const { return boy->transform().position().x; }
    float y() const { return boy->transform().position().y; }
};

} // namespace

TEST(FirstLevelWalk, TheBoyWalksJumpsLandsAndGoesOnDownTowardLevelTwo) {
    Walk w;
    ASSERT_NE(w.boy, nullptr);
    w.step();
    EXPECT_FALSE(w.boy->PlatformeRunning) << "released as the title's end releases him";
    EXPECT_TRUE(w.boy->Desktop__);

    // Under the low ceiling and up the gentle slope to the ledge.
    w.until(222);
    EXPECT_TRUE(w.boy->Its_Grund);
    EXPECT_GT(w.x(), 10.5f);
    EXPECT_LT(w.x(), kGapStart);
    EXPECT_NEAR(w.y(), kLedgeY, 1e-3) << "on the ledge";

    // The running jump carries him over the gap without dropping into it.
    float lowest = 1e9f;
    bool airborne = false;
    while (w.frame < 308 && !(airborne && w.boy->Its_Grund)) {
        w.step();
        airborne |= !w.boy->Its_Grund;
        lowest = std::min(lowest, w.y());
    }
    EXPECT_TRUE(airborne);
    EXPECT_GT(w.x() - kHalfWidth, kGapEnd) << "landed beyond the gap";
    EXPECT_GE(lowest, kLedgeY - 1e-3f) << "never below the ledges' height";
    EXPECT_NEAR(w.y(), kLedgeY, 1e-3);
    EXPECT_EQ(w.boy->info_player.jumo_finish_hight, 0) << "a jump lands softly";

    // Off the far ledge: the drop of 5.8 lands at about 13 units per second, the hardest grade
    // short of a fatal fall, with its push of 60.
    w.until(416);
    EXPECT_NEAR(w.y(), kLowY, 1e-3);
    EXPECT_EQ(w.boy->info_player.jumo_finish_hight, 4);
    EXPECT_FLOAT_EQ(w.boy->forceValue, 60);
    EXPECT_GT(w.boy->info_player.max_jump_velocity, 10);
    EXPECT_LE(w.boy->info_player.max_jump_velocity, 16);

    // The slope beyond the limit stops him: it cannot be walked.
    w.until(443);
    const float atSteep = w.x();
    EXPECT_LT(atSteep + kHalfWidth, 27.05f);
    EXPECT_NEAR(w.y(), kLowY, 1e-3);
    EXPECT_TRUE(w.boy->Info_collisions.right);

    // A jump takes him onto the step, and he walks off its end down the way on, on the ground.
    w.until(534);
    EXPECT_NEAR(w.y(), kStepY, 1e-3);
    w.until(624);
    EXPECT_GT(w.x(), kStepEnd);
    EXPECT_FALSE(w.boy->Info_collisions.right);
    EXPECT_NEAR(w.y(), kStepY - (w.x() - kStepEnd) * kWayDownSlope, 0.15f) << "walking down the ramp";
    EXPECT_EQ(w.boy->Face_Right, 1);
}

TEST(FirstLevelWalk, TheSameScriptGivesTheSameState) {
    Walk a, b;
    a.until(420);
    b.until(420);
    EXPECT_EQ(a.runner.dump(), b.runner.dump());
}
