#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneRunner.h"
#include "frame/Camera_Zoom.h"
#include "frame/Shadow_Material.h"
#include "hazards/RIP.h"
#include "mechanisms/GearRotat.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/LineRenderRope.h"
#include "player/Play_Boy.h"
#include "player/SwitchMove.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using Kestrune_456::Gear_And_Switch;

namespace {

// The lever hall of the demo world (tools/worldgen/parts/30_levers.py), in hall-local units: the hall
// stands in its level section, and the positions below are taken from its object.
constexpr float kHallStart = 46.0f;  // where the boy is put
constexpr float kStandPoint = 48.0f; // one unit left of the door lever's grip
constexpr float kDoorX = 52.0f, kDoorHalfWidth = 0.25f;
constexpr float kDoorClosedY = 1.25f, kDoorOpenY = 1.25f + 2.6f;
constexpr float kBoyHalfWidth = 0.175f;

struct Hall {
    SceneRunner runner;
    Kestrune_456::Play_Boy* boy = nullptr;
    Kestrune_456::SwitchMove* hold = nullptr;
    Kestrune_456::Shadow_Material* driver = nullptr;
    Gear_And_Switch* lever = nullptr;
    Gear_And_Switch* springLever = nullptr;
    Object* door = nullptr;
    Vector3 origin; // the hall's object: where hall-local (0, 0) lies in the world
    int frame = 0;

