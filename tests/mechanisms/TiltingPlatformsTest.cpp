/*
 * Drives four tilting mechanisms through simulated frames and checks their angles, flags and
 * sounds. Each test builds its objects on a PlatformRig and runs a first frame before it acts,
 * then sets fields or calls the collision and zone handlers directly and steps on. Play counts per
 * id add up through a test, as 190 goes from 1 to 2, so the order of the phases matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/JointRotatPlatform.h"
#include "mechanisms/ScalarPlatform.h"
#include "mechanisms/SchalRotatPlatform.h"
#include "mechanisms/SwitchBridge.h"
#include "mechanisms/Tiny_Bugs.h"
#include "player/Play_Boy.h"
#include "support/PartnerStandIns.h"
#include "support/PlatformRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::Shadow_Material;
using test::PlatformRig;

// Maps an Euler angle above 180 to its negative equal, so tilts to either side compare directly
// with signed values: 342.48 becomes -17.52, while exactly 180 stays 180.
float signedAngle(const engine::Object& o) {
    float z = o.transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

TEST(JointRotatPlatformTest, FallsToExactlyLevelBouncesOnceAndSnapsBackWhenTheRequestGoes) {
    PlatformRig r;
    auto& o = r.make("Drawbridge", 0, 0);
    auto& bugs = r.make("Swarm", 3, 3).addComponent<Kestrune_456::Tiny_Bugs>();
    auto& d = o.addComponent<Kestrune_456::JointRotatPlatform>();
    d.tiny_Bugs = &bugs.gameObject();
    d.bumpSpeed = 3;
    d.bumpHight = 4;
    r.frames(1);
    d.dropBridge = true;
    float last = -51;
    float lowest = 0;
    // Until the bump starts, the angle may only go from -51 toward level, so each frame is
    // compared with the one before. Once bumpEnable is set it may go back again, and just the
    // minimum is kept.
    for (int i = 0; i < 64 * 8; ++i) {
        r.frames(1);
        if (!d.bumpEnable) {
            EXPECT_GE(d.Rotat, last) << "it only comes down";
            last = d.Rotat;
        } else {
            lowest = std::fmin(lowest, d.Rotat);
        }
    }
    EXPECT_TRUE(d.bumpEnable);
    EXPECT_EQ(r.plays(190), 1);
    EXPECT_TRUE(bugs.Push);
    // lowest starts at 0, so a bounce that never went below level would fail here.
    EXPECT_NEAR(lowest, -4, 0.1f) << "one dip of bumpHight degrees";
    EXPECT_GE(d.disrakBump, 3.1f);
    d.dropBridge = false;
    r.frames(2);
    EXPECT_NEAR(signedAngle(o), -51, 1e-3f) << "withdrawn, it is back up at once";
    EXPECT_FALSE(bugs.Push);
    EXPECT_FALSE(d.bumpEnable);
    d.dropBridge = true;
    r.frames(64 * 8);
    EXPECT_EQ(r.plays(190), 2) << "and falls again";
}

// A beam at the origin with its RefreshScript, and a tagged roller under a separate rig object.
// Tests place the roller by moving the rig, and nothing reaches the beam until touch() is called.
struct BeamRig : PlatformRig {
    Kestrune_456::ScalarPlatform* beam = nullptr;
    Kestrune_456::RefreshScript* refresh = nullptr;
    engine::Object* rig = nullptr;
    engine::Object* roller = nullptr;
    BeamRig() {
        auto& b = make("Beam", 0, 0);
        refresh = &b.addComponent<Kestrune_456::RefreshScript>();
        beam = &b.addComponent<Kestrune_456::ScalarPlatform>();
        rig = &make("RollerRig", 0, 1);
        roller = &make("Roller", 0, 1, rig);
        roller->setTag("RoolerBox");
        roller->addComponent<engine::BoxCollider2D>();
        frames(1);
    }
    // Calls the handler directly instead of waiting for a physics contact, so the test decides on
    // which frame the beam learns of its roller.
    void touch() {
        engine::Collision2D c;
        c.collider = roller->getComponent<engine::BoxCollider2D>();
        beam->onCollisionEnter(c);
    }
};

TEST(ScalarPlatformTest, TheRollerTipsItAtItsDistanceAndBothLandingsShakeByTheirSize) {
    BeamRig r;
    EXPECT_NEAR(signedAngle(r.beam->gameObject()), -17.52f, 1e-3f);
    r.rig->transform().setPosition({-3, 1, 0});
    r.frames(30);
    EXPECT_NEAR(signedAngle(r.beam->gameObject()), -17.52f, 1e-3f) << "nothing until a roller box touched it";
    r.touch();
    r.frames(1);
    // Adding 17.52 turns the angle into the distance moved from rest. The rig at x = -3 gives 6
    // degrees a second, twice its distance from the centre, so one frame moves 6 * kDt.
    const float moved = signedAngle(r.beam->gameObject()) + 17.52f;
    EXPECT_NEAR(moved, 6 * test::HubRig::kDt, 1e-3f) << "|velue| degrees a second";
    r.frames(64 * 8);
    EXPECT_NEAR(signedAngle(r.beam->gameObject()), 17.52f, 1e-2f);
    EXPECT_EQ(r.plays(251), 1);

    r.rig->transform().setPosition({2, 1, 0}); // right of the centre: velue -4
    float shake = 0;
    // The way back is slower: the full swing of 35.04 degrees takes about 8.8 s at 4 degrees a
    // second, against 5.8 s at 6, hence the longer run.
    for (int i = 0; i < 64 * 12; ++i) {
        r.frames(1);
        // Takes the hub's value on the first frame that has counted sound 250. From then on shake
        // is no longer 0, so later frames leave it alone.
        if (r.plays(250) == 1 && shake == 0) shake = r.hub->clock;
    }
    EXPECT_NEAR(signedAngle(r.beam->gameObject()), -17.52f, 1e-2f);
    EXPECT_EQ(r.plays(250), 1);
    EXPECT_GT(shake, 0.2f) << "the far landing shakes by the roll's size, never by a negative amount";

    r.refresh->ResetScript = true;
    r.frames(1);
    EXPECT_FALSE(r.refresh->ResetScript);
    EXPECT_FALSE(r.beam->roolerObject);
    r.rig->transform().setPosition({-3, 1, 0});
    r.frames(30);
    EXPECT_NEAR(signedAngle(r.beam->gameObject()), -17.52f, 1e-3f) << "the roller is forgotten after the reset";
}

TEST(ScalarPlatformTest, ARollerExactlyAtTheCentreLeavesTheBeamAndARollerWithoutRigIsLoggedOnce) {
    engine::LogCapture log;
    BeamRig r;
    // The rig stays at x = 0, level with the beam's centre, so the speed derived from its distance
    // is 0 and the touch moves nothing.
    r.touch();
    r.frames(30);
    EXPECT_NEAR(signedAngle(r.beam->gameObject()), -17.52f, 1e-3f);
    auto& lone = r.world().createObject("Lone");
    lone.setTag("RoolerBox");
    BeamRig r2;
    engine::Collision2D c;
    c.collider = &lone.addComponent<engine::BoxCollider2D>();
    for (int i = 0; i < 3; ++i) r2.beam->onCollisionEnter(c);
    EXPECT_EQ(log.count("has no parent rig"), 1);
}

TEST(SchalRotatPlatformTest, TheBoysDipNeedsAFastFallFarRightAndNoBoxAndComesBackWithinASecond) {
    PlatformRig r;
    auto& o = r.make("Plate", 0, 0);
    auto& refresh = o.addComponent<Kestrune_456::RefreshScript>();
    auto& plate = o.addComponent<Kestrune_456::SchalRotatPlatform>();
    plate.PlayerHitRotat = {0, 0, -4};
    auto& boy = r.make("Boy", 2, 1);
    auto& playBoy = boy.addComponent<Kestrune_456::Play_Boy>();
    playBoy.setEnabled(false);
    plate.BOY = &playBoy;
    r.frames(1);
    // The slow landing at 2 gives no dip. A fast one dips at 1.5 but not at 1.0, so the limit lies
    // between these two.
    struct Case {
        float x;
        bool fast;
        bool dips;
    } cases[] = {{2, false, false}, {0.5f, true, false}, {1.0f, true, false}, {1.5f, true, true}};
    for (const Case& c : cases) {
        playBoy.JumpForce = c.fast;
        plate.SensorEntered(c.x);
        EXPECT_EQ(plate.littleHip, c.dips) << c.x;
        // No frame runs inside this loop to finish a dip, so the flag is cleared by hand and
        // cannot pass for the next row's result.
        plate.littleHip = false;
    }
    // JumpForce is still true from the last row, so this landing starts a real dip for the frames
    // to play out.
    plate.SensorEntered(1.5f);
    r.frames(64);
    EXPECT_EQ(r.plays(284), 1);
    r.frames(64);
    EXPECT_NEAR(signedAngle(o), 0, 1e-3f) << "back within a second";

    // The plate's own frame answers its hub's flag; nothing else needs to call it.
    auto& box = r.make("Box", 0.5f, 1);
    box.setTag("BoxObject");
    engine::Collision2D hit;
    hit.collider = &box.addComponent<engine::BoxCollider2D>();
    plate.onCollisionEnter(hit);
    EXPECT_TRUE(plate.BoxOb);
    // The same fast landing dipped before, so only the box can account for the difference.
    playBoy.JumpForce = true;
    plate.SensorEntered(1.5f);
    EXPECT_FALSE(plate.littleHip) << "no dip while a box is on it";
    refresh.ResetScript = true;
    r.frames(1);
    EXPECT_FALSE(refresh.ResetScript);
    EXPECT_FALSE(plate.BoxOb);
}

// The pivot is at x = 10, with the wheelbarrow 2 to its left and the boy's object 3 to its right,
// so the two tilt the bridge in opposite directions.
struct SeeSawRig : PlatformRig {
    Kestrune_456::SwitchBridge* bridge = nullptr;
    engine::Object *barrow = nullptr, *gearOb = nullptr, *boy = nullptr, *sand = nullptr;
    SeeSawRig() {
        auto& b = make("SeeSaw", 10, 0);
        barrow = &make("Wheelbarrow", 8, 1);
        barrow->setTag("Nothing");
        gearOb = &make("Gear", 12, -3);
        boy = &make("Elevator", 13, 1);
        boy->setTag("Elevator");
        sand = &make("Sand", 10, 1);
        sand->setTag("Send");
        bridge = &b.addComponent<Kestrune_456::SwitchBridge>();
        bridge->WheelBrow = &barrow->transform();
        bridge->Geat = &gearOb->transform();
        // Three different heights let the checks tell a gear that has landed, at -3, from one that
        // was reset, at -3.5.
        bridge->gearUpPosition = {12, -1};
        bridge->gearDownPosition = {12, -3};
        bridge->gearResetPosition = {12, -3.5f};
        frames(1);
        driver->SetSlot(Shadow_Material::Slot::SwitchBridge, bridge);
    }
};

TEST(SwitchBridgeTest, TiltsTowardTheBoysSideLiftsTheGearAndSandFreezesOnlyTheTilt) {
    SeeSawRig r;
    r.bridge->ZoneEnter(*r.boy);
    r.frames(64);
    EXPECT_LT(r.bridge->Rotat, 0.74f);
    EXPECT_GT(r.bridge->Rotat, 0.74f - 0.5f) << "it overshoots by at most a step";
    EXPECT_TRUE(r.bridge->switch_);
    EXPECT_EQ(r.plays(212), 1);
    EXPECT_TRUE(r.hub->MediamStoneLift);
    r.bridge->ZoneEnter(*r.sand);
    // Both values are taken after the sand has entered. The tilt must then match exactly, while
    // the gear must still rise.
    const float frozen = r.bridge->Rotat;
    const float gy = r.y(*r.gearOb);
    r.frames(64);
    EXPECT_EQ(r.bridge->Rotat, frozen);
    EXPECT_GT(r.y(*r.gearOb), gy) << "the gear goes on";
    r.bridge->ZoneExit(*r.sand);
    r.bridge->ZoneEnter(*r.barrow); // the wheelbarrow, left of the pivot, decides now
    r.frames(64 * 2);
    EXPECT_GT(r.bridge->Rotat, 7.0f);
    EXPECT_FALSE(r.bridge->switch_);
    EXPECT_FLOAT_EQ(r.y(*r.gearOb), -3);
    // Either id may play for the landing, so the sum is checked instead of one of them.
    EXPECT_EQ(r.plays(53) + r.plays(54), 1) << "the gear lands once";

    // After the reset Rotat is exactly 7, not the overshoot above it, and the barrow is back at
    // its first x of 8. Three calls in a row must end in that same state.
    r.barrow->transform().setPosition({20, 5, 0});
    for (int i = 0; i < 3; ++i) r.bridge->ResetValue();
    EXPECT_FLOAT_EQ(r.bridge->Rotat, 7);
    EXPECT_FLOAT_EQ(r.x(*r.barrow), 8);
    EXPECT_FLOAT_EQ(r.y(*r.gearOb), -3.5f);
    EXPECT_TRUE(r.bridge->moods);
    EXPECT_FALSE(r.bridge->playerMood);
}

} // namespace
