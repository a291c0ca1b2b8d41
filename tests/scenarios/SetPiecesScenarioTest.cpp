#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/ContentFolder.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/scene/SceneRunner.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/ResetPrefab.h"
#include "mechanisms/BIgVehicle.h"
#include "mechanisms/BridgeDistroyer.h"
#include "mechanisms/DistanceLift.h"
#include "mechanisms/DropBoxTriggerDoor.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/JointRotatPlatform.h"
#include "mechanisms/LiftBroken.h"
#include "mechanisms/LightReflect.h"
#include "mechanisms/LightTriggers.h"
#include "mechanisms/MovingClimbBox.h"
#include "mechanisms/PathFounding.h"
#include "mechanisms/RoolerEngin.h"
#include "mechanisms/SunRefleckt.h"
#include "mechanisms/Tiny_Bugs.h"
#include "mechanisms/TriggerForScriptRun.h"
#include "frame/Shadow_Material.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

// The demo world with the boy standing in one level section at a piece-local x, its piece made.
struct SetPieceWorld {
    LogCapture log;
    SceneRunner runner;
    Play_Boy* boy = nullptr;
    LevelPrefabCreater* zone = nullptr;
    Object* piece = nullptr;
    int level = 0;

    SetPieceWorld(int n, float pieceX) : level(n) {
        std::string error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        kestrune::test::skipTitle(runner.world());
        boy = runner.world().findFirst<Play_Boy>();
        zone = runner.world().findFirst<LevelCreater>()->mainPrefabs[static_cast<size_t>(n - 1)].get();
        standAt(pieceX, 0.1f);
        runner.runFrames(5, 1.0f / 60);
        piece = zone->livePiece();
    }
    void standAt(float pieceX, float y) {
        const Vector3 o = zone->ParentObject->position();
        boy->transform().setPosition({o.x + 17.0f + pieceX, o.y + y, 0}); // the piece stands 17 east of the start
    }
    void frames(int n) { runner.runFrames(n, 1.0f / 60); }
    template <class T>
    T* find() const {
        return piece ? piece->getComponentInChildren<T>(true) : nullptr;
    }
    // The respawn's reset of the piece's hubs, from the level's first check point on, n times in a row.
    void respawn(int times = 1) {
        auto* reset = piece->getComponent<ResetPrefab>();
        ASSERT_NE(reset, nullptr);
        for (int i = 0; i < times; ++i) reset->ResetPrifab(0);
    }
};

TEST(SetPiecesScenario, Level16TheMirrorsBeamHeatsThePlateAndDropsTheBridgeAndARespawnPutsItBack) {
    SetPieceWorld w(16, 62);
    ASSERT_NE(w.piece, nullptr);
    auto* mirror = w.find<SunRefleckt>();
    auto* plate = w.find<LightTriggers>();
    auto* breaker = w.find<BridgeDistroyer>();
    auto* bridge = w.find<JointRotatPlatform>();
    auto* surface = w.find<LightReflect>();
    ASSERT_TRUE(mirror && plate && breaker && bridge && surface);
    Transform* crankWheel = w.piece->transform().findDeep("Mirror Crank Wheel");
    ASSERT_NE(crankWheel, nullptr);
    for (int run = 0; run < 2; ++run) {
        w.standAt(62, 0.1f);
        w.frames(60);
        EXPECT_FALSE(surface->LightFace) << "run " << run << ": the mirror at rest sends the beam under the surfaces";
        crankWheel->setLocalEulerAngles({0, 0, 5}); // cranked to its end (the crank itself is tested with the movers)
        w.frames(60 * 6);
        EXPECT_TRUE(mirror->trigger) << "run " << run << ": the boy at the mirror";
        EXPECT_TRUE(surface->LightFace) << "the beam lies on the first surface";
        EXPECT_TRUE(plate->ReadyToDestroy) << "run " << run << ": heated through";
        EXPECT_TRUE(breaker->Action);
        EXPECT_TRUE(bridge->dropBridge);
        // He walks on; the respawn puts plate and bridge back (three resets in a row come to one).
        w.standAt(50, 0.1f);
        w.frames(30);
        w.respawn(3);
        w.frames(3);
        EXPECT_FALSE(breaker->Action) << "run " << run;
        EXPECT_FALSE(bridge->dropBridge);
        EXPECT_FALSE(plate->ReadyToDestroy);
        EXPECT_FLOAT_EQ(plate->colorBlover, 0.2f);
    }
}

TEST(SetPiecesScenario, Level17TheLeverBoxDropsTheDoorStagesRunAndARespawnPutsTheBoxesBack) {
    SetPieceWorld w(17, 28);
    ASSERT_NE(w.piece, nullptr);
    auto* door = w.find<DropBoxTriggerDoor>();
    std::vector<MovingClimbBox*> boxes;
    w.piece->getComponentsInChildren(boxes, true);
    ASSERT_TRUE(door && boxes.size() == 2);
    MovingClimbBox* leverBox = boxes[0]->Switch_ ? boxes[0] : boxes[1];
    const float hangY = leverBox->transform().position().y;
    for (int run = 0; run < 2; ++run) {
        w.frames(60);
        EXPECT_NEAR(leverBox->transform().position().y, hangY, 0.2f) << "run " << run << ": it hangs";
        leverBox->Drop = true; // what its lever's throw asks for (the lever itself is stepped by the boy's grip)
        w.frames(120);
        EXPECT_LT(leverBox->transform().position().y, hangY - 1.0f) << "run " << run << ": dropped with its hook";
        door->Firsthit = true;
        w.frames(30);
        EXPECT_TRUE(door->FirstFrame) << "run " << run << ": stage 1";
        door->SecondHit = true;
        w.frames(5);
        EXPECT_TRUE(door->SecondFrame) << "run " << run << ": the crush";
        w.respawn(3);
        w.frames(3);
        EXPECT_FALSE(door->FirstFrame || door->SecondFrame) << "run " << run << ": the door is back at its start";
        EXPECT_NEAR(leverBox->transform().position().y, hangY, 0.3f) << "run " << run << ": hanging again";
        w.frames(70); // the door takes hits again a second after the reset
    }
}