    explicit Hall(const char* scriptFile, float startX = kHallStart) {
        std::string error;
        const auto script = ContentFolder::readText(ContentFolder::root().parent_path() / "tests" / "data" / scriptFile);
        EXPECT_TRUE(script.has_value()) << scriptFile;
        EXPECT_TRUE(runner.setInputScript(script.value_or(""), scriptFile, error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        kestrune::test::skipTitle(runner.world());
        boy = runner.world().findFirst<Kestrune_456::Play_Boy>();
        hold = boy->gameObject().getComponent<Kestrune_456::SwitchMove>();
        driver = runner.world().findFirst<Kestrune_456::Shadow_Material>();
        lever = runner.world().find("World/Lever Hall/Door Lever")->getComponent<Gear_And_Switch>();
        springLever = runner.world().find("World/Lever Hall/Spring Lever")->getComponent<Gear_And_Switch>();
        door = runner.world().find("World/Lever Hall/Door");
        origin = runner.world().find("World/Lever Hall")->transform().position();
        boy->transform().setPosition({origin.x + startX, origin.y, 0});
    }
    void until(int f) {
        while (frame < f) {
            runner.runFrame(1.0f / 60.0f);
            ++frame;
        }
    }
    float x() const { return boy->transform().position().x - origin.x; }
    float y() const { return boy->transform().position().y - origin.y; }
    float localY(const Object* o) const { return o->transform().position().y - origin.y; }
    float doorY() const { return localY(door); }
    Gear_And_Switch* leverInSlot() const {
        return driver->gear_And_Switch_Bool ? driver->gear_And_Switch_.as<Gear_And_Switch>() : nullptr;
    }
};

const nlohmann::json* findObject(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

const nlohmann::json* findComponent(const nlohmann::json& object, const std::string& type) {
    for (const auto& c : object["components"])
        if (c["type"] == type) return &c;
    return nullptr;
}

TEST(LeverHall, TheBoyGrabsTheDoorLeverPushesItAndTheDoorRisesForHimToWalkThrough) {
    Hall h("lever-hall-door.txt");
    ASSERT_NE(h.boy, nullptr);
    ASSERT_NE(h.hold, nullptr);
    ASSERT_NE(h.door, nullptr);

    // Inside the door's field: its lever is the one the driver steps.
    h.until(20);
    EXPECT_EQ(h.leverInSlot(), h.lever);
    EXPECT_FALSE(h.lever->ON_OFF);

    // Holding the grab input at the grip puts him on the stand point, facing the lever.
    h.until(60);
    EXPECT_TRUE(h.hold->On_Off);
    EXPECT_TRUE(h.boy->onGear);
    EXPECT_NEAR(h.x(), kStandPoint, 1e-4f);
    EXPECT_EQ(h.boy->Face_Right, 1);
    EXPECT_TRUE(h.hold->MovePoint) << "the lever clip's event put his hands on the handle";
    EXPECT_EQ(h.lever->Move_Side, 0.0f) << "not pushing yet";
    EXPECT_NEAR(h.doorY(), kDoorClosedY, 1e-4f);

    // Pushing right throws the lever; the door rises at 0.01 per step and stops on its target.
    h.until(200);
    EXPECT_EQ(h.lever->Move_Side, 1.0f);
    EXPECT_TRUE(h.lever->ON_OFF);
    EXPECT_NEAR(h.lever->GEAR_Rotat, -27.0f, 1e-4f);
    EXPECT_GT(h.doorY(), kDoorClosedY);
    EXPECT_NEAR(h.x(), kStandPoint, 1e-4f) << "held on the stand point while pushing";
    h.until(520);
    EXPECT_NEAR(h.doorY(), kDoorOpenY, 1e-4f);

    const nlohmann::json dump = h.runner.dump();
    const auto* leverObj = findObject(dump, "World/Lever Hall/Door Lever");
    ASSERT_NE(leverObj, nullptr);
    const auto* leverState = findComponent(*leverObj, "Gear_And_Switch");
    ASSERT_NE(leverState, nullptr);
    EXPECT_EQ((*leverState)["fields"]["ON_OFF"], true);
    const auto* doorObj = findObject(dump, "World/Lever Hall/Door");
    ASSERT_NE(doorObj, nullptr);
    EXPECT_NEAR((*doorObj)["position"][1].get<float>() - h.origin.y, kDoorOpenY, 1e-4f);

    // Letting go leaves the thrown lever where it is; he walks under the open door into the next
    // field, whose lever takes the slot.
    h.until(700);
    EXPECT_FALSE(h.hold->On_Off);
    EXPECT_TRUE(h.lever->ON_OFF);
    EXPECT_GT(h.x(), kDoorX + 1.0f);
    EXPECT_EQ(h.leverInSlot(), h.springLever);
}

TEST(LeverHall, WithoutTheLeverTheClosedDoorStopsHim) {
    Hall h("lever-hall-walk-only.txt");
    h.until(300);
    EXPECT_FALSE(h.lever->ON_OFF);
    EXPECT_NEAR(h.doorY(), kDoorClosedY, 1e-4f);
    EXPECT_LE(h.x() + kBoyHalfWidth, kDoorX - kDoorHalfWidth + 1e-3f);
    EXPECT_GT(h.x(), kStandPoint) << "walked past the lever up to the door";
}

TEST(LeverHall, TheWinchLeverWindsItsLoadUpTheRope) {
    // The same walk, grab and push at the winch lever, three units right of the boy's start.
    Hall h("lever-hall-door.txt", 45.0f + 59.0f - 3.0f);
    auto* winch = h.runner.world().find("World/Lever Hall/Winch Lever")->getComponent<Gear_And_Switch>();
    auto* rope = h.runner.world().find("World/Lever Hall/Winch Rope")->getComponent<Kestrune_456::LineRenderRope>();
    Object* load = h.runner.world().find("World/Lever Hall/Winch Load");
    ASSERT_NE(winch, nullptr);
    ASSERT_NE(rope, nullptr);
    ASSERT_NE(load, nullptr);
    h.until(60);
    EXPECT_EQ(h.leverInSlot(), winch);
    EXPECT_TRUE(h.driver->lineRenderRope_Bool);
    EXPECT_NEAR(rope->RopeDistance, 4.0f, 1e-4f) << "taken from the hinge at creation";
    const float hanging = h.localY(load);
    EXPECT_NEAR(hanging, 5.5f - 4.0f, 0.05f);
    h.until(520);
    EXPECT_TRUE(winch->ON_OFF);
    EXPECT_LE(rope->RopeDistance, 0.5f);
    EXPECT_GT(rope->RopeDistance, 0.5f - 0.04f - 1e-4f);
    EXPECT_NEAR(h.localY(load), 5.5f - rope->RopeDistance, 0.05f) << "wound up to the beam";
}

TEST(LeverHall, TurningTheCrankSlidesItsGateUpToItsLimit) {
    Hall h("lever-hall-crank.txt", 45.0f + 54.0f - 2.5f);
    auto* crank = h.runner.world().find("World/Lever Hall/Crank")->getComponent<Kestrune_456::GearRotat>();
    Object* gate = h.runner.world().find("World/Lever Hall/Crank Gate");
    ASSERT_NE(crank, nullptr);
    ASSERT_NE(gate, nullptr);
    h.until(58);
    EXPECT_TRUE(h.hold->On_Off);
    EXPECT_TRUE(h.hold->oneFrame) << "the crank is taken";
    EXPECT_NEAR(h.x(), 45.0f + 54.0f - 0.8f, 1e-3f) << "on the stand point left of the crank";
    EXPECT_TRUE(h.driver->gearRotat_Bool);
    auto* hub = h.runner.world().findFirst<Kestrune_456::Camera_Zoom>();
    ASSERT_NE(hub, nullptr);
    RecordingAudioBackend* record = h.runner.world().system<AudioSystem>()->recording();
    ASSERT_NE(record, nullptr);
    record->clear();
    // While the gate moves the stone grinds and the gear loop sounds; when it stops, a thud.
    double moves = -1, lastMove = -1;
    float gateY = h.localY(gate);
    while (h.frame < 300) {
        h.until(h.frame + 1);
        const double t = h.runner.world().time().time();
        if (h.localY(gate) != gateY) {
            if (moves < 0) moves = t;
            lastMove = t;
        }
        gateY = h.localY(gate);
        if (h.frame == 120) {
            EXPECT_GT(gateY, 1.25f + 0.5f);
            EXPECT_NEAR(h.y(), 0.0f, 1e-4f) << "turning up does not make him jump";
            EXPECT_TRUE(hub->GearLoop);
        }
    }
    const float step = 1.5f / 60.0f; // Speed x vertical input x frame time
    EXPECT_GE(h.localY(gate), 1.25f + 2.6f);
    EXPECT_LE(h.localY(gate), 1.25f + 2.6f + step + 1e-4f);
    EXPECT_FALSE(h.hold->On_Off);
    EXPECT_FALSE(hub->GearLoop);
    ASSERT_GT(moves, 0);
    ASSERT_LT(lastMove - moves, 3.5) << "too short a pull for the grinding pair to take its turn";
    auto times = [&](AudioCall::Kind kind, const char* clip) {
        std::vector<double> out;
        for (const auto& c : record->calls())
            if (c.kind == kind && c.clip == clip) out.push_back(c.time);
        return out;
    };
    // The driver sees a frame's turn at its next step: a frame or two later.
    const std::vector<double> grind = times(AudioCall::Kind::Play, "sound-091");
    ASSERT_EQ(grind.size(), 1u);
    EXPECT_NEAR(grind[0], moves + 1.0 / 60, 0.04);
    EXPECT_EQ(times(AudioCall::Kind::Stop, "sound-095").front(), grind[0]);
    EXPECT_TRUE(times(AudioCall::Kind::Play, "sound-090").empty());
    const std::vector<double> thud = times(AudioCall::Kind::Play, "sound-095");
    ASSERT_EQ(thud.size(), 1u);
    EXPECT_NEAR(thud[0], lastMove + 2.0 / 60, 0.04);
    EXPECT_EQ(times(AudioCall::Kind::Stop, "sound-091"), thud);
}

TEST(LeverHall, TheDoorLeverIsHeardTurningAndTheDoorGrindsUpAndLandsWithAThud) {
    Hall h("lever-hall-door.txt");
    auto* audio = h.runner.world().system<AudioSystem>();
    ASSERT_NE(audio, nullptr);
    RecordingAudioBackend* record = audio->recording();
    ASSERT_NE(record, nullptr);
    auto* hub = h.runner.world().findFirst<Kestrune_456::Camera_Zoom>();
    ASSERT_NE(hub, nullptr);
    ASSERT_GE(hub->SoundSources.size(), 285u);
    h.until(1);
    record->clear();

    // Frame by frame: when the gear turns, when the door sets off and when it stands at the top.
    // Frames are 1/60 s and driver steps 0.02 s, so one frame in six makes no step.
    double turns = -1, lastTurn = -1, setsOff = -1, arrived = -1;
    float angle = h.lever->GEAR_Rotat;
    while (h.frame < 600) {
        h.until(h.frame + 1);
        const double t = h.runner.world().time().time();
        if (h.lever->GEAR_Rotat != angle) {
            if (turns < 0) turns = t;
            lastTurn = t;
            EXPECT_TRUE(hub->Gear) << h.frame;
        }
        if (std::fabs(h.doorY() - kDoorClosedY) > 1e-4f && setsOff < 0) setsOff = t;
        if (std::fabs(h.doorY() - kDoorOpenY) < 1e-4f && arrived < 0) arrived = t;
        if (setsOff >= 0 && arrived < 0) {
            EXPECT_TRUE(hub->MediamStoneLift) << h.frame;
        }
        angle = h.lever->GEAR_Rotat;
    }
    ASSERT_GT(turns, 0);
    ASSERT_GT(lastTurn, turns);
    ASSERT_GT(setsOff, turns);
    ASSERT_GT(arrived, setsOff + 3.4);
    EXPECT_FALSE(hub->Gear);
    EXPECT_FALSE(hub->MediamStoneLift);

    // A sound made in a driver step carries the fixed-step clock, up to a step behind the frame's;
    // "the next step" is one or two frames on.
    const double step = 0.02 + 1e-4, frame = 1.0 / 60;
    const double nextStep = 1.5 * frame;
    auto at = [&](AudioCall::Kind kind, int n) {
        std::vector<double> out;
        char clip[16];
        std::snprintf(clip, sizeof clip, "sound-%03d", n);
        for (const auto& c : record->calls())
            if (c.kind == kind && c.clip == clip) out.push_back(c.time);
        return out;
    };
    struct Expect {
        AudioCall::Kind kind;
        int sound;
        double time;
        double within;
    };
    const Expect table[] = {
        {AudioCall::Kind::Play, 196, turns, step},                       // the gear turns
        {AudioCall::Kind::Stop, 196, lastTurn + nextStep, step},         // and comes to rest
        {AudioCall::Kind::Play, 103, setsOff, step},                     // the door sets off
        {AudioCall::Kind::Play, 52, setsOff, step},                      // its grinding loop starts
        {AudioCall::Kind::Play, 51, setsOff + 3.4, 2 * step},            // and takes its turn
        {AudioCall::Kind::Play, 41, arrived + nextStep, step},           // it stands at the top
        {AudioCall::Kind::Stop, 51, arrived + nextStep + 0.5, 2 * step}, // the loop ends half a
        {AudioCall::Kind::Stop, 52, arrived + nextStep + 0.5, 2 * step}, // second later
    };
    for (const Expect& e : table) {
        SCOPED_TRACE(e.sound);
        const std::vector<double> got = at(e.kind, e.sound);
        ASSERT_EQ(got.size(), 1u) << ::testing::PrintToString(got);
        EXPECT_NEAR(got[0], e.time, e.within);
    }
}

TEST(LeverHall, TheSameInputGivesTheSameState) {
    Hall a("lever-hall-door.txt"), b("lever-hall-door.txt");
    a.until(300);
    b.until(300);
    EXPECT_EQ(a.runner.dump(), b.runner.dump());
}

} // namespace

namespace {

// Dying with a hand on the door lever: the respawn's reset lets go of the lever (grip, stand point,
// animation) and clears the held move, so he comes back free at his check point.
TEST(LeverHall, ARespawnLetsGoOfTheLeverAndClearsTheHeldMove) {
    Hall h("lever-hall-door.txt");
    h.until(100);
    ASSERT_TRUE(h.hold->On_Off) << "holding the lever";
    ASSERT_TRUE(h.boy->onGear);
    auto* rip = h.runner.world().findFirst<Kestrune_456::RIP>();
    ASSERT_NE(rip, nullptr);
    rip->DeadBody = true;
    bool died = false, back = false;
    for (int f = 0; f < 60 * 30 && !back; ++f) {
        h.until(h.frame + 1);
        died |= rip->DEAD;
        back = died && !rip->DEAD && !rip->deadFrame;
    }
    ASSERT_TRUE(back);
    EXPECT_FALSE(h.hold->On_Off);
    EXPECT_FALSE(h.hold->MovePoint);
    EXPECT_FALSE(h.hold->oneFrame);
    EXPECT_FALSE(h.boy->onGear);
    EXPECT_FALSE(h.hold->switch_script_) << "the lever he held is forgotten";
    EXPECT_FALSE(h.hold->Gear_);
    EXPECT_EQ(h.hold->info_switch.face_right, 0);
    EXPECT_NEAR(h.hold->info_switch.thisPosition.x, h.boy->transform().position().x, 0.5f) << "taken at the respawn";
    EXPECT_FALSE(h.boy->forceMove) << "the forced move was taken at the ramp's next run";
    EXPECT_EQ(h.boy->TouchMove, Vector2(0, 0));
}

} // namespace
