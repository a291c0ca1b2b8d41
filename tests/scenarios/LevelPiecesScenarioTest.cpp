#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneRunner.h"
#include "frame/AccessGetScript.h"
#include "frame/LEVAL_CHACK_Points.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/MainLevels.h"
#include "frame/ResetPrefab.h"
#include "hazards/RefreshScript.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

// A demo-world section runs from its level's start to the next level's; its piece is made 17 units
// past the start (tools/worldgen/parts/10_levels.py).
constexpr float kPieceX = 17.0f;
float sectionMiddle(int level) {
    return (MainLevels::startOf(level).x + MainLevels::startOf(level + 1).x) / 2.0f;
}
float startHeight(int level) { return MainLevels::startOf(level).y; }

struct DemoWorld {
    SceneRunner runner;
    World& world = runner.world();
    LevelCreater* creater = nullptr;
    Object* walker = nullptr;

    DemoWorld() {
        std::string error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        creater = world.findFirst<LevelCreater>();
        kestrune::test::skipTitle(world); // the title would hold game time, and the zones with it
        // A stand-in for the boy's body, moved by hand far from wherever the world's own boy stands.
        walker = &world.createObject("Walker");
        walker->setTag("Player");
        walker->transform().setPosition(Vector3(sectionMiddle(8), startHeight(8) + 200, 0));
        walker->addComponent<Rigidbody2D>().setGravityScale(0);
        walker->addComponent<BoxCollider2D>().setSize(Vector2(0.35f, 2.15f));
    }
    LevelPrefabCreater& zone(int level) { return *creater->mainPrefabs[static_cast<size_t>(level - 1)].get(); }
    void moveTo(float x, float y) {
        walker->transform().setPosition(Vector3(x, y, 0));
        runner.runFrames(3);
    }
};

} // namespace

TEST(LevelPiecesScenario, TheDemoWorldHasItsNineteenLevelsAndNumberedCheckPoints) {
    DemoWorld d;
    ASSERT_NE(d.creater, nullptr);
    ASSERT_EQ(d.creater->mainPrefabs.size(), 19u);
    Object* parent = d.world.findWithTag("Chack Point Main");
    ASSERT_EQ(parent, &d.creater->gameObject());
    ASSERT_GE(parent->transform().childCount(), 58) << "check point 57 is read by number";
    int mainLevel = 0;
    float lastX = -1e9f;
    for (int i = 0; i < parent->transform().childCount(); ++i) {
        Object& p = parent->transform().child(i)->gameObject();
        auto* record = p.getComponent<LEVAL_CHACK_Points>();
        ASSERT_NE(record, nullptr) << p.name();
        EXPECT_EQ(record->_leval, i);
        EXPECT_EQ(p.tag(), "CHAKING Points Trigger");
        EXPECT_GT(p.transform().position().x, lastX) << "check points run left to right";
        lastX = p.transform().position().x;
        if (record->MainLeval) {
            EXPECT_EQ(record->MainLeval_For_Save, ++mainLevel);
        }
        EXPECT_EQ(record->MainLeval_For_Save, mainLevel) << p.name();
        EXPECT_EQ(record->newGame, i == 0);
    }
    EXPECT_EQ(mainLevel, 19);
}

