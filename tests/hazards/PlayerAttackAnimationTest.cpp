/*
 * Drives the boy along the finale's marker points and checks where he ends up. Each test gives the
 * walk component its BOY, raises its flags by hand and then steps the frames.
 */
#include "hazards/PlayerAttackAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/hazards/FinaleRig.h"

namespace {

using namespace kestrune;
using test::FinaleRig;

TEST(PlayerAttackAnimation, TheBoyFollowsTheMarkerToTheNextPointAndTheLastPointHolds) {
    struct Row {
        int changeIndex;
        float x;
    };
    // The marker goes to point changeIndex + 1: -1 picks the first, at 3011, and 0 the second, at
    // 3012. With 1 and 5 that sum lies past the end and the last point is kept.
    for (const Row row : {Row{-1, 3011.0f}, Row{0, 3012.0f}, Row{1, 3012.0f}, Row{5, 3012.0f}}) {
        FinaleRig r;
        r.walk->BOY = r.boy;
        r.frames(1);
        EXPECT_EQ(r.walk->playerFollower->position().x, 3010.09f);
        r.walk->controlFromAnimator = true;
        r.walk->changeIndex = row.changeIndex;
        r.frames(64 * 5);
        EXPECT_NEAR(r.walk->playerFollower->position().x, row.x, 1e-3f) << row.changeIndex;
        EXPECT_NEAR(r.boy->transform().position().x, row.x, 0.01f) << row.changeIndex;
        EXPECT_NEAR(r.boy->transform().position().y, -58.623f, 0.01f);
    }
}

TEST(PlayerAttackAnimation, TheLittleStepBackEndsAtItsSpot) {
    FinaleRig r;
    r.walk->BOY = r.boy;
    r.walk->LittleMove = true;
    // Two units from the spot at 3012, so speed 1 needs 2 s, or 128 frames; LittleMove is cleared
    // on arrival.
    r.boyObject->transform().setPosition({3010.0f, -58.623f, 0});
    const int n = r.until([&] { return !r.walk->LittleMove; }, 64 * 5);
    EXPECT_NEAR(n / 64.0f, 2.0f, 3.0f / 64) << "at speed 1";
    EXPECT_NEAR(r.boy->transform().position().x, 3012.0f, 0.05f);
    r.frames(10);
    EXPECT_NEAR(r.boy->transform().position().x, 3012.0f, 0.05f) << "and stays";
    r.walk->ResetValues();
    EXPECT_EQ(r.walk->changeIndex, 100);
    EXPECT_FALSE(r.walk->controlFromAnimator);
}

TEST(PlayerAttackAnimation, WithoutPointsItIsLoggedOnceAndStaysOff) {
    // Opened before the rig, so that a message logged while the rig is built would count too.
    engine::LogCapture log;
    FinaleRig r;
    r.walk->PlayerPositions.clear();
    r.walk->BOY = r.boy;
    r.walk->controlFromAnimator = true;
    r.walk->changeIndex = 0;
    r.frames(10);
    EXPECT_EQ(r.boy->transform().position().x, 3010.0f);
    EXPECT_EQ(log.count("'PlayerPositions' is empty"), 1);
}

} // namespace
