#include <gtest/gtest.h>

#include <string>

#include "engine/io/ContentFolder.h"
#include "engine/scene/SceneRunner.h"
#include "frame/LevelSetPosition.h"
#include "frame/MainLevels.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using Kestrune_456::LevelSetPosition;
using Kestrune_456::MainLevels;
using Kestrune_456::Play_Boy;

// Every level the pause menu can choose puts the boy on ground of the demo world: after a second
// at the level's start he stands there instead of falling away.
TEST(LevelStarts, EveryLevelStartOfTheDemoWorldHasGroundUnderTheBoy) {
    SceneRunner runner;
    std::string error;
    ASSERT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
    kestrune::test::skipTitle(runner.world());
    auto* boy = runner.world().findFirst<Play_Boy>();
    auto* starts = runner.world().findFirst<LevelSetPosition>();
    ASSERT_NE(boy, nullptr);
    ASSERT_NE(starts, nullptr);
    runner.runFrame(1.0f / 60.0f);
    for (int level = MainLevels::first; level <= MainLevels::last; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        starts->LevelPostion(level);
        for (int f = 0; f < 60; ++f) runner.runFrame(1.0f / 60.0f);
        const Vector2 start = MainLevels::startOf(level);
        const Vector3 at = boy->transform().position();
        EXPECT_NEAR(at.y, start.y, 0.3f);
        EXPECT_NEAR(at.x, start.x, 0.5f);
    }
}
