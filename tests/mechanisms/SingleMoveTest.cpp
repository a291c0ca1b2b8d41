/*
 * Tests SingleMove through a rig that steps time by 1/64 s and records the calls made to the sound
 * hub. Setting Move starts a trip of trembling, travel and arrival; clearing it snaps the mover
 * back and arms it for another trip. WallRig prepares a climb and leaves an empty record, after
 * which a test sets Move, steps frames and reads position, flags and play counts. The later tests
 * link triggers, a shadow, wheels and a climber, and check that the mover reaches them in the
 * right phase.
 */
#include "mechanisms/SingleMove.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "mechanisms/RotatingWheels.h"
#include "mechanisms/ShadowObjectHidder.h"
#include "mechanisms/TriggerForDorpPlatform.h"
#include "mechanisms/SingleMoveTrigger.h"
#include "mechanisms/TriggerForSingleMove.h"
#include "mechanisms/TriggerForSmartMove.h"
#include "mechanisms/WheelSpeed.h"
#include "tests/mechanisms/MoverRig.h"
#include "player/RayCastsClimb.h"
#include "tests/support/PartnerStandIns.h"

namespace {

using namespace kestrune;
using Kestrune_456::SingleMove;
using Kind = test::HubRig::Kind;

constexpr float kDt = test::HubRig::kDt;

// A mover at the origin sent 30 units up at 10 units per second after half a second of trembling.
struct WallRig {
    test::MoverRig rig;
    SingleMove* mover = nullptr;
    engine::Object* body = nullptr;

    // The three flags pick the sound kind, and GearSound goes with stone. A delay of -1 leaves out
    // the trembling, so the first frame with Move set already travels.
    void make(bool wood, bool stone, bool big, float delay = 0.5f) {
        body = &rig.make("Wall");
        mover = &body->addComponent<SingleMove>();
        mover->setPosition = {0, 30};
        mover->Speed = 10;
        mover->DilayMove = delay;
        mover->ShakeAndDust = true;
        mover->ShakeValue = 0.7f;
        mover->SmollWoodLift = wood;
        mover->MediamStoneLift = stone;
        mover->BigStoneLift = big;
        mover->GearSound = stone;
        // One frame with Move still clear lets the mover take its start state. The record is
        // emptied after it, so that play counts begin with the trip.
        rig.frames(1);
        rig.record->clear();
    }
    float y() const { return body->transform().position().y; }
    float d() const { return 30.0f - y(); }
    // Runs frames until the distance left first falls to `below` or less.
    void travelTo(float below) {
        // 2000 frames are about 31 s against a trip of roughly 3.5 s, so a mover that stalls ends
        // the loop instead of hanging it. Nothing fails here; the caller's next check has to
        // notice.
        for (int i = 0; i < 2000 && d() > below; ++i) rig.frames(1);
    }
};
struct SingleMoveFixture : ::testing::Test, WallRig {};

TEST_F(SingleMoveFixture, TremblesBelowItsStartThenTravelsAndArrivesOnce) {
    make(false, false, false);
    mover->Move = true;
    rig.frames(1);
    EXPECT_FLOAT_EQ(y(), -0.04f);
    // 0.5 s of trembling at 1/64 s: 33 frames with the delay still at or above 0.
    rig.frames(32);
    EXPECT_FLOAT_EQ(y(), -0.04f);
    rig.frames(1);
    // Frame 34 is the first with the delay below 0, which gives -0.04 + 0.15625 = 0.11625. A mover
    // put back on its start before the step would be at 0.15625 and fail.
    EXPECT_NEAR(y(), -0.04f + 10 * kDt, 1e-5f) << "the first moving frame starts from the trembling pose";
    EXPECT_TRUE(mover->set);
    travelTo(0);
    // 30.04 units are about 192.3 steps of 0.15625, not a whole number, so standing at exactly 30
    // means the last step is cut short at the target.
    EXPECT_FLOAT_EQ(y(), 30.0f);
    rig.frames(2);
    EXPECT_TRUE(mover->END);
    rig.frames(60);
    EXPECT_FLOAT_EQ(y(), 30.0f);
}

struct KindCase {
    const char* name;
    bool wood, stone, big;
    // sound -> plays expected over the whole trip (trembling, travel and arrival)
    std::vector<std::pair<int, int>> plays;
};

// 33 trembling frames; a 3 s trip. Wood plays 49 on every trembling frame; stone 52; the big wall sound 0.
const std::vector<KindCase> kKinds = {
    {"SmollWoodLift", true, false, false, {{49, 33}, {127, 1}, {50, 1}}},
    {"MediamStoneLift", false, true, false, {{52, 33}, {50, 1}, {65, 1}, {47, 1}}},
    {"BigStoneLift", false, false, true, {{0, 33}, {189, 1}, {187, 1}, {178, 1}, {190, 1}, {58, 1}}},
};

TEST(SingleMoveKinds, EachSoundKindPlaysItsTremblingTravelAndArrivalSounds) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        // A new rig for each kind, so that counts from one trip cannot leak into the next.
        WallRig w;
        auto& rig = w.rig;
        w.make(c.wood, c.stone, c.big);
        w.mover->Move = true;
        w.travelTo(0);
        // Nearly a second past arrival: a sound played again while the mover stands at its target
        // would push the count above the expected one.
        rig.frames(60);
        for (const auto& [sound, n] : c.plays) EXPECT_EQ(rig.plays(sound), n) << "sound " << sound;
        EXPECT_TRUE(w.mover->END);
        EXPECT_FLOAT_EQ(w.y(), 30.0f);
        if (c.stone) {
            // The stone lands with one of its two crashes and its own, and a thud half a second later.
            EXPECT_EQ(rig.plays(53) + rig.plays(54), 2);
            EXPECT_EQ(rig.count(Kind::PlayDelayed, 41), 1);
            EXPECT_EQ(rig.stops(65), 1);
            EXPECT_FALSE(rig.hub->GearLoop) << "the gear loop ends on arrival";
            EXPECT_FLOAT_EQ(rig.volume(51), 0.6f);
        }
        if (c.wood) {
            EXPECT_FLOAT_EQ(rig.volume(48), 0.1f);
            EXPECT_FLOAT_EQ(rig.volume(49), 0.1f);
        }
    }
}

