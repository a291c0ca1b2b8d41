// Levels 14 and 15 played with the real boy: the plates under his feet, the arrow row that pins him, the
// switch stone, and the piece's reset after his respawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/scene/SceneRunner.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/MainLevels.h"
#include "frame/ResetPrefab.h"
#include "hazards/RIP.h"
#include "mechanisms/ArrowsContoler.h"
#include "mechanisms/HitDo.h"
#include "mechanisms/JustSwitch.h"
#include "mechanisms/MoveTarget.h"
#include "mechanisms/MoveThings.h"
#include "mechanisms/PullUpArrows.h"
#include "mechanisms/RotatByTrigger.h"
#include "mechanisms/Rops_D.h"
#include "mechanisms/TriggerForSwitch.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

// Every stepped test frame lasts this long, so frame counts read as time: 60 frames are one second
// and 60 * 15 are fifteen.
constexpr float kDt = 1.0f / 60.0f;
constexpr float kArrowX = 50.0f; // the arrow row's middle, section-local

struct Section {
    SceneRunner runner;
    RIP* rip = nullptr;
    Play_Boy* boy = nullptr;
    LevelCreater* creater = nullptr;
    int level;
    Vector2 start;

    // Fatal googletest assertions cannot be used in a constructor, so a bad script or scene is
    // recorded as a failure and construction still goes on. The pointers found below are borrowed
    // from the world inside runner and must not outlive this Section.
    Section(int n, const std::string& script) : level(n), start(MainLevels::startOf(n)) {
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "switches.txt", error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        kestrune::test::skipTitle(runner.world());
        rip = runner.world().findFirst<RIP>();
        boy = runner.world().findFirst<Play_Boy>();
        creater = runner.world().findFirst<LevelCreater>();
    }
    World& world() { return runner.world(); }
    // Section-local x becomes world x by adding the level's start; x() undoes the same shift. He
    // is put at the start's height, so this suits spots where the ground is level with it.
    void place(float localX) { boy->transform().setPosition({start.x + localX, start.y, 0}); }
    float x() const { return boy->transform().position().x - start.x; }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) runner.runFrame(kDt);
    }
    // Steps until the condition holds or the frames run out; true if it held.
    template <class F>
    bool until(F done, int frames) {
        // The condition is tested before each step and once more after the last, so until(done,
        // 30) runs at most 30 frames but looks up to 31 times. A condition that already holds
        // costs no frame.
        for (int f = 0; f < frames; ++f) {
            if (done()) return true;
            step();
        }
        return done();
    }
    Object* piece() {
        // Levels count from 1 and mainPrefabs from 0, so level 14 reads entry 13. The index is not
        // range-checked, so the number given to Section must have an entry.
        LevelPrefabCreater* zone = creater ? creater->mainPrefabs[static_cast<size_t>(level - 1)].get() : nullptr;
        return zone ? zone->livePiece() : nullptr;
    }
    template <class T>
    T* in(const char* name) {
        // Each link may be null (no live piece, no such name, no such component) and the result is
        // then null. That lets a test poll in() through until() while the piece is not there yet.
        Object* p = piece();
        Transform* t = p ? p->transform().findDeep(name) : nullptr;
        return t ? t->gameObject().getComponent<T>() : nullptr;
    }
    void resetPiece(int times) {
        for (int i = 0; i < times; ++i) {
            // The piece is looked up afresh for every reset, without a null check, so one must be
            // live. The frame between two resets lets the loop run on the restored state before
            // the next one hits it.
            piece()->getComponent<ResetPrefab>()->ResetPrifabAll();
            step();
        }
    }
};

// The arrows of the row, all at rest (or all up).
bool arrowsAt(const ArrowsContoler& row, bool up) {
    // Target is an offset from oldPosition, not a place: an arrow resting at y 1 with a target of
    // y 2 counts as up at y 3. Positions are local to the parent, so the section's place in the
    // world does not matter.
    for (const auto& a : row.PullUpArrows_) {
        const PullUpArrows* arrow = a.get();
        if (!arrow) return false;
        const auto p = arrow->transform().localPosition();
        const Vector2 goal = up ? arrow->oldPosition + arrow->target : arrow->oldPosition;
        if (std::fabs(p.x - goal.x) > 1e-4f || std::fabs(p.y - goal.y) > 1e-4f) return false;
    }
    // An empty row gives false for both answers; otherwise a row that lost its arrows would pass
    // as being at rest.
    return !row.PullUpArrows_.empty();
}

