/*
 * Steps way-point walkers and a staged two-zone encounter by hand, and checks where they settle
 * and how they block, brake, chase, wrap and reset. WalkerRig builds a straight path, and its
 * walk() runs the walker's own step, then the test's probe, then one physics step, so a probe sees
 * the state the script has just left. The encounter test calls the zone callbacks directly and
 * then steps the stage script, carrying its state from one table row to the next. In both cases
 * the objects are activated after their references are filled in.
 */
#include "mechanisms/FollowPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "mechanisms/ScorpionShaduls.h"
#include "mechanisms/TriggerEnter.h"
#include "mechanisms/TriggerExit.h"
#include "tests/hazards/HazardRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::FollowPaths;
using Kestrune_456::ScorpionShaduls;
using Kestrune_456::TriggerEnter;
using Kestrune_456::TriggerExit;

// A walker on a straight path of `points` way points `gap` apart, stepped by hand each physics step.
struct WalkerRig : test::HazardRig {
    // Null until make() has run. walk() and x() dereference it without a check, so make() must
    // come first.
    FollowPaths* walker = nullptr;
    std::vector<engine::Object*> points;

    // Point i lies at x = gap * i, so 4 points 2 apart run from 0 to 6, and a stop at index 2
    // means x = 4. The walker starts on point 0.
    FollowPaths& make(int count, float gap, float speed = 4, std::vector<int> stops = {}, bool around = false) {
        auto& holder = at("Walker Parent", {0, 0, 0});
        for (int i = 0; i < count; ++i) points.push_back(&at("Point " + std::to_string(i), {gap * i, 0, 0}));
        auto& o = at("Walker", {0, 0, 0}, &holder);
        // Kept inactive while the path, speed and stop list are filled in, so that the activation
        // at the end finds them complete.
        o.setActive(false);
        walker = &o.addComponent<FollowPaths>();
        for (auto* p : points) walker->_pathFollow.push_back({&p->transform(), 1.0f});
        walker->defaltSpeed = speed;
        walker->StopPath = std::move(stops);
        walker->ArowndPath = around;
        walker->StartMove = true;
        o.setActive(true);
        return *walker;
    }
    // The probe runs between the walker's step and the physics step. It may be left empty, in
    // which case the steps simply run through.
    void walk(int n, const std::function<void()>& each = {}) {
        for (int i = 0; i < n; ++i) {
            walker->FixedUpdateMe();
            if (each) each();
            steps(1);
        }
    }
    float x() const { return walker->transform().position().x; }
};

// The table fills these by position, so the order of the fields must match the rows.
struct PathCase {
    const char* name;
    std::vector<int> stops;
    bool around;
    int finalIndex;
    bool blocked;
    float finalX; // where the walker settles (NaN: it keeps going round)
};

TEST(FollowPaths, WalkerFollowsItsLeaderToTheEndAStopPointOrRound) {
    const std::vector<PathCase> cases = {
        {"WithoutLoopStaysAtTheLastPoint", {}, false, 3, false, 6.0f},
        {"StopsAtItsStopPoint", {2}, false, 2, true, 4.0f},
        {"EmptyStopListNeverBlocks", {}, false, 3, false, 6.0f},
    };
    // Each case builds a fresh rig, so no index or block flag carries over from the case before.
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        WalkerRig rig;
        FollowPaths& w = rig.make(4, 2.0f, 4, c.stops, c.around);
        // Gathered over the whole walk, so a block that was raised and dropped again on the way
        // would still count.
        bool everBlocked = false;
        rig.walk(900, [&] { everBlocked |= w.StopForBlock; });
        EXPECT_EQ(w.index, c.finalIndex);
        EXPECT_EQ(everBlocked, c.blocked);
        // The walker trails a leader and is the one that must settle closely. The leader gets a
        // looser bound.
        EXPECT_NEAR(rig.x(), c.finalX, 0.05f);
        EXPECT_NEAR(w.leader->position().x, c.finalX, 0.2f);
    }
    WalkerRig rig;
    FollowPaths& w = rig.make(4, 2.0f, 4, {}, true);
    bool wrapped = false;
    int last = w.index;
    rig.walk(900, [&] {
        // A wrap shows up as index 3 in one step and 0 in the next. The previous index is stored
        // after the comparison, otherwise the two would be equal each time.
        wrapped |= last == 3 && w.index == 0;
        last = w.index;
    });
    EXPECT_TRUE(wrapped) << "a looping walker goes from its last point back to point 0";
}

