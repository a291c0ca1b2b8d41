#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/io/ContentFolder.h"
#include "engine/scene/SceneRunner.h"
#include "frame/Camera_Zoom.h"
#include "frame/LevelCreater.h"
#include "frame/MainLevels.h"
#include "hazards/RIP.h"
#include "mechanisms/DropDoor.h"
#include "mechanisms/ElevatorDubble.h"
#include "mechanisms/FollowPaths.h"
#include "mechanisms/Elevetor.h"
#include "mechanisms/GearRotat.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/LineRendarTrigger.h"
#include "mechanisms/LineRenderRope.h"
#include "mechanisms/LineRenderRopeWaves.h"
#include "mechanisms/MoveUpWheel.h"
#include "mechanisms/SingleMove.h"
#include "mechanisms/TriggerForLordDoor.h"
#include "mechanisms/TriggerForSmartMove.h"
#include "mechanisms/WightDoor.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

constexpr float kDt = 1.0f / 60.0f;
// The content stands this far past the level's start (CONTENT_X in the part), so its piece, made once the
// boy is inside the section, never reaches back over the start.
constexpr float kContentX = 8.0f;

// The movers, doors and lifts of levels 6 and 7 (tools/worldgen/parts/50_movers_doors_lifts.py), played
// with the boy: positions are taken relative to each level's section, as the content is built.
struct MoversWorld {
    SceneRunner runner;
    World& world = runner.world();
    Play_Boy* boy = nullptr;
    RIP* rip = nullptr;
    Camera_Zoom* hub = nullptr;
    RecordingAudioBackend* record = nullptr;

    explicit MoversWorld(const std::string& script = "") {
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "movers.txt", error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        kestrune::test::skipTitle(world);
        boy = world.findFirst<Play_Boy>();
        rip = world.findFirst<RIP>();
        hub = world.findFirst<Camera_Zoom>();
        if (auto* audio = world.system<AudioSystem>()) record = audio->recording();
    }
    // The origin of a level's movers content: kContentX past the level's start, on its ground.
    Vector3 section(int level) const {
        const Vector2 start = MainLevels::startOf(level);
        return {start.x + kContentX, start.y, 0};
    }
    // Puts the boy on the section's floor at local x and lets the level piece be made.
    void placeBoy(int level, float x) {
        const Vector3 o = section(level);
        // Dropped from a little above, so the piece's floor is there before he lands on it.
        boy->transform().setPosition({o.x + x, o.y + 1.5f, 0});
        frames(45);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runner.runFrame(kDt);
    }
    template <class T>
    T* in(int level, const std::string& path) {
        Object* o = world.find("World/Level Section " + std::to_string(level) + "/Level " + std::to_string(level) +
                               "(Clone)/Section Origin/" + path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<T>() : nullptr;
    }
    float localX() const { return boy->transform().position().x - section(7).x; }
    int plays(int n) const {
        char b[16];
        std::snprintf(b, sizeof b, "sound-%03d", n);
        return record ? record->count(AudioCall::Kind::Play, b) : -1;
    }
};

} // namespace

TEST(MoversScenario, WalkingThroughLevelSixSendsEachMoverUpWithItsSounds) {
    MoversWorld w("1 press right\n470 release right\n");
    w.placeBoy(6, -4);
    auto* wood = w.in<SingleMove>(6, "Movers/Wood Lift");
    auto* stone = w.in<SingleMove>(6, "Movers/Stone Lift");
    auto* wall = w.in<SingleMove>(6, "Movers/Big Wall");
    ASSERT_TRUE(wood && stone && wall);
    const float y0 = wood->transform().position().y;
    // He walks to x 33 or so, well inside the section (leaving it would reset and remove the piece).
    w.frames(60 * 12);
    EXPECT_GT(w.boy->transform().position().x, w.section(6).x + 20) << "he walked through the three zones";
    EXPECT_LT(w.boy->transform().position().x, w.section(6).x + 40);
    for (SingleMove* m : {wood, stone, wall}) {
        SCOPED_TRACE(m->gameObject().name());
        EXPECT_TRUE(m->Move);
        EXPECT_TRUE(m->END) << "arrived and landed";
        EXPECT_NEAR(m->transform().position().y, y0 + 2.0f, 1e-3f);
    }
    EXPECT_EQ(w.plays(127), 1) << "the wood lift's first creak";
    EXPECT_GE(w.plays(49), 20) << "its creak on every trembling frame";
    EXPECT_EQ(w.plays(65), 0) << "the stone travels only 2 units: no far-off sounds";
    EXPECT_EQ(w.plays(190), 1) << "the big wall's landing";
}