TEST(SwitchesArrows, TheRowPinsTheBoyWhoWalksOnToItAndAfterHisRespawnItIsAtRestAndPinsAgain) {
    // He walks in past the check point at 32, is pinned, holds Return to come back there, and walks on again.
    Section s(15, "1 press right\n400 release right\n401 press action\n900 release action\n901 press right\n");
    // Four units short of the check point at 32, so that he crosses it on foot before he reaches
    // the row at 50.
    s.place(28);
    ArrowsContoler* row = nullptr;
    ASSERT_TRUE(s.until([&] { return (row = s.in<ArrowsContoler>("Arrow Row")) != nullptr; }, 30));
    ASSERT_EQ(row->PullUpArrows_.size(), 20u);
    ASSERT_TRUE(s.until([&] { return s.rip->DEAD; }, 380)) << "the boy walked on to x " << s.x();
    EXPECT_NEAR(s.x(), kArrowX, 2.5f) << "pinned over the row";
    // Half a second for the arrows still moving at the moment of death to reach their ends before
    // they are compared.
    s.step(30);
    EXPECT_TRUE(row->Push) << "the arrow that holds him freezes the row";
    EXPECT_TRUE(arrowsAt(*row, true));
    const float clock = row->setTime;
    s.step(60);
    // Exact equality is meant here: a single tick added to the clock over these 60 frames has to
    // fail the test.
    EXPECT_EQ(row->setTime, clock) << "the cycle clock stops while he is held";
    EXPECT_TRUE(arrowsAt(*row, true));

    ASSERT_TRUE(s.until([&] { return !s.rip->DEAD; }, 500)) << "no respawn";
    s.step(2);
    EXPECT_NEAR(s.x(), 32, 1.0f) << "back at the check point before the row";
    // This is the same pointer that was fetched before the death, so the test also relies on the
    // reset restoring the piece in place instead of building another.
    EXPECT_FALSE(row->Push);
    EXPECT_FALSE(row->startar);
    EXPECT_TRUE(arrowsAt(*row, false));
    // The wait is long because the script presses right again at 901, and he then still has to
    // walk from 32 to about 50.
    ASSERT_TRUE(s.until([&] { return s.rip->DEAD; }, 60 * 15)) << "walked on to x " << s.x();
    EXPECT_NEAR(s.x(), kArrowX, 2.5f) << "and the row pins him again";
}

TEST(SwitchesArrows, TheSwitchStoneDrivesItsGateAndLetsTheHeldBackCheckPointCount) {
    Section s(15, "1 press right\n");
    s.place(24);
    JustSwitch* stone = nullptr;
    ASSERT_TRUE(s.until([&] { return (stone = s.in<JustSwitch>("Switch Stone")) != nullptr; }, 30));
    ASSERT_TRUE(stone->_moveTarget);
    s.step(2);
    ASSERT_TRUE(stone->LevelBox) << "the relay took the check point at 32";
    EXPECT_FALSE(stone->LevelBox->enabled()) << "held back until the stone is pressed";
    MoveTarget& gate = *stone->_moveTarget;
    EXPECT_NEAR(gate.transform().position().y, gate.target.y, 1e-4f) << "the gate starts at its goal";
    ASSERT_TRUE(s.until([&] { return stone->trigger; }, 120)) << "walked to " << s.x();
    // Taken in the frame the stone goes down, so the rise checked 30 frames later is measured from
    // the gate's height at the press.
    const float before = gate.transform().position().y;
    EXPECT_LT(before, gate.target.y - 1.0f) << "and sinks back toward its start while the stone is up";
    const int point = s.rip->LEVAL;
    s.step(30);
    EXPECT_TRUE(stone->LevelBox->enabled());
    EXPECT_GT(gate.transform().position().y, before + 0.3f) << "the pressed stone raises the gate";
    ASSERT_TRUE(s.until([&] { return s.x() > 40; }, 240));
    // Exactly one more: a check point that stayed held back would give point, and one counted
    // twice would give point + 2.
    EXPECT_EQ(s.rip->LEVAL, point + 1) << "the check point at 32 counted";
}