// The boy enters a section, its piece is made; he leaves it, the piece is reset and destroyed and
// nothing refers to it any more; a respawn in between puts the piece's hubs back.
TEST(LevelPiecesScenario, EnteringAndLeavingASectionMakesAndDestroysItsPiece) {
    DemoWorld d;
    ASSERT_NE(d.creater, nullptr);
    d.runner.runFrames(5);
    LevelPrefabCreater& zone = d.zone(5);
    EXPECT_EQ(zone.livePiece(), nullptr);

    d.moveTo(sectionMiddle(5), startHeight(5));
    Object* piece = zone.livePiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->name(), "Level 5(Clone)");
    EXPECT_EQ(piece->transform().parent()->gameObject().name(), "Level Section 5");
    EXPECT_NEAR(piece->transform().position().x, MainLevels::startOf(5).x + kPieceX, 1e-3);
    EXPECT_EQ(&piece->transform().root(), &zone.transform().root())
        << "the piece hangs under the level root, where its components find the single objects";
    EXPECT_NE(AccessGetScript::Of(*piece->getComponent<ResetPrefab>()), nullptr);
    EXPECT_EQ(d.zone(4).livePiece(), nullptr);
    EXPECT_EQ(d.zone(6).livePiece(), nullptr);

    // A respawn at a check point of the section puts its hub back; one past it leaves it.
    Object& marker = piece->transform().find("Piece Marker")->gameObject();
    auto* hub = marker.getComponent<RefreshScript>();
    const Vector3 home = marker.transform().position();
    for (int checkPoint : {hub->thisLevel + 1, hub->thisLevel}) {
        marker.transform().setPosition(home + Vector3(3, 0, 0));
        d.creater->ChildLevel = checkPoint;
        ASSERT_TRUE(ComponentRegistry::instance().invoke(d.creater->gameObject(), "Refresh_all"));
        d.runner.runFrames(1);
        EXPECT_NEAR(marker.transform().position().x, home.x + (checkPoint > hub->thisLevel ? 3 : 0), 1e-4)
            << "respawn at check point " << checkPoint << ", hub from " << hub->thisLevel;
    }

    Ref<Object> pieceRef(piece), markerRef(&marker);
    Ref<RefreshScript> hubRef(hub);
    d.moveTo(sectionMiddle(6), startHeight(6));
    EXPECT_FALSE(pieceRef);
    EXPECT_FALSE(markerRef);
    EXPECT_FALSE(hubRef);
    EXPECT_EQ(zone.livePiece(), nullptr);
    ASSERT_NE(d.zone(6).livePiece(), nullptr) << "the next section's piece is made";

    const nlohmann::json state = d.runner.dump();
    const std::string text = state.dump();
    EXPECT_EQ(text.find("\"Level 5(Clone)\""), std::string::npos) << "no object of the old piece is left";
    int zonesSeen = 0;
    for (const auto& o : state.at("objects"))
        if (o.at("path").get<std::string>().find("Level 5 Zone") != std::string::npos)
            for (const auto& c : o.at("components"))
                if (c.at("type") == "LevelPrefabCreater") {
                    ++zonesSeen;
                    EXPECT_TRUE(c.at("fields").at("storeTheCreation").is_null());
                }
    EXPECT_EQ(zonesSeen, 1);

    d.moveTo(sectionMiddle(5), startHeight(5));
    ASSERT_NE(zone.livePiece(), nullptr) << "coming back makes a fresh piece";
    EXPECT_NE(zone.livePiece()->transform().find("Piece Marker"), nullptr);
}

// The real boy: put at the lever hall (level section 14) he walks right at its closed door; the section's
// piece is made by his own collider and stays while he is inside. Put back at the start of section 1,
// as a respawn there would, he leaves section 14: its piece goes and section 1's is made.
TEST(LevelPiecesScenario, TheBoyWalkingInASectionKeepsItsPieceAndLeavingItDestroysIt) {
    SceneRunner runner;
    std::string error;
    const auto script =
        ContentFolder::readText(ContentFolder::root().parent_path() / "tests" / "data" / "lever-hall-walk-only.txt");
    ASSERT_TRUE(script.has_value());
    ASSERT_TRUE(runner.setInputScript(*script, "lever-hall-walk-only.txt", error)) << error;
    ASSERT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
    World& world = runner.world();
    auto* boy = world.findFirst<Play_Boy>();
    auto* creater = world.findFirst<LevelCreater>();
    ASSERT_NE(boy, nullptr);
    ASSERT_NE(creater, nullptr);
    LevelPrefabCreater& first = *creater->mainPrefabs[0].get();
    LevelPrefabCreater& second = *creater->mainPrefabs[13].get();
    kestrune::test::skipTitle(world);
    Object* hall = world.find("World/Lever Hall");
    ASSERT_NE(hall, nullptr);
    const Vector3 origin = hall->transform().position(); // hall-local (0, 0)
    boy->transform().setPosition({origin.x + 46, origin.y, 0});

    runner.runFrames(10);
    Object* piece = second.livePiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(first.livePiece(), nullptr) << "he never stood in section 1";
    runner.runFrames(110);
    EXPECT_GT(boy->transform().position().x, origin.x + 47.0f) << "he walked";
    EXPECT_EQ(second.livePiece(), piece) << "walking inside the section keeps the same piece";

    Ref<Object> pieceRef(piece);
    boy->transform().setPosition({0, 0, 0});
    runner.runFrames(5);
    EXPECT_FALSE(pieceRef);
    EXPECT_EQ(second.livePiece(), nullptr);
    EXPECT_NE(first.livePiece(), nullptr);
    EXPECT_NEAR(boy->transform().position().y, 0, 0.05f) << "he stands on section 1's floor";
}