TEST(MoversScenario, TheCrankTurnsTheWheelThatLiftsTheSlabAndSlidesItsPartner) {
    MoversWorld w;
    w.placeBoy(6, 30);
    auto* crank = w.in<GearRotat>(6, "Movers/Crank");
    auto* slab = w.in<MoveUpWheel>(6, "Movers/Wheel Slab");
    ASSERT_TRUE(crank && slab);
    const float y0 = slab->transform().position().y;
    for (int i = 0; i < 120; ++i) {
        crank->RotatGeatFunction(-1.0f * kDt);
        w.frames(1);
    }
    crank->RotatGeatFunction(0);
    w.frames(1);
    EXPECT_GT(slab->xValue, 1.0f);
    EXPECT_NEAR(slab->transform().position().y, y0 + slab->xValue * 0.01f, 1e-3f);
}

// The boy works three levers of level 7 in turn (put beside each, he holds Ctrl and pushes right), then
// dies (R) and comes back: every mechanism is at its start, and the drop door works again after its re-arm.
TEST(MoversScenario, LevelSevenDoorsAndLiftsWorkWithTheBoyAndComeBackAfterHisDeath) {
    MoversWorld w("100 press jump\n130 press right\n400 release right\n410 release jump\n"
                  "700 press jump\n730 press right\n1000 release right\n1010 release jump\n"
                  "1300 press jump\n1330 press right\n1600 release right\n1610 release jump\n"
                  "1900 press jump\n1930 press right\n2000 release right\n2010 release jump\n"
                  "2900 tap r\n2960 press action\n"
                  "4000 release action\n4100 press jump\n4130 press right\n4400 release right\n4410 release jump\n");
    int frame = 0;
    auto until = [&](int f) {
        w.frames(f - frame);
        frame = f;
    };
    w.placeBoy(7, -7.0f);
    frame = 45;
    auto* drop = w.in<DropDoor>(7, "Doors/Drop Door");
    auto* weight = w.in<WightDoor>(7, "Doors/Weight Door");
    auto* lift = w.in<ElevatorDubble>(7, "Lifts/Elevator");
    auto* dropLever = w.in<Gear_And_Switch>(7, "Doors/Drop Door Lever");
    ASSERT_TRUE(drop && weight && lift && dropLever);
    const Vector3 o = w.section(7);
    const Vector3 doorStart = drop->transform().position();
    const Vector3 weightStart = weight->transform().position();
    const Vector3 liftStart = lift->transform().position();

    until(600);
    EXPECT_TRUE(dropLever->ON_OFF);
    EXPECT_TRUE(drop->Drop);
    EXPECT_TRUE(drop->cameraShakeFrame) << "landed";
    EXPECT_LT(drop->transform().position().y, doorStart.y - 1.5f);
    EXPECT_EQ(w.plays(190), 1);

    w.boy->transform().setPosition({o.x + 0.0f, o.y + 0.05f, 0});
    until(1200);
    EXPECT_TRUE(weight->Open);
    EXPECT_TRUE(weight->openedFully());
    EXPECT_GT(weight->transform().position().y, weightStart.y + 1.5f);
    auto* lamp = w.in<FollowPaths>(7, "Doors/Door Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(lamp->StartMove) << "the walker behind the door set off";
    EXPECT_GT(lamp->transform().position().x, o.x + 2.5f);

    // The rope edge in the stop zone holds the lift; the winch winds it up out of the zone.
    EXPECT_TRUE(lift->Revese);
    w.boy->transform().setPosition({o.x + 16.9f, o.y + 0.05f, 0}); // clear of the check point at 16
    until(1800);
    EXPECT_FALSE(lift->Revese) << "the edge is out of the stop zone";
    auto* winch = w.in<Gear_And_Switch>(7, "Lifts/Winch Lever");
    ASSERT_NE(winch, nullptr);
    EXPECT_LT(winch->LineRopeMexFloat, 1.0f);

    // Out of the winch's field and grip before into the next lever's: a zone left after the next is entered
    // empties what the next one filled.
    w.boy->transform().setPosition({o.x + 18.3f, o.y + 8.0f, 0});
    until(1802);
    w.boy->transform().setPosition({o.x + 19.6f, o.y + 0.05f, 0});
    // One throw of the spring-back lever, one floor up.
    until(2800);
    EXPECT_EQ(lift->floorsNumber, 1);
    EXPECT_NEAR(lift->transform().position().y, liftStart.y + 8.0f, 1e-3f);
    EXPECT_TRUE(lift->flash) << "at rest at floor 1";

    // Death, respawn: three reset passes.
    until(3950);
    EXPECT_FALSE(w.rip->DEAD) << "back";
    EXPECT_EQ(drop->transform().position().y, doorStart.y);
    EXPECT_FALSE(drop->Drop);
    EXPECT_FALSE(drop->cameraShakeFrame);
    EXPECT_EQ(weight->transform().position().y, weightStart.y);
    EXPECT_FALSE(weight->Open);
    EXPECT_EQ(lift->floorsNumber, 0) << "no floor holds the boy: the lift goes to floor 0";
    EXPECT_TRUE(lift->flash);

    // The drop door works again.
    w.boy->transform().setPosition({o.x - 7.0f, o.y + 0.05f, 0});
    until(4500);
    EXPECT_TRUE(drop->Drop);
    EXPECT_LT(drop->transform().position().y, doorStart.y - 1.5f);
    EXPECT_EQ(w.plays(190), 2);
}

// Pictures of the two sections for a developer's look (run by hand with --gtest_also_run_disabled_tests;
// written to the folder in KESTRUNE_SHOTS). The title is tapped as a player would, so its cover is gone.
TEST(MoversScenario, DISABLED_Pictures) {
    const char* folder = std::getenv("KESTRUNE_SHOTS");
    ASSERT_NE(folder, nullptr);
    for (const auto& [level, x, frames, name] :
         {std::tuple{6, 10.0f, 300, "level6-movers.png"}, std::tuple{6, 31.0f, 60, "level6-crank.png"},
          std::tuple{7, 2.0f, 60, "level7-doors.png"}, std::tuple{7, 12.0f, 60, "level7-sand.png"},
          std::tuple{7, 27.0f, 60, "level7-lifts.png"}, std::tuple{7, 36.0f, 60, "level7-ropes.png"}}) {
        SceneRunner runner;
        std::string error;
        ASSERT_TRUE(runner.setInputScript("200 touch 640 360\n", "title.txt", error)) << error;
        ASSERT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        for (int i = 0; i < 900; ++i) runner.runFrame(kDt);
        auto* boy = runner.world().findFirst<Play_Boy>();
        const Vector2 start = MainLevels::startOf(level);
        boy->transform().setPosition({start.x + kContentX + x, start.y + 1.5f, 0});
        for (int i = 0; i < frames + 240; ++i) runner.runFrame(kDt); // the camera catches up
        EXPECT_TRUE(runner.screenshot(std::filesystem::path(folder) / name));
    }
}

// Level 7 east: the two-point lift on its lever, the rope the boy walks into, the wave line at a tap.
TEST(MoversScenario, TheTwoPointLiftRisesOnItsLeverTheRopeIsCutByTheBoyAndTheWaveLineIsThrownAtATap) {
    MoversWorld w("100 press jump\n130 press right\n400 release right\n410 release jump\n"
                  "700 press right\n735 release right\n900 touch 640 360\n");
    int frame = 0;
    auto until = [&](int f) {
        w.frames(f - frame);
        frame = f;
    };
    w.placeBoy(7, 27.5f);
    frame = 45;
    auto* lift = w.in<Elevetor>(7, "Lifts/Two Point Lift");
    auto* cut = w.in<LineRendarTrigger>(7, "Lifts/Rope Middle");
    auto* waves = w.in<LineRenderRopeWaves>(7, "Lifts/Wave Line");
    ASSERT_TRUE(lift && cut && waves);
    const float y0 = lift->transform().position().y;
    until(600);
    EXPECT_NEAR(lift->transform().position().y, y0 + 4.0f, 1e-3f) << "at its upper stop";
    EXPECT_TRUE(lift->controleFreez);

    const Vector3 o = w.section(7);
    w.boy->transform().setPosition({o.x + 34.5f, o.y + 0.05f, 0});
    until(850);
    EXPECT_TRUE(cut->BrockTheline) << "he walked into the rope's middle point";
    EXPECT_LT(w.boy->transform().position().x, o.x + 40) << "still in the section";
    auto* line = w.in<LineRenderer>(7, "Lifts/Cut Rope");
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->getPosition(1).y, o.y + 4.2f, 1e-3f) << "drawn at the cut";

    EXPECT_FLOAT_EQ(waves->progress, 1.0f);
    until(902);
    EXPECT_LT(waves->progress, 0.1f) << "a tap throws the line again";
    until(1100);
    EXPECT_FLOAT_EQ(waves->progress, 1.0f);
}