TEST_F(SingleMoveFixture, StoneSoundsFireAtTheirDistancesAndTheGearLoopRunsWhileMoving) {
    make(false, true, false);
    mover->Move = true;
    rig.frames(34);
    // One step is 10 / 64 = 0.156 units, so this stops between 24.84 and 25, already inside the
    // window, and the sound has still not played. It is due by the time the mover is 24 units out.
    travelTo(25);
    EXPECT_EQ(rig.plays(65), 0);
    travelTo(24);
    EXPECT_EQ(rig.plays(65), 1) << "65 once between 24 and 25 units out";
    EXPECT_TRUE(rig.hub->GearLoop);
    travelTo(10);
    EXPECT_EQ(rig.plays(47), 0);
    travelTo(9);
    EXPECT_EQ(rig.plays(47), 1) << "47 once between 9 and 10 units out";
    // playFrame stands at 2 once both distance sounds, 65 and then 47, have had their turn.
    EXPECT_EQ(mover->playFrame, 2);
}

TEST_F(SingleMoveFixture, BigWallPlaysItsRumbleWithinOneUnit) {
    make(false, false, true);
    mover->Move = true;
    rig.frames(34);
    // The loop stops no further in than 1.001 - 0.156 = 0.845 units, so the rumble has to come on
    // the very next frame and not as late as the arrival.
    travelTo(1.001f);
    EXPECT_EQ(rig.plays(178), 0);
    rig.frames(1);
    EXPECT_EQ(rig.plays(178), 1);
    travelTo(0);
    rig.frames(2);
    EXPECT_GE(rig.stops(178), 1);
    EXPECT_FALSE(rig.playing(178)) << "stopped on arrival";
}

TEST_F(SingleMoveFixture, SmoothStartGrowsTheSpeedByFourTenthsPerSecond) {
    make(false, false, false, -1);
    mover->SmoothStart = true;
    mover->Move = true;
    float expected = 0, speed = 0;
    for (int i = 0; i < 20; ++i) {
        rig.frames(1);
        // The speed grows first and the step uses the new speed; swapping these two lines would
        // leave the expected path a frame behind. After 20 frames the speed is 20 x 0.4 / 64 =
        // 0.125, far below the Speed of 10, which the expected path does not use.
        speed += 0.4f * kDt;
        expected += speed * kDt;
        EXPECT_NEAR(y(), expected, 1e-5f) << "frame " << i;
    }
    EXPECT_NEAR(mover->smoothStart_, 20 * 0.4f * kDt, 1e-6f);
}

TEST_F(SingleMoveFixture, ClearingMoveSnapsItBackAndArmsItAgain) {
    make(true, false, false);
    mover->Move = true;
    rig.frames(60);
    // After 33 trembling frames, 27 moving ones put it near 4.2. This makes sure that the 0 below
    // comes from the snap back and not from a mover that never left.
    ASSERT_GT(y(), 0.5f);
    mover->Move = false;
    rig.frames(1);
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_FALSE(mover->set);
    EXPECT_FALSE(mover->soundFrame);
    // The delay has to be refilled along with the flags, or the second trip would start without
    // its trembling.
    EXPECT_FLOAT_EQ(mover->dilyTime, 0.5f);
    EXPECT_GE(rig.stops(49), 1);
    // And it goes again from scratch: trembling first.
    rig.record->clear();
    mover->Move = true;
    rig.frames(1);
    EXPECT_FLOAT_EQ(y(), -0.04f);
    EXPECT_EQ(rig.plays(127), 1);
}

TEST_F(SingleMoveFixture, AMoverThatNeverMovedIgnoresItsReset) {
    // With all three kinds set, a stop sent for any of them would show up in the record. The 60
    // frames after the reset give timed stops the chance to arrive.
    make(true, true, true);
    rig.frames(5);
    mover->ResetValue();
    rig.frames(60);
    EXPECT_TRUE(rig.record->calls().empty()) << "no stops, no timed stops";
    EXPECT_FLOAT_EQ(y(), 0.0f);
}