TEST(SwitchesArrows, WalkingLevelFourteenPressesEachPlateAndTheResetPutsThemBack) {
    Section s(14, "1 press right\n");
    s.place(88);
    TriggerForSwitch *ropes = nullptr, *mover = nullptr, *crank = nullptr;
    // Only the first lookup is polled. Once one plate is found the piece is live, so the others
    // are fetched directly.
    ASSERT_TRUE(s.until([&] { return (ropes = s.in<TriggerForSwitch>("Rope Switch")) != nullptr; }, 30));
    mover = s.in<TriggerForSwitch>("Mover Switch");
    crank = s.in<TriggerForSwitch>("Crank Switch");
    ASSERT_TRUE(mover && crank);
    auto* rope = s.in<Rops_D>("Tied Rope");
    auto* block = s.in<MoveThings>("Rising Block");
    ASSERT_TRUE(rope && block);
    EXPECT_TRUE(rope->EndRopeJoint);
    // The untouched height serves twice: the block must have risen above it after the walk and be
    // back at it after the reset.
    const float blockY = block->transform().position().y;
    // 34 units in at most 1200 frames, so he has to average about 1.7 units a second, with time to
    // spare for anything that slows him on the way.
    ASSERT_TRUE(s.until([&] { return s.x() > 122; }, 60 * 20)) << "stopped at " << s.x();
    EXPECT_FALSE(rope->EndRopeJoint) << "the rope plate cut its rope";
    EXPECT_GT(block->transform().position().y, blockY + 0.5f) << "the mover plate, after its delay, started the block";
    EXPECT_FALSE(ropes->trigger) << "a plain plate rises when he has left it";
    EXPECT_TRUE(crank->trigger) << "the crank plate stays down";
    EXPECT_TRUE(crank->gearFrame);
    auto* wobble = s.in<HitDo>("Wobbling Platform");
    ASSERT_TRUE(wobble);
    ASSERT_TRUE(s.until([&] { return s.x() > 136; }, 60 * 5)) << "stopped at " << s.x();
    EXPECT_TRUE(wobble->hit) << "he crossed the wobbling platform";
    ASSERT_TRUE(wobble->joint2D);
    EXPECT_FLOAT_EQ(wobble->joint2D->frequency(), 0.3f);

    // One reset puts them back, and two more change nothing.
    struct Pose {
        // Plain copies of the values. The pointers keep showing the live state, so without copies
        // the first reset could not be compared with the third.
        bool crankDown, crankTurned, ropePlateDown;
        float blockY, crankPlate;
    };
    auto pose = [&] {
        return Pose{crank->trigger, crank->gearFrame, ropes->trigger, block->transform().position().y,
                    crank->arounder};
    };
    // He is past x 136 by now, well beyond the plates, so his own weight does not press one again
    // while the resets are judged.
    s.resetPiece(1);
    s.step(2);
    const Pose once = pose();
    EXPECT_FALSE(once.crankDown);
    EXPECT_FALSE(once.crankTurned);
    EXPECT_NEAR(once.blockY, blockY, 1e-3f);
    s.resetPiece(2);
    s.step(2);
    const Pose thrice = pose();
    EXPECT_EQ(thrice.crankDown, once.crankDown);
    EXPECT_EQ(thrice.crankTurned, once.crankTurned);
    EXPECT_EQ(thrice.ropePlateDown, once.ropePlateDown);
    // A reset that added to the current height instead of restoring it would pass once and drift
    // here, hence the tighter tolerance than in the check against blockY.
    EXPECT_NEAR(thrice.blockY, once.blockY, 1e-4f);
    EXPECT_NEAR(thrice.crankPlate, once.crankPlate, 1e-4f);
    EXPECT_FALSE(wobble->hit);
    EXPECT_FLOAT_EQ(wobble->joint2D->frequency(), 0.0f);
}

// Pictures of the two sections for a developer's look (run by hand with --gtest_also_run_disabled_tests;
// written to the folder in KESTRUNE_SHOTS).
TEST(SwitchesArrows, DISABLED_Pictures) {
    const char* folder = std::getenv("KESTRUNE_SHOTS");
    ASSERT_NE(folder, nullptr);
    // Each picture gets its own runner, so nothing from one view carries into the next. The tuples
    // must all have the same type for the list to compile, which is why every x is written as a
    // float.
    for (const auto& [level, x, name] :
         {std::tuple{14, 97.0f, "level14-plates.png"}, std::tuple{14, 150.0f, "level14-stones.png"},
          std::tuple{15, 30.0f, "level15-switch-stone.png"}, std::tuple{15, 49.0f, "level15-arrow-row.png"},
          std::tuple{15, 67.0f, "level15-arrow-room.png"}}) {
        SceneRunner runner;
        std::string error;
        ASSERT_TRUE(runner.setInputScript("200 touch 640 360\n", "title.txt", error)) << error;
        ASSERT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        // Fifteen seconds, enough to include the scripted touch at 200, which takes the place of
        // the skipTitle() call used by the other tests.
        for (int i = 0; i < 900; ++i) runner.runFrame(kDt);
        auto* boy = runner.world().findFirst<Play_Boy>();
        const Vector2 start = MainLevels::startOf(level);
        boy->transform().setPosition({start.x + x, start.y + 0.05f, 0});
        // After the jump to the new spot the world runs 2.5 seconds before the shot, so the
        // picture shows a level that is already in motion.
        for (int i = 0; i < 150; ++i) runner.runFrame(kDt);
        EXPECT_TRUE(runner.screenshot(std::filesystem::path(folder) / name));
    }
}

} // namespace