// Respawn in level 6: the boy walks past the big wall and its check point, sends the three movers up and dies;
// he comes back at that check point, so the big wall (reset from it) is down again and goes up again when he
// walks on into its zone, while the two movers before it (reset only from earlier check points) stay up.
TEST(MoversScenario, AfterADeathOnlyTheMoversFromTheRespawnCheckPointOnAreBackAndTheyWorkAgain) {
    MoversWorld w("1 press right\n330 release right\n900 tap r\n960 press action\n"
                  "2000 release action\n2100 press right\n2160 release right\n");
    w.placeBoy(6, -4);
    int frame = 45;
    auto until = [&](int f) {
        w.frames(f - frame);
        frame = f;
    };
    auto* wood = w.in<SingleMove>(6, "Movers/Wood Lift");
    auto* stone = w.in<SingleMove>(6, "Movers/Stone Lift");
    auto* wall = w.in<SingleMove>(6, "Movers/Big Wall");
    ASSERT_TRUE(wood && stone && wall);
    const float y0 = wall->transform().position().y;
    until(880);
    const float x = w.boy->transform().position().x - w.section(6).x;
    ASSERT_GT(x, 18.0f);
    ASSERT_LT(x, 23.0f) << "past the big wall's check point (16), short of the next (24)";
    for (SingleMove* m : {wood, stone, wall}) ASSERT_TRUE(m->END) << m->gameObject().name();

    until(1950);
    EXPECT_FALSE(w.rip->DEAD);
    EXPECT_NEAR(w.boy->transform().position().x - w.section(6).x, 16.0f, 0.6f) << "back at the check point";
    EXPECT_FLOAT_EQ(wall->transform().position().y, y0);
    EXPECT_FALSE(wall->Move);
    EXPECT_FALSE(wall->END);
    EXPECT_FALSE(wall->set);
    EXPECT_TRUE(wood->END) << "reset only from an earlier check point: kept";
    EXPECT_TRUE(stone->END);
    EXPECT_NEAR(stone->transform().position().y, y0 + 2.0f, 1e-3f);

    until(2600); // he walks on into the big wall's zone: it goes up again
    EXPECT_TRUE(wall->END);
    EXPECT_NEAR(wall->transform().position().y, y0 + 2.0f, 1e-3f);
}