TEST_F(SingleMoveFixture, TriggersSpeedItUpAndASmartTriggerSendsItAgainAfterItsReset) {
    make(false, false, false, -1);
    mover->slidPlayerEnafe = true;
    mover->slidPlayerEnafeSpeed = 3;
    auto& sensor = rig.make("Sensor");
    sensor.setTag("PalyerTrigger");
    auto& zone = rig.make("Zone");
    auto& slow = zone.addComponent<Kestrune_456::SingleMoveTrigger>();
    slow.SingleMove_ = mover;
    auto& fast = zone.addComponent<Kestrune_456::TriggerForSingleMove>();
    fast.singleMove_ = mover;
    mover->Move = true;
    rig.frames(1);
    const float plain = y();
    EXPECT_NEAR(plain, 10 * kDt, 1e-5f);
    slow.Work = true;
    // This trigger acts when the sensor leaves, while the other one below acts when it enters.
    slow.ZoneExit(sensor);
    EXPECT_FALSE(mover->drop) << "a working trigger does nothing";
    slow.Work = false;
    slow.ZoneExit(sensor);
    EXPECT_TRUE(mover->drop);
    rig.frames(1);
    // drop multiplies Speed by slidPlayerEnafeSpeed: 10 x 3 = 30 units per second, or 0.469 in one
    // frame.
    EXPECT_NEAR(y() - plain, 30 * kDt, 1e-4f);
    mover->drop = false;
    fast.ZoneEnter(sensor);
    EXPECT_TRUE(mover->farstMove);

    // The smart trigger: armed by the boy, it keeps the mover going after each reset until it arrives.
    auto& trap = rig.make("Trap");
    auto& smart = trap.addComponent<Kestrune_456::TriggerForSmartMove>();
    mover->triggerForSmart_ = &smart;
    // Move is cleared before the smart trigger is armed, to show that the link alone does not
    // restart the mover. Once ZoneEnter has set doThings, the next reset does.
    mover->Move = false;
    rig.frames(1);
    EXPECT_FALSE(mover->Move);
    smart.ZoneEnter(sensor);
    EXPECT_TRUE(smart.doThings);
    rig.frames(1);
    EXPECT_TRUE(mover->Move) << "the reset that runs while Move is clear sends it off again";
}

TEST(SingleMoveLinks, TheDropTriggerAndTheClimberAreReached) {
    engine::Log::resetOnce();
    test::MoverRig rig;
    auto& dorp = rig.make("Drop Trigger").addComponent<Kestrune_456::TriggerForDorpPlatform>();
    auto& boy = rig.make("Boy");
    auto& climb = boy.addComponent<Kestrune_456::RayCastsClimb>();
    auto& wall = rig.make("Wall");
    auto& m = wall.addComponent<SingleMove>();
    m.SmollWoodLift = m.ShakeAndDust = m.BoyAnimation = true;
    // This link and Climb take the object and not the component, so the mover has to reach the
    // component through it.
    m.triggerForDorp = &dorp.gameObject();
    m.Climb = &boy;
    m.setPosition = {0, 1};
    m.Speed = 5;
    m.Move = true;
    rig.frames(2);
    EXPECT_TRUE(dorp.LastShadow);
    rig.frames(40);
    EXPECT_EQ(climb.AnimationForSwitchMove, -1.0f);
    m.Move = false;
    rig.frames(1);
    EXPECT_FALSE(dorp.LastShadow);
}

TEST(SingleMoveLinks, ItsShadowLiftsOnTheFirstMovingFrameAndItsWheelsTurn) {
    test::MoverRig rig;
    auto& shade = rig.make("Shade").addComponent<Kestrune_456::ShadowObjectHidder>();
    auto& wall = rig.make("Wall");
    auto& wheel = rig.make("Wheel", {0, 0, 0});
    wheel.addComponent<Kestrune_456::WheelSpeed>().Speed = 1;
    auto& wheels = wall.addComponent<Kestrune_456::RotatingWheels>();
    wheels.Wheels = {engine::Ref<engine::Object>(&wheel)};
    auto& m = wall.addComponent<SingleMove>();
    m.ShadowHidder = &shade;
    m.rotatingWheels_ = &wheels;
    m.setPosition = {1, 0};
    m.Speed = 1;
    m.DilayMove = -1; // no trembling
    rig.frames(1);
    EXPECT_TRUE(shade.trigger);
    m.Move = true;
    rig.frames(2);
    EXPECT_FALSE(shade.trigger);
    // Two moving frames cover 2 / 64 of a unit, and at 60 degrees per unit the wheel stands at
    // 1.875. Clearing Move puts the mover back on its start, so the distance, and with it the
    // angle, returns to 0.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(wheel.transform().eulerAngles().z, 2 * kDt * 60), 0, 1e-3f);
    m.Move = false;
    rig.frames(1);
    EXPECT_TRUE(shade.trigger);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(wheel.transform().eulerAngles().z, 0), 0, 1e-3f);
}

} // namespace