TEST(FollowPaths, SlowDownBrakesAtFourPerSecondAndKeepsTheIndex) {
    WalkerRig rig;
    FollowPaths& w = rig.make(6, 3.0f, 4);
    rig.walk(30);
    const int index = w.index;
    w.SlowDown = true;
    float speed = w.getSpeed;
    const float dt = test::HubRig::kDt;
    for (int i = 0; i < 80; ++i) {
        rig.walk(1);
        // Worked out from the speed measured one step earlier, so rounding does not pile up and a
        // failure names its step. From 4, at 4 / 64 = 0.0625 a step, the walker needs 64 steps to
        // stop, and the 80 here also cover the clamp at 0.
        const float expected = speed - 4 * dt > 0 ? speed - 4 * dt : 0;
        ASSERT_NEAR(w.getSpeed, expected, 1e-5f) << "step " << i;
        speed = w.getSpeed;
    }
    EXPECT_EQ(w.getSpeed, 0.0f);
    EXPECT_EQ(w.index, index);
    const float x = rig.x();
    rig.walk(30);
    // Compared exactly, since a halted walker must not creep even slightly.
    EXPECT_EQ(rig.x(), x) << "at speed 0 the walker stands";
    w.SlowDown = false;
    rig.walk(10);
    EXPECT_GT(rig.x(), x) << "released, it takes up its default speed again";
}

TEST(FollowPaths, TheChaseSoundsWhileTheWalkerTrailsAndEndsPastPoint56) {
    WalkerRig rig;
    // The chase ends by index, so the path needs more than 57 points. 60 of them 0.3 apart keep it
    // 17.7 units long.
    FollowPaths& w = rig.make(60, 0.3f, 10);
    w.Chasing = true;
    bool raised = false;
    int endedAt = -1;
    rig.walk(2000, [&] {
        raised |= rig.hub->ScorpionChasingSound;
        // Keeps the first index at which the chase was found over; -1 means it is still on. Later
        // steps must not overwrite it, as the walker goes on past that point.
        if (endedAt < 0 && !w.Chasing) endedAt = w.index;
    });
    EXPECT_TRUE(raised);
    EXPECT_EQ(endedAt, 57);
    EXPECT_FALSE(rig.hub->ScorpionChasingSound);
    EXPECT_FALSE(w.chaseSounding());
}

TEST(FollowPaths, ResetsPutTheWalkerAtItsStartOrItsFirstStopPoint) {
    {
        WalkerRig rig;
        FollowPaths& w = rig.make(5, 2.0f, 4, {3});
        rig.walk(200);
        // The two flags work together: reset asks for the restart, and resetPathIndex sends it to
        // the first stop point. Here that is index 3, at x = 3 * 2 = 6.
        w.resetPathIndex = true;
        w.reset = true;
        rig.walk(1);
        EXPECT_EQ(w.index, 3);
        EXPECT_TRUE(w.StopForBlock);
        EXPECT_FALSE(w.reset);
        EXPECT_NEAR(rig.x(), 6.0f, 0.05f);
        rig.walk(100);
        EXPECT_NEAR(rig.x(), 6.0f, 0.05f) << "restarted at its stop point, it waits there";
    }
    {
        // A restart at a stop point without stop points is a full reset, said once.
        engine::LogCapture log;
        WalkerRig rig;
        FollowPaths& w = rig.make(5, 2.0f, 4);
        rig.walk(200);
        // Repeated three times, so that a single log line proves the message is not given again on
        // each restart.
        for (int i = 0; i < 3; ++i) {
            w.resetPathIndex = true;
            w.reset = true;
            rig.walk(1);
            EXPECT_EQ(w.index, 1);
            EXPECT_FALSE(w.StopForBlock);
        }
        EXPECT_EQ(log.count("'StopPath' is empty"), 1);
        EXPECT_LT(rig.x(), 0.5f);
    }
}