TEST(SetPiecesScenario, Level18TheLiftIsCutTheDrumTurnsAndTheFliesBuzzAndARespawnPutsThemBack) {
    SetPieceWorld w(18, 34);
    ASSERT_NE(w.piece, nullptr);
    auto* block = w.find<DistanceLift>();
    auto* drum = w.find<RoolerEngin>();
    auto* swarm = w.find<Tiny_Bugs>();
    auto* wheel = w.find<BIgVehicle>();
    ASSERT_TRUE(block && drum && swarm && wheel);
    w.frames(20);
    EXPECT_TRUE(swarm->trigger) << "the boy's step driver inside the swarm";
    EXPECT_EQ(swarm->transform().childCount(), 30);
    const Vector3 blockStart = block->transform().position();
    for (int run = 0; run < 2; ++run) {
        // The block shoved to the rope's edge: the probe cuts the rope.
        block->transform().setPosition(blockStart + Vector3(8.0f, 0, 0));
        w.frames(90);
        EXPECT_TRUE(block->off) << "run " << run << ": cut";
        EXPECT_TRUE(block->LiftCuter) << "run " << run << ": collapsed";
        drum->_gear->ON_OFF = true;
        w.frames(60 * 3);
        EXPECT_LT(drum->diarwction, 0.0f) << "run " << run << ": the drum speeds up";
        w.respawn(3);
        w.frames(3);
        EXPECT_FALSE(block->off) << "run " << run;
        EXPECT_FALSE(block->LiftCuter);
        EXPECT_EQ(drum->diarwction, 0.0f);
        EXPECT_FALSE(drum->_gear->ON_OFF);
        EXPECT_NEAR(block->transform().position().x, blockStart.x, 0.05f) << "the block is back at its place";
    }
}

} // namespace
namespace {

// Pictures of the set pieces for a developer's look (run by hand with --gtest_also_run_disabled_tests; written
// to the folder in KESTRUNE_SHOTS). x is section-local.
TEST(SetPiecesScenario, DISABLED_Pictures) {
    const char* folder = std::getenv("KESTRUNE_SHOTS");
    ASSERT_NE(folder, nullptr);
    for (const auto& [level, x, name] :
         {std::tuple{16, 79.0f, "level16-sun-light.png"}, std::tuple{17, 45.0f, "level17-climb-boxes.png"},
          std::tuple{18, 37.0f, "level18-rope-lift.png"}, std::tuple{18, 95.0f, "level18-roller.png"},
          std::tuple{18, 137.0f, "level18-wheel.png"}}) {
        SceneRunner runner;
        std::string error;
        ASSERT_TRUE(runner.setInputScript("200 touch 640 360\n", "title.txt", error)) << error;
        ASSERT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        for (int i = 0; i < 900; ++i) runner.runFrame(1.0f / 60);
        auto* boy = runner.world().findFirst<Play_Boy>();
        const Vector3 o = runner.world().find("Level Section " + std::to_string(level))->transform().position();
        boy->transform().setPosition({o.x + x, o.y + 0.05f, 0});
        for (int i = 0; i < 300; ++i) runner.runFrame(1.0f / 60);
        EXPECT_TRUE(runner.screenshot(std::filesystem::path(folder) / name));
    }
}

} // namespace
namespace {

// The set pieces above the walk are reached by ladders: from the walk beside one, right then up takes the boy
// onto the shelf at the ladder's top. x is piece-local (the ladder stands 0.1 right of the shelf's corner).
TEST(SetPiecesScenario, ALadderTakesTheBoyFromTheWalkUpToEachSetPiecesShelf) {
    const std::tuple<int, float, const char*> ladders[] = {
        {17, 44.1f, "the climb boxes"}, {18, 30.1f, "the rope lift"}, {18, 72.1f, "the roller machine"},
        {18, 131.1f, "the big wheel"}};
    for (const auto& [level, x, what] : ladders) {
        SceneRunner runner;
        std::string error;
        ASSERT_TRUE(runner.setInputScript("1 press right\n11 release right\n20 press up\n", "up.txt", error)) << error;
        ASSERT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        kestrune::test::skipTitle(runner.world());
        auto* boy = runner.world().findFirst<Play_Boy>();
        const Vector3 o = runner.world().find("Level Section " + std::to_string(level))->transform().position();
        boy->transform().setPosition({o.x + 17 + x - 0.8f, o.y + 0.05f, 0});
        runner.runFrames(200, 1.0f / 60);
        EXPECT_NEAR(boy->transform().position().y - o.y, 4.0f, 0.05f) << what << ": on the shelf";
        EXPECT_LT(boy->transform().position().x - o.x - 17, x) << what << ": over it, left of the ladder";
    }
}

} // namespace
