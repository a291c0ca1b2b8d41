/*
 * Lays out check points with chosen numbers in a death scene, carries the boy through them by
 * setting his position, and checks which point the trigger keeps and what reaches the scene's rip
 * record. Points have to be added before start(), since that call loads the scene and looks up the
 * trigger. After that, each at() moves the boy and runs two frames, so the expectations that
 * follow see the trigger's reaction.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "hazards/RIP.h"
#include "player/InDarkTrigger.h"
#include "tests/support/DeathWorld.h"

using namespace kestrune::engine;
using Kestrune_456::InDarkTrigger;
using kestrune::test::DeathWorld;

namespace {

// Check points along the floor; the boy is carried through them by moving him.
struct PointsStage : DeathWorld {
    InDarkTrigger* sensor = nullptr;

    // With withRecord false the object keeps its tag and trigger box but lacks the component that
    // carries its number; the number then shows only in the name.
    void point(int id, float x, int number, bool main, int save = 0, bool withRecord = true) {
        json comps = json::array({box(1, 6, true)});
        if (withRecord)
            comps.push_back({{"type", "LEVAL_CHACK_Points"},
                             {"fields", {{"_leval", number}, {"MainLeval", main}, {"MainLeval_For_Save", save}}}});
        objects.push_back({{"id", id},
                           {"name", "Point " + std::to_string(number)},
                           {"tag", "CHAKING Points Trigger"},
                           {"position", {x, 1, 0}},
                           {"components", comps}});
    }
    bool start() {
        // The boy begins at x -10, well left of the points the tests place from 0 to 12, so the
        // first at() is what brings him to one.
        startX = -10;
        if (!load()) return false;
        frames(2);
        sensor = world().findFirst<InDarkTrigger>();
        return sensor != nullptr;
    }
    void at(float x) {
        boy->transform().setPosition(Vector3(x, 0, 0));
        frames(2);
    }
};

} // namespace

TEST(InDarkTrigger, HigherPointsAreTakenLowerOnesOnlyWhenTheyStartAMainLevel) {
    PointsStage s;
    s.point(10, 0, 5, true, 2);
    s.point(11, 4, 7, false);
    s.point(12, 8, 6, false);
    s.point(13, 12, 3, true, 1);
    ASSERT_TRUE(s.start());

    s.at(0);
    EXPECT_EQ(s.rip->LEVAL, 5);
    EXPECT_EQ(s.rip->MAIN_LEVEL_SAVE, 2);
    EXPECT_EQ(s.sensor->_mainLevel, 5);
    s.at(4);
    EXPECT_EQ(s.rip->LEVAL, 7);
    EXPECT_FLOAT_EQ(s.sensor->_childLevel.x, 4);
    EXPECT_FLOAT_EQ(s.sensor->_parantLevel.x, 0);
    s.at(8); // a lower point: nothing changes
    EXPECT_EQ(s.rip->LEVAL, 7);
    EXPECT_FLOAT_EQ(s.sensor->_childLevel.x, 4);
    s.at(12); // a lower main-level point is always taken on entering
    EXPECT_EQ(s.rip->LEVAL, 3);
    EXPECT_EQ(s.sensor->_mainLevel, 3);
    EXPECT_FLOAT_EQ(s.sensor->_parantLevel.x, 12);
    EXPECT_EQ(s.rip->MAIN_LEVEL_SAVE, 1);

    // The dummy value proves that ReStartChackPoints writes _childLevel itself: it has to come
    // back as the main point's x, 12.
    s.sensor->_childLevel = Vector2(99, 99);
    s.sensor->ReStartChackPoints();
    EXPECT_EQ(s.sensor->_level, 3);
    EXPECT_FLOAT_EQ(s.sensor->_childLevel.x, 12);
}

TEST(InDarkTrigger, APointWithoutItsRecordIsReportedAndIgnored) {
    PointsStage s;
    s.point(10, 0, 4, false, 0, false);
    ASSERT_TRUE(s.start());
    LogCapture log;
    s.at(0);
    EXPECT_TRUE(log.contains("Point 4  Need to Add <LEVAL_CHACK_Points> Sript"));
    EXPECT_EQ(s.rip->LEVAL, 0);
    EXPECT_EQ(s.sensor->_level, 0);
}

TEST(InDarkTrigger, TheRespawnPutsTheBoyAtTheLastPointTaken) {
    PointsStage s;
    s.script = "1 press action\n";
    s.ripFields["DarkDispaySpeed"] = 10;
    s.point(10, 0, 1, true, 1);
    s.point(11, 5, 2, false);
    ASSERT_TRUE(s.start());
    s.at(0);
    s.at(5);
    // x 9 is past the last point, so ending near 5 shows that the respawn moved him.
    s.at(9);
    s.rip->DeadBody = true;
    ASSERT_TRUE(s.untilRespawned());
    EXPECT_NEAR(s.boy->transform().position().x, 5, 1e-4);
}