TEST(ScorpionShaduls, StageZonesTurnTheEncounterFromEntranceToBlockToChase) {
    test::HazardRig rig;
    auto& levelBox = rig.wall("Level56_OB", {20, 0, 0}, {1, 4}, 0);
    rig.access->Level56_OB = &levelBox.transform();
    auto& entrance = rig.at("Entrance", {0, 0, 0});
    auto& block = rig.at("Block", {0, 0, 0});
    auto& follow = rig.at("Follow", {0, 0, 0});
    auto& zoneIn = rig.sensor("Enter", {5, 0, 0}, {1, 1}, "Untagged");
    auto& zoneOut = rig.sensor("Exit", {8, 0, 0}, {1, 1}, "Untagged");
    auto& stagesObject = rig.at("Stages", {0, 0, 0});
    // Inactive until the zones and the three stage objects are linked, so that activation sees all
    // the references.
    stagesObject.setActive(false);
    auto& enter = zoneIn.addComponent<TriggerEnter>();
    auto& exit = zoneOut.addComponent<TriggerExit>();
    auto& stages = stagesObject.addComponent<ScorpionShaduls>();
    enter._triggerExit = &exit;
    enter._scorpionShaduls = &stages;
    exit._triggerEnter = &enter;
    stages.EntrensScorpion = &entrance;
    stages.BlockScorpion = &block;
    stages.FallowScorpion = &follow;
    stages._triggerEnter = &enter;
    stagesObject.setActive(true);
    // Stands at y = 5, away from both zones, so the stages change through the direct callbacks
    // below and not through an overlap.
    auto& boy = rig.sensor("Boy", {0, 5, 0}, {0.5f, 0.5f});
    auto* sensor = boy.getComponent<engine::BoxCollider2D>();
    auto* box = levelBox.getComponent<engine::BoxCollider2D>();

    // One row of the encounter. A null zone means that zone is not entered in this row, and the
    // four flags are the state expected after one step of the stages.
    struct Stage {
        const char* when;
        Kestrune_456::TriggerEnter* enters;
        Kestrune_456::TriggerExit* exits;
        bool entrance, block, follow, boxOn;
    };
    // The rows build on each other and cannot be reordered. Entering the exit zone first changes
    // nothing, the first entry leads to the block, and the entry after a trip back through the
    // exit zone starts the chase and enables the level box.
    const std::vector<Stage> table = {
        {"at the start", nullptr, nullptr, true, false, false, false},
        {"into the exit zone first", nullptr, &exit, true, false, false, false},
        {"into the enter zone", &enter, nullptr, false, true, false, false},
        {"back through the exit zone", nullptr, &exit, false, true, false, false},
        {"into the enter zone again", &enter, nullptr, false, false, true, true},
    };
    for (const Stage& s : table) {
        SCOPED_TRACE(s.when);
        if (s.enters) s.enters->onTriggerEnter(*sensor);
        if (s.exits) s.exits->onTriggerEnter(*sensor);
        stages.FixedUpdateMe();
        EXPECT_EQ(entrance.activeSelf(), s.entrance);
        EXPECT_EQ(block.activeSelf(), s.block);
        EXPECT_EQ(follow.activeSelf(), s.follow);
        EXPECT_EQ(box->enabled(), s.boxOn);
    }
    // Called from the chase, the last stage, so both the objects and the zone flags have to come
    // back for the encounter to run again.
    stages.ResetValue();
    EXPECT_TRUE(entrance.activeSelf());
    EXPECT_FALSE(block.activeSelf());
    EXPECT_FALSE(follow.activeSelf());
    EXPECT_TRUE(exit.EntrensScorpionTrigger);
    EXPECT_FALSE(exit.BlockScorpionTrigger);
    EXPECT_FALSE(enter.BlockScorpionTrigger);
}

} // namespace
