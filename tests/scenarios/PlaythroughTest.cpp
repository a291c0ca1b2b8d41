#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneRunner.h"
#include "frame/MainLevels.h"
#include "frame/SaveGameCorentLevelAndUnlockLevel.h"
#include "hazards/RIP.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"
#include "support/TempFolder.h"

using namespace kestrune::engine;
using kestrune::test::TempFolder;
using namespace Kestrune_456;

namespace {

constexpr float kDt = 1.0f / 60.0f;
// Where a level counts as reached: just past its first check point, which stands at its start.
constexpr float kPastStart = 1.0f;
// What the level before may leave standing or running as he walks on (a thrown door's pieces, a mover's
// run): a leak of one dead boy's pieces or of a sequence per death goes well past these.
constexpr std::size_t kObjectSlack = 8, kSequenceSlack = 24;
constexpr int kBodySlack = 4;

struct Counts {
    std::size_t objects = 0;
    int bodies = 0;
    std::size_t sequences = 0;
};

Counts countsOf(World& world) {
    Counts c;
    for (const auto& o : world.objects())
        if (!o->isDestroying()) ++c.objects;
    c.bodies = Physics2D::bodyCount(world);
    c.sequences = world.sequences().activeCount();
    return c;
}

int savedLevel(const TempFolder& folder) {
    const auto read = SaveGameCorentLevelAndUnlockLevel::readSave(folder / "saveData.json");
    return read.kind == SaveGameCorentLevelAndUnlockLevel::ReadOutcome::Kind::Ok ? read.save.charectorLevelPosition
                                                                                 : 0;
}

// What a fresh game holds when the boy walks into level n from just before its start.
Counts freshArrival(int n) {
    LogCapture log;
    TempFolder folder;
    DataFolder::setOverride(folder.path());
    SceneRunner runner;
    std::string error;
    EXPECT_TRUE(runner.setInputScript("0 press right\n", "walk.txt", error)) << error;
    EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
    kestrune::test::skipTitle(runner.world());
    auto* boy = runner.world().findFirst<Play_Boy>();
    const Vector2 start = MainLevels::startOf(n);
    Counts out;
    if (boy) {
        boy->transform().setPosition({start.x - 1.5f, start.y + 0.05f, 0});
        for (int f = 0; f < 600 && boy->transform().position().x < start.x + kPastStart; ++f) runner.runFrame(kDt);
        out = countsOf(runner.world());
    }
    DataFolder::clearOverride();
    return out;
}

// The recorded whole-game input, played from the title with a data folder of its own: every level is
// reached in turn, each saved as it is reached, and nothing piles up on the way (deaths, a pause, a level
// choice back and forth): at each level's first check point the world holds about as many objects, bodies
// and running sequences as a fresh game does there.
TEST(Playthrough, TheRecordedGameReachesEveryLevelSavesItAndPilesNothingUp) {
    const auto script = ContentFolder::readText(ContentFolder::root() / "playthrough-input.txt");
    ASSERT_TRUE(script.has_value());
    LogCapture log;
    TempFolder folder;
    DataFolder::setOverride(folder.path());
    SceneRunner runner;
    std::string error;
    ASSERT_TRUE(runner.setInputScript(*script, "playthrough-input.txt", error)) << error;
    ASSERT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
    World& world = runner.world();
    auto* boy = world.findFirst<Play_Boy>();
    auto* rip = world.findFirst<RIP>();
    ASSERT_TRUE(boy && rip);

    struct Arrival {
        int frame = -1;
        Vector3 at;
        int saved = 0;
        Counts counts;
    };
    std::array<Arrival, MainLevels::count + 1> arrivals{};
    int next = 2, deaths = 0;
    bool wasDead = false;
    const int frames = 60 * 60 * 15;
    for (int f = 0; f < frames && next <= MainLevels::last; ++f) {
        runner.runFrame(kDt);
        deaths += rip->DEAD && !wasDead;
        wasDead = rip->DEAD;
        const Vector3 p = boy->transform().position();
        if (p.x >= MainLevels::startOf(next).x + kPastStart && !rip->DEAD) {
            arrivals[next] = {f, p, savedLevel(folder), countsOf(world)};
            ++next;
        }
    }
    DataFolder::clearOverride();
    EXPECT_GT(next, MainLevels::last) << "level " << next << " was never reached";
    EXPECT_GE(deaths, 3) << "the traps of levels 4, 8 and 10 each take the boy once";

    for (int n = 2; n < next; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const Arrival& a = arrivals[n];
        const Vector2 start = MainLevels::startOf(n);
        EXPECT_LT(a.at.x, start.x + kPastStart + 3.0f) << "at the level's start";
        EXPECT_NEAR(a.at.y, start.y, 1.0f) << "on its ground";
        EXPECT_EQ(a.saved, n) << "the save holds the level";
        const Counts fresh = freshArrival(n);
        EXPECT_LE(a.counts.objects, fresh.objects + kObjectSlack) << "objects, frame " << a.frame;
        EXPECT_LE(a.counts.bodies, fresh.bodies + kBodySlack) << "bodies, frame " << a.frame;
        EXPECT_LE(a.counts.sequences, fresh.sequences + kSequenceSlack) << "sequences, frame " << a.frame;
    }
}

} // namespace
