/*
 * Checks single movers in a MoverRig: a slab that travels to a target, a child that rides out of a
 * wall, a swinging plate, two followers of a turning object, and a holder that picks up its
 * neighbours. Each test sets a flag or an angle, runs a number of frames and compares the pose
 * with a value worked out from the start pose. Where a component has a reset, the test also checks
 * that the start pose returns. The slab tests share a fixture whose make has to be called first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/GearSwitchRotatThisObjectRotat.h"
#include "mechanisms/MoveThings.h"
#include "mechanisms/MoveUpWheel.h"
#include "mechanisms/PushPlatform.h"
#include "mechanisms/RefreshPlatform.h"
#include "mechanisms/SingleMove.h"
#include "mechanisms/SlidePlatform.h"
#include "mechanisms/SingleMoveChild.h"
#include "tests/mechanisms/MoverRig.h"
#include "tests/support/PartnerStandIns.h"

namespace {

using namespace kestrune;
using Kestrune_456::MoveThings;
constexpr float kDt = test::HubRig::kDt;

// The pointers are null until make has run, and y() reads through mover, so every test calls make
// before anything else.
struct MoveThingsFixture : ::testing::Test {
    test::MoverRig rig;
    MoveThings* mover = nullptr;
    Kestrune_456::RefreshScript* hub = nullptr;

    void make(bool smooth, bool bigDrop = false) {
        auto& o = rig.make("Slab", {0, 4, 0});
        o.setActive(false); // the hub records its pose when first enabled
        hub = &o.addComponent<Kestrune_456::RefreshScript>();
        hub->PositionForThisPosition = true;
        mover = &o.addComponent<MoveThings>();
        // The target is an offset from the start: the slab starts at height 4, so -4 sends it to
        // height 0.
        mover->targetPosition = {0, -4};
        mover->startSmoothOrStopSmooth = smooth;
        mover->BigDropSound = bigDrop;
        mover->SlidingPlatformSound = true;
        mover->Speed = 2;
        o.setActive(true);
        rig.frames(1);
        // Sounds recorded during setup are dropped here, so the counts in the tests start from
        // zero.
        rig.record->clear();
    }
    float y() const { return mover->transform().position().y; }
};

TEST_F(MoveThingsFixture, WithoutTheSmoothStartItSlowsToItsTargetAndNeverLandsShortOfIt) {
    make(false);
    mover->move = true;
    rig.frames(1);
    // The first step covers 4 * 2 / 64 = 0.125, which leaves the slab at 3.875.
    EXPECT_NEAR(y(), 4 - 4 * 2 * kDt, 1e-5f) << "speed = distance left x Speed";
    EXPECT_FALSE(rig.hub->BigStoneLift);
    rig.frames(1);
    EXPECT_TRUE(rig.hub->BigStoneLift) << "raised on the first step whose distance differs from the last";
    // At that rate each step leaves 31/32 of the remaining distance, so the gap keeps shrinking
    // without closing and the landing sound is never played.
    rig.frames(64 * 20);
    EXPECT_GT(y(), 0.0f) << "it creeps ever closer";
    EXPECT_LT(y(), 1e-3f);
    EXPECT_FALSE(mover->needToReset) << "the landing waits for exact arrival";
    EXPECT_TRUE(mover->move);
    EXPECT_EQ(rig.plays(270), 1) << "the crash within 3 units, once";
    EXPECT_EQ(rig.plays(54), 0);
}

TEST_F(MoveThingsFixture, WithTheSmoothStartItSpeedsUpArrivesAndLandsOnce) {
    make(true);
    mover->move = true;
    rig.frames(1);
    // With the smooth start the first step is also scaled by one frame's time: 4 * 2 / 64 / 64 is
    // about 0.002, or 64 times shorter than without it.
    EXPECT_NEAR(y(), 4 - 4 * kDt * 2 * kDt, 1e-6f);
    // The mover clears its own move flag on landing, which ends the loop; the limit of 5 seconds
    // covers a slab that never lands.
    for (int i = 0; i < 64 * 5 && mover->move; ++i) rig.frames(1);
    EXPECT_FALSE(mover->move);
    EXPECT_TRUE(mover->needToReset);
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_EQ(rig.plays(54), 1);
    EXPECT_EQ(rig.plays(75), 1);
    EXPECT_EQ(rig.plays(57), 1);
    EXPECT_FALSE(rig.hub->BigStoneLift);
    EXPECT_TRUE(rig.hub->BigDust);
    // This only checks that the clock is above zero, without fixing how long the shake lasts.
    EXPECT_FLOAT_EQ(rig.hub->clock > 0 ? 1.0f : 0.0f, 1.0f);

    // The hub's reset: the position by the hub, the state by its flag, and it goes again.
    hub->ResetGetValue();
    EXPECT_FLOAT_EQ(y(), 4.0f);
    // The height is back before any frame runs, but the mover notices the hub's flag in its own
    // step, so its state needs this one frame.
    rig.frames(1);
    EXPECT_FALSE(hub->ResetScript) << "lowered by the mover";
    EXPECT_FALSE(mover->needToReset);
    EXPECT_FALSE(mover->slidSoundFrame);
    mover->move = true;
    for (int i = 0; i < 64 * 5 && mover->move; ++i) rig.frames(1);
    EXPECT_EQ(rig.plays(54), 2);
}

// The big drop replaces the normal landing sound: 54 must stay silent while 267 and 265 play once
// each.
TEST_F(MoveThingsFixture, ABigDropLandsWithItsOwnSounds) {
    make(true, true);
    mover->move = true;
    for (int i = 0; i < 64 * 5 && mover->move; ++i) rig.frames(1);
    EXPECT_EQ(rig.plays(267), 1);
    EXPECT_EQ(rig.plays(265), 1);
    EXPECT_EQ(rig.plays(54), 0);
}

TEST(Movers, AChildRidesOutOfTheWallWhileItIsHitAndSlipsBackWhenItLetsGo) {
    test::MoverRig rig;
    auto& wall = rig.make("Wall");
    auto& slide = wall.addComponent<Kestrune_456::SlidePlatform>();
    // Created directly under the wall, because the rig's make would put it under the level. Its
    // local position then tells how far it has come out.
    auto& c = rig.world().createObject("Child", &wall.transform());
    auto& child = c.addComponent<Kestrune_456::SingleMoveChild>();
    child.SwiftPlatform = &wall;
    child.targetPosition = {0, 1};
    child.Speed = 4;
    rig.frames(5);
    EXPECT_FALSE(child.MoveChild);
    slide.hit = true;
    rig.frames(1);
    EXPECT_TRUE(child.MoveChild);
    EXPECT_EQ(rig.plays(179), 1);
    rig.frames(20);
    EXPECT_FLOAT_EQ(c.transform().localPosition().y, 1.0f);
    EXPECT_TRUE(child.vaibration);
    EXPECT_EQ(rig.plays(181), 1);
    EXPECT_EQ(rig.plays(55), 1);
    rig.frames(10);
    EXPECT_EQ(rig.plays(181), 1) << "its arrival fires once";
    slide.hit = false;
    // The way back takes a single frame: the child is at 0 at once and does not travel there.
    rig.frames(1);
    EXPECT_FLOAT_EQ(c.transform().localPosition().y, 0.0f);
    EXPECT_FALSE(child.MoveChild);
    slide.hit = true;
    rig.frames(20);
    EXPECT_EQ(rig.plays(181), 2) << "and comes out again";
}

TEST(Movers, APushPlateSwingsBackAndForthAndHangsFromTheSideItSwingsTo) {
    test::MoverRig rig;
    auto& p = rig.make("Plate", {5, 2, 0});
    // The child has to exist before the first frame, in which the plate takes it as its
    // renderPosition.
    auto& plateChild = rig.world().createObject("Render", &p.transform());
    auto& plate = p.addComponent<Kestrune_456::PushPlatform>();
    plate.RPosition = {2, 0};
    plate.speed = 3;
    plate.SmoothSpeed = 8;
    plate.backSwing = 10;
    rig.frames(1);
    EXPECT_EQ(plate.renderPosition.get(), &plateChild.transform());
    plate.push = true;
    bool right = false, left = false;
    float lo = 0, hi = 0;
    for (int i = 0; i < 64 * 8; ++i) {
        rig.frames(1);
        lo = std::fmin(lo, plate.Swing);
        hi = std::fmax(hi, plate.Swing);
        const auto pos = p.transform().position();
        // For a positive swing the plate's origin moves by RPosition from 5 to 7, and the child
        // moves by -2 to make up for it. So the plate turns about its other side without the
        // picture jumping. A swing of exactly 0 belongs to the other branch.
        if (plate.Swing > 0) {
            right = true;
            ASSERT_FLOAT_EQ(pos.x, 7.0f);
            ASSERT_FLOAT_EQ(plateChild.transform().localPosition().x, -2.0f);
        } else {
            left = true;
            ASSERT_FLOAT_EQ(pos.x, 5.0f);
            ASSERT_FLOAT_EQ(plateChild.transform().localPosition().x, 0.0f);
        }
        // The angle is compared through DeltaAngle because a rotation of -10 degrees can be read
        // back as 350.
        ASSERT_NEAR(engine::Mathf::DeltaAngle(p.transform().eulerAngles().z, -plate.Swing), 0, 1e-3f);
    }
    // Pushed toward 10 degrees it swings out past 5 and back, and the swing dies away.
    EXPECT_TRUE(right);
    EXPECT_GT(hi, 5.0f);
    EXPECT_LT(std::fabs(plate.Swing), 0.5f);
    (void)left;
    (void)lo;
}

TEST(Movers, TheWheelLinkedPairFollowsTheWheelAndGoesBackOnReset) {
    test::MoverRig rig;
    auto& wheel = rig.make("Wheel");
    wheel.transform().setEulerAngles({0, 0, 55});
    auto& other = rig.make("Partner", {10, 0, 0});
    auto& pair = rig.make("Lift", {0, 3, 0}).addComponent<Kestrune_456::MoveUpWheel>();
    pair.RotatObject = &wheel.transform();
    pair.MoveOject = &other.transform();
    // The first frame takes 55 degrees as the wheel's starting angle, so the lift stays where it
    // is although the wheel is not at zero.
    rig.frames(1);
    EXPECT_FLOAT_EQ(pair.transform().position().y, 3.0f);
    wheel.transform().setEulerAngles({0, 0, 155});
    rig.frames(1);
    // The wheel has turned by 100 degrees since then. The lift rises by 100 * 0.005 to 3.5, and
    // the partner moves by 100 * 0.1 to x 20.
    EXPECT_NEAR(pair.transform().position().y, 3 + 100 * 0.005f, 1e-4f);
    EXPECT_NEAR(other.transform().position().x, 10 + 100 * 0.1f, 1e-3f);
    pair.RefreshScript();
    EXPECT_FLOAT_EQ(pair.transform().position().y, 3.0f);
    EXPECT_FLOAT_EQ(other.transform().position().x, 10.0f);
}

TEST(Movers, ARotationFollowerAddsTheOthersAnglesSigned) {
    test::MoverRig rig;
    auto& gear = rig.make("Gear");
    auto& f = rig.make("Follower");
    f.transform().setEulerAngles({0, 0, 10});
    auto& follow = f.addComponent<Kestrune_456::GearSwitchRotatThisObjectRotat>();
    follow.RotatObject = &gear.transform();
    follow.RotatDierction = -1;
    rig.frames(1);
    gear.transform().setEulerAngles({0, 0, 30});
    rig.frames(1);
    // The follower keeps its own starting angle and adds the gear's with the sign of
    // RotatDierction: 10 - 30 = -20.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(f.transform().eulerAngles().z, -20), 0, 1e-3f);
}

TEST(Movers, TheEmptyHolderTakesTheHubAndMoverOfItsObject) {
    test::MoverRig rig;
    auto& o = rig.make("Platform");
    auto& hub = o.addComponent<Kestrune_456::RefreshScript>();
    auto& mover = o.addComponent<Kestrune_456::SingleMove>();
    auto& holder = o.addComponent<Kestrune_456::RefreshPlatform>();
    // One frame is enough for the holder to find both components, which were added to the same
    // object before it.
    rig.frames(1);
    EXPECT_EQ(holder.refreshScript_.get(), &hub);
    EXPECT_EQ(holder.singleMove_.get(), &mover);
}

} // namespace
