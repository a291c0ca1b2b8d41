#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/scene/SceneRunner.h"
#include "hazards/GrundTriggerSwitch.h"
#include "hazards/KillingArrows_.h"
#include "hazards/RIP.h"
#include "hazards/Scorpian.h"
#include "hazards/SwingKiller.h"
#include "mechanisms/FollowPaths.h"
#include "mechanisms/Rops_D.h"
#include "mechanisms/ScorpionShaduls.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

constexpr float kDt = 1.f / 60.f;

// The demo world's hazard sections (tools/worldgen/parts/55_scorpions_ropes_arrows.py), played through the
// real loop. Positions are local to a level section; the boy is put on a section's check point first, so a
// death brings him back there and the respawn resets what stands after it.
struct Sections {
    SceneRunner runner;
    RIP* rip = nullptr;
    Play_Boy* boy = nullptr;

    Sections() {
        std::string error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        rip = runner.world().findFirst<RIP>();
        boy = runner.world().findFirst<Play_Boy>();
        kestrune::test::skipTitle(runner.world());
        frames(2);
    }
    World& world() { return runner.world(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runner.runFrame(kDt);
    }
    Vector3 origin(int level) {
        Object* s = world().find("Level Section " + std::to_string(level));
        EXPECT_NE(s, nullptr);
        return s ? s->transform().position() : Vector3();
    }
    void place(int level, float x, int settle = 20) {
        const Vector3 o = origin(level);
        boy->transform().setPosition({o.x + x, o.y + 0.05f, 0});
        frames(settle);
    }
    template <class T>
    T* named(const std::string& name) {
        Object* o = world().find(name);
        return o ? o->getComponent<T>() : nullptr;
    }
    // Frames until the condition holds (or the limit); returns whether it did.
    bool until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // Waits out a death: the respawn's passes and the fade back.
    bool liveThroughDeath() {
        if (!until([&] { return rip->DEAD; }, 60 * 5)) return false;
        return until([&] { return !rip->DEAD; }, 60 * 30) && (frames(60 * 6), true);
    }
};

TEST(HazardSections, TheChasingScorpionStingsTheBoyAndARespawnPutsTheEncounterBack) {
    Sections w;
    w.place(8, 32.2f); // the last check point of the encounter
    w.place(8, 14);    // into the exit zone: the entrance is still on
    w.place(8, 20);    // into the enter zone: the blocking scorpion comes
    auto* stages = w.named<ScorpionShaduls>("Scorpion Stages");
    ASSERT_NE(stages, nullptr);
    EXPECT_TRUE(stages->BlockScorpionAction);
    w.place(8, 14); // back
    w.place(8, 20, 10); // and in again: the chase
    EXPECT_TRUE(stages->FallowScorpionAction);
    Object* chase = w.world().find("Chase Scorpion");
    ASSERT_NE(chase, nullptr);
    EXPECT_TRUE(chase->activeSelf());
    auto* walker = chase->transform().find("Walker")->gameObject().getComponent<FollowPaths>();
    ASSERT_NE(walker, nullptr);
    Scorpian* scorpion = walker->scorpion();
    ASSERT_NE(scorpion, nullptr);
    EXPECT_TRUE(w.until([&] { return walker->StartMove; }, 10));
    EXPECT_TRUE(w.until([&] { return w.rip->DEAD; }, 60 * 20)) << "the sting reaches the boy";
    EXPECT_TRUE(scorpion->Hunt) << "the sting told its scorpion of the kill";
    ASSERT_TRUE(w.liveThroughDeath());
    EXPECT_FALSE(stages->FallowScorpionAction);
    EXPECT_TRUE(stages->EntrensScorpionAction);
    EXPECT_FALSE(chase->activeSelf());
    EXPECT_FALSE(scorpion->Hunt);
    EXPECT_EQ(walker->index, 1);
    EXPECT_NEAR(walker->transform().localPosition().x, 0.0f, 1e-4f) << "the chase walker is back at its start";
    // The stages work again. (The walker's own start is not checked here: after this respawn the boy does not
    // stay where the test puts him, he is back near x 34 within a second, outside the chase zone.) Left at
    // the check point the blocking scorpion may sting him once more, as the game's random draws fall: then
    // the stages are tried as soon as he is back.
    if (w.rip->DEAD) {
        ASSERT_TRUE(w.until([&] { return !w.rip->DEAD; }, 60 * 30));
    }
    w.place(8, 14);
    w.place(8, 20);
    w.place(8, 14);
    w.place(8, 20, 10);
    EXPECT_TRUE(chase->activeSelf());
}

TEST(HazardSections, AVolleyShootsTheBoyAndARespawnLoadsANewOne) {
    Sections w;
    w.place(10, 0.2f); // the section's first check point
    auto* plate = w.named<GrundTriggerSwitch>("Volley Plate");
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(plate->child.size(), 4u);
    const Ref<Object> firstVolley = plate->triggerParant;
    w.place(10, 6, 1);
    EXPECT_TRUE(w.until([&] { return plate->arrowUpdate; }, 60));
    EXPECT_TRUE(w.until([&] { return w.rip->DEAD; }, 120)) << "an arrow at head height meets the boy";
    int inCrate = 0;
    for (auto& a : plate->child)
        if (a && a->parent() && a->parent()->gameObject().name() == "Arrow Crate") ++inCrate;
    EXPECT_GE(inCrate, 1) << "the crate takes the low arrows";
    ASSERT_TRUE(w.liveThroughDeath());
    EXPECT_EQ(firstVolley.get(), nullptr) << "the respawn destroyed the old volley";
    ASSERT_EQ(plate->child.size(), 4u);
    for (auto& a : plate->child) {
        ASSERT_TRUE(a);
        EXPECT_FALSE(a->gameObject().getComponent<KillingArrows_>()->iamTraval);
    }
    w.place(10, 6, 1);
    EXPECT_TRUE(w.until([&] { return plate->arrowUpdate; }, 60)) << "the new volley flies";
}

TEST(HazardSections, TheBladeStrikesItsWallAndTheRopesComeBackAfterARespawn) {
    Sections w;
    w.place(10, 16.2f);
    auto* killer = w.named<SwingKiller>("Swing Blade");
    auto* holdback = w.named<Rops_D>("Blade Rope");
    ASSERT_NE(killer, nullptr);
    ASSERT_NE(holdback, nullptr);
    EXPECT_TRUE(holdback->EndRopeJoint);
    w.place(10, 20, 1);
    EXPECT_TRUE(w.until([&] { return killer->hitWall; }, 60 * 6)) << "released, the blade swings into its wall";
    EXPECT_FALSE(holdback->EndRopeJoint) << "the rope let the blade go";
    w.place(10, 16.2f);
    w.rip->DeadBody = true;
    ASSERT_TRUE(w.liveThroughDeath());
    EXPECT_FALSE(killer->hitWall);
    EXPECT_FALSE(killer->Trigg);
    EXPECT_TRUE(holdback->EndRopeJoint) << "the rope is tied again";
    w.place(10, 20, 1);
    EXPECT_TRUE(w.until([&] { return killer->hitWall; }, 60 * 6)) << "and it works again";
}

TEST(HazardSections, ACutRopeIsTiedAgainAfterARespawn) {
    Sections w;
    w.place(9, 16.2f, 30);
    w.place(9, 18.5f, 2);
    auto* tied = w.named<Rops_D>("Tied Rope");
    ASSERT_NE(tied, nullptr);
    EXPECT_TRUE(w.until([&] { return !tied->EndRopeJoint; }, 60)) << "the floor zone cut it";
    w.rip->DeadBody = true;
    ASSERT_TRUE(w.liveThroughDeath());
    w.place(9, 12, 5); // the rope's own zone: it runs, and its poll puts it back
    EXPECT_TRUE(tied->EndRopeJoint);
    EXPECT_TRUE(tied->tearSoundArmed());
}

// Pictures of the three sections for a developer's look (run by hand with --gtest_also_run_disabled_tests;
// written to the folder in KESTRUNE_SHOTS).
TEST(HazardSections, DISABLED_Pictures) {
    const char* folder = std::getenv("KESTRUNE_SHOTS");
    ASSERT_NE(folder, nullptr);
    for (const auto& [level, x, name] :
         {std::tuple{8, 31.0f, "level8-scorpions.png"}, std::tuple{9, 14.0f, "level9-ropes.png"},
          std::tuple{9, 28.0f, "level9-hook.png"}, std::tuple{10, 8.0f, "level10-volley.png"},
          std::tuple{10, 26.0f, "level10-blade.png"}}) {
        SceneRunner runner;
        std::string error;
        ASSERT_TRUE(runner.setInputScript("200 touch 640 360\n", "title.txt", error)) << error;
        ASSERT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        for (int i = 0; i < 900; ++i) runner.runFrame(kDt);
        auto* boy = runner.world().findFirst<Play_Boy>();
        const Vector3 o = runner.world().find("Level Section " + std::to_string(level))->transform().position();
        boy->transform().setPosition({o.x + x, o.y + 0.05f, 0});
        for (int i = 0; i < 300; ++i) runner.runFrame(kDt);
        EXPECT_TRUE(runner.screenshot(std::filesystem::path(folder) / name));
    }
}

} // namespace
