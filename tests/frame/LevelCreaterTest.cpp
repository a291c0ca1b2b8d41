/*
 * Checks how a LevelCreater numbers the check points below it, resets the hubs of the live level
 * pieces and rebuilds one piece on request. Loading the scene already does the numbering, so the
 * first test makes no further call. The later tests drive the creater directly and read the
 * effects from the zones in mainPrefabs and the hub counters. A destroyed piece is only marked at
 * first; its objects go when a frame runs, which decides how long old pointers may be read.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "frame/LEVAL_CHACK_Points.h"
#include "frame/LevelChainFixture.h"

using namespace kestrune::engine;
using namespace kestrune::test;
using Kestrune_456::LEVAL_CHACK_Points;
using Kestrune_456::LevelCreater;
using Kestrune_456::LevelPrefabCreater;

namespace {

// Three main levels; the second has no template. The check-point parent comes first in the file,
// so the zones it refers to are made with it.
const char* kLevels = R"({"objects":[
  {"id":1,"name":"Check Points","tag":"Chack Point Main","components":[
    {"type":"LevelCreater","fields":{"mainPrefabs":[{"ref":20},{"ref":21},{"ref":22}]}}]},
  {"id":2,"name":"CP start","parent":1,"components":[{"type":"LEVAL_CHACK_Points","fields":{"_leval":9}}]},
  {"id":3,"name":"CP ledge","parent":1,"components":[{"type":"LEVAL_CHACK_Points"}]},
  {"id":4,"name":"CP bare","parent":1},
  {"id":5,"name":"CP door","parent":1,"components":[{"type":"LEVAL_CHACK_Points"}]},
  {"id":10,"name":"Pieces"},
  {"id":20,"name":"Zone 1","position":[10,0],"components":[
    {"type":"LevelPrefabCreater","fields":{"LevalPrefab":"Piece","ParentObject":{"ref":10}}}]},
  {"id":21,"name":"Zone 2","position":[20,0],"components":[
    {"type":"LevelPrefabCreater","fields":{"LevalPrefab":"Piece","ParentObject":{"ref":10}}}]},
  {"id":22,"name":"Zone 3","position":[30,0],"components":[
    {"type":"LevelPrefabCreater","fields":{"LevalPrefab":"Piece","ParentObject":{"ref":10}}}]}]})";

// The world and its templates belong to LevelChainFixture, which is built before SetUp runs, so
// they are in place when the scene loads. zones[i] is the zone of level i + 1.
struct LevelCreaterTest : ::testing::Test, LevelChainFixture {
    LevelCreater* creater = nullptr;
    LevelPrefabCreater* zones[3] = {};
    // Capturing starts when the fixture is built, ahead of SetUp, because the message about 'CP
    // bare' is logged during the load.
    LogCapture log;

    void SetUp() override {
        Log::resetOnce();
        ASSERT_TRUE(load(kLevels)) << error;
        creater = world.findFirst<LevelCreater>();
        ASSERT_NE(creater, nullptr);
        for (int i = 0; i < 3; ++i) zones[i] = creater->mainPrefabs[static_cast<size_t>(i)].get();
    }
    LEVAL_CHACK_Points* point(const char* name) {
        return world.find(std::string("Check Points/") + name)->getComponent<LEVAL_CHACK_Points>();
    }
};

} // namespace

TEST_F(LevelCreaterTest, NumbersCheckPointsByTheirPlaceAndSkipsOneWithoutItsRecord) {
    // The children stand at places 0 to 3: start, ledge, bare, door. 'CP bare' still uses up place
    // 2, so 'CP door' gets 3, not 2.
    EXPECT_EQ(point("CP start")->_leval, 0) << "the scene's own value is overwritten";
    EXPECT_EQ(point("CP ledge")->_leval, 1);
    EXPECT_EQ(point("CP door")->_leval, 3) << "the place counts, even after a child without a record";
    EXPECT_TRUE(log.contains("LevelCreater on 'Check Points': check point 2 'CP bare' has no LEVAL_CHACK_Points"));
}

TEST_F(LevelCreaterTest, ARespawnResetsTheLivePiecesFromItsCheckPointOn) {
    zones[0]->ResetPrefab(); // pieces 1 and 3 are live, piece 2 is not
    zones[2]->ResetPrefab();
    ASSERT_NE(zones[0]->livePiece(), nullptr);
    ASSERT_EQ(zones[1]->livePiece(), nullptr);

    // A hub resets when its thisLevel is at least ChildLevel: 1 < 2 leaves 'Early' alone, while 4
    // >= 2 resets 'Late' once for each of its two entries in RefreshScript_.
    creater->ChildLevel = 2; // past "Early" (1), before "Late" (4)
    creater->Refresh_all();
    for (int i : {0, 2}) {
        EXPECT_EQ(resets(*zones[i], "Early"), 0) << "zone " << i;
        EXPECT_EQ(resets(*zones[i], "Late"), 2) << "a hub listed twice is reset twice";
    }
    EXPECT_EQ(zones[1]->livePiece(), nullptr) << "a zone without a piece makes none";

    creater->ChildLevel = 1;
    creater->Refresh_all();
    EXPECT_EQ(resets(*zones[0], "Early"), 1) << "at its own check point the hub resets";
    EXPECT_EQ(resets(*zones[0], "Late"), 4);

    // Zone 3 has had the same two refreshes as zone 1, so here 'Early' goes 0, 1, 2 and 'Late'
    // goes 2, 4, 6.
    creater->ResetAllStandingLevel();
    EXPECT_EQ(resets(*zones[2], "Early"), 2) << "the menu's reset takes every hub, whatever its level";
    EXPECT_EQ(resets(*zones[2], "Late"), 6);
    // Zone 2 still has no piece, and that is passed over without the message kept for a piece
    // whose root lacks the component.
    EXPECT_FALSE(log.contains("has no ResetPrefab"));
}

TEST_F(LevelCreaterTest, ALevelChoiceRebuildsOnePieceAndIgnoresNumbersOutsideThePieces) {
    zones[0]->ResetPrefab();
    Object* old = zones[0]->livePiece();
    Ref<Object> oldHub(&old->transform().find("Late")->gameObject());

    // Levels count from 1, so three pieces accept 1 to 3 and 4 is the first number too high.
    for (int outside : {-1, 4, 100}) {
        creater->ResetLevel(outside);
        EXPECT_TRUE(log.contains("LevelCreater on 'Check Points': level " + std::to_string(outside) +
                                 " is outside the 3 level pieces; ignored"));
    }
    creater->ResetLevel(0);
    EXPECT_EQ(zones[0]->livePiece(), old) << "0 and numbers outside the pieces change nothing";
    EXPECT_EQ(zones[1]->livePiece(), nullptr);

    creater->ResetLevel(2);
    EXPECT_NE(zones[1]->livePiece(), nullptr) << "the chosen level's piece is made even with the boy elsewhere";
    creater->ResetLevel(1);
    Object* fresh = zones[0]->livePiece();
    ASSERT_NE(fresh, nullptr);
    // Both pieces exist until the frame below, so their addresses must differ and old can still be
    // asked whether it is being destroyed.
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(old->isDestroying());
    world.runFrame(0.02f);
    EXPECT_FALSE(oldHub) << "the old piece's objects are gone and their references read empty";
    EXPECT_EQ(resets(*zones[0], "Late"), 0) << "the fresh piece starts from its template";
}

TEST(LevelCreater, EmptyZoneEntriesAndPiecesWithoutTheirResetRecordAreLoggedAndSkipped) {
    LevelChainFixture f;
    Log::resetOnce();
    LogCapture log;
    ASSERT_TRUE(f.load(R"({"objects":[
      {"id":1,"name":"Check Points","components":[{"type":"LevelCreater","fields":{"mainPrefabs":[null,{"ref":2}]}}]},
      {"id":2,"name":"Zone","components":[{"type":"LevelPrefabCreater","fields":{"LevalPrefab":"Bare"}}]}]})"))
        << f.error;
    auto* creater = f.world.findFirst<LevelCreater>();
    creater->ResetLevel(1);
    EXPECT_TRUE(log.contains("LevelCreater on 'Check Points': mainPrefabs entry 0 is empty; its rebuild is skipped"));
    creater->ResetLevel(2);
    LevelPrefabCreater* zone = creater->mainPrefabs[1].get();
    ASSERT_NE(zone->livePiece(), nullptr);
    EXPECT_TRUE(log.contains("ParentObject is not set; the level piece is made at the scene root"));

    // Six more calls meet the same empty entry and the same bare piece. Each message must still
    // count 1; for entry 0 that one came from ResetLevel(1) above.
    for (int i = 0; i < 3; ++i) {
        creater->Refresh_all();
        creater->ResetAllStandingLevel();
    }
    EXPECT_EQ(log.count("the root 'Bare(Clone)' of level piece 'Bare' has no ResetPrefab"), 1)
        << "logged once, not on every reset";
    EXPECT_EQ(log.count("mainPrefabs entry 0 is empty"), 1);
    zone->DestroyLevel();
    EXPECT_EQ(zone->livePiece(), nullptr) << "a piece without its reset record still goes away";
}
