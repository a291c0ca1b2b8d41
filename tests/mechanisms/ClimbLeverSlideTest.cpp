/*
 * Runs a pull lever with the hinge and mover it sets off, and a sliding wall with its roller and
 * stopper, and checks their timing, positions, sounds and resets. Each rig builds its objects,
 * runs one frame and then places the mechanisms in the driver's slots. After that a test mostly
 * sets a single flag, Switch_On or slid, and lets frames carry the motion. Sound counts add up
 * over a whole test, so a second run after a reset is expected to give two.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "hazards/RIP.h"
#include "mechanisms/ClimbWallSwitch.h"
#include "mechanisms/RotatDropPlatform.h"
#include "mechanisms/SingleMove.h"
#include "mechanisms/SlidePlatform.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"
#include "support/PartnerStandIns.h"
#include "support/PlatformRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::ClimbWallSwitch;
using Kestrune_456::RotatDropPlatform;
using Kestrune_456::Shadow_Material;
using Kestrune_456::SlidePlatform;
using test::PlatformRig;

struct LeverRig : PlatformRig {
    ClimbWallSwitch* lever = nullptr;
    engine::Object* handle = nullptr;
    RotatDropPlatform* drop = nullptr;
    Kestrune_456::SingleMove* mover = nullptr;

    // The before callback runs after the default wiring but ahead of the first frame. It can
    // therefore override defaults such as Speed, and what it sets is already in place when the
    // lever starts.
    explicit LeverRig(float timeForMove, const std::function<void(LeverRig&, ClimbWallSwitch&)>& before = {}) {
        auto& l = make("Lever", 5, 2);
        handle = &make("Handle", 5.2f, 2, &l);
        auto& hinge = make("Hinge", 8, 0);
        // The hinge is built at 40 degrees, well away from the 17 it takes after a reset, so the
        // two cannot be confused.
        hinge.transform().setLocalEulerAngles({0, 0, 40});
        drop = &hinge.addComponent<RotatDropPlatform>();
        mover = &make("Mover", 12, 0).addComponent<Kestrune_456::SingleMove>();
        mover->setEnabled(false); // only its flags are read here
        lever = &l.addComponent<ClimbWallSwitch>();
        lever->Speed = 0.5f;
        lever->TimeForMove = timeForMove;
        lever->RotatDropPlatform_ = drop;
        lever->singleMove_ = mover;
        if (before) before(*this, *lever);
        frames(1);
        driver->SetSlot(Shadow_Material::Slot::ClimbWallSwitch, lever);
        driver->SetSlot(Shadow_Material::Slot::RotatDropPlatform, drop);
    }
};

TEST(ClimbWallSwitchTest, PulledItWaitsItsTimeThenDropsTheHingeAndStartsTheMoverOnce) {
    LeverRig r(0.5f);
    r.lever->Switch_On = true;
    // Ten frames at 0.5 a second move the handle about 0.08 of its 0.1, so it is on its way but
    // has not arrived.
    r.frames(10);
    EXPECT_LT(r.x(*r.handle), 5.2f);
    r.frames(20); // 0.1 at 0.5/s takes 0.2 s
    EXPECT_FLOAT_EQ(r.x(*r.handle), 5.1f);
    EXPECT_TRUE(r.lever->actionTimeBool);
    // At 30 frames, 0.47 s, the handle has arrived but the half-second wait cannot be over. At 70
    // frames, 1.09 s, it is over even when counted from the arrival.
    EXPECT_FALSE(r.drop->Drop);
    r.frames(40);
    EXPECT_TRUE(r.drop->Drop);
    EXPECT_TRUE(r.mover->Move);
    EXPECT_EQ(r.plays(172), 1);
    r.frames(120);
    EXPECT_EQ(r.plays(36), 1) << "the swing starts once";
    EXPECT_EQ(r.plays(173), 1) << "and lands once";
    EXPECT_LE(r.drop->Rotat, 0.0f);

    // Repeated resets must give the same result as one.
    for (int i = 0; i < 3; ++i) r.lever->ResetValue();
    EXPECT_FLOAT_EQ(r.x(*r.handle), 5.2f);
    EXPECT_FALSE(r.mover->Move);
    EXPECT_FALSE(r.drop->Drop);
    // The hinge does not return to the 40 degrees it was built with.
    EXPECT_NEAR(r.drop->transform().localEulerAngles().z, 17, 1e-3f) << "it falls from 17 after a reset";
    r.lever->Switch_On = true;
    r.frames(100);
    EXPECT_EQ(r.plays(172), 2) << "the pull sound plays again after a reset";
    EXPECT_EQ(r.plays(36), 2);
}

// A waiting time of zero means no action at all, not an immediate one. Over three seconds of
// pulling still leave the hinge and the mover untouched.
TEST(ClimbWallSwitchTest, ALeverWithNoTimeMovesButNeverActs) {
    LeverRig r(0);
    r.lever->Switch_On = true;
    r.frames(200);
    EXPECT_FLOAT_EQ(r.x(*r.handle), 5.1f);
    EXPECT_FALSE(r.lever->Action);
    EXPECT_FALSE(r.drop->Drop);
    EXPECT_FALSE(r.mover->Move);
    r.lever->Switch_On = false;
    r.frames(40);
    EXPECT_FLOAT_EQ(r.x(*r.handle), 5.2f) << "let go, the handle goes back";
}

TEST(ClimbWallSwitchTest, TheCrusherTakesTheBoyOverAndTheLeverFreezesTwoSecondsAfterThePull) {
    engine::Object* crusherP = nullptr;
    engine::SpriteRenderer* bloodP = nullptr;
    // The crusher has to be wired inside the callback because the lever hides the blood at its
    // start, which happens before the constructor returns. The pointers outside carry the new
    // objects back to the test.
    LeverRig r(0, [&](LeverRig& rig, ClimbWallSwitch& l) {
        crusherP = &rig.make("Crusher", 5, 3);
        bloodP = &rig.make("Blood", 5, 3).addComponent<engine::SpriteRenderer>();
        l.brockHand = true;
        l.HandBrocker = &crusherP->transform();
        l.FlashBlood = bloodP;
        l.Speed = 0.02f; // slow: still pulling when it freezes
    });
    auto& crusher = *crusherP;
    auto& blood = *bloodP;
    EXPECT_FALSE(blood.enabled()) << "the blood is hidden at start";
    auto& boy = r.make("Boy", 5, 2);
    auto& climber = boy.addComponent<Kestrune_456::RayCastsClimb>();
    climber.setEnabled(false);
    auto& playBoy = boy.addComponent<Kestrune_456::Play_Boy>();
    playBoy.setEnabled(false); // only its flags are read here
    auto& rip = r.make("Rip", 0, 0, &boy).addComponent<Kestrune_456::RIP>();
    rip.setEnabled(false); // it would take the spray request at once
    auto& sensors = r.make("Sensors", 5, 2, &boy);
    // The sensor sits two levels below the boy, so the lever must climb the hierarchy from the
    // object it is given to find him.
    auto& sensor = r.make("PalyerTrigger", 5, 2, &sensors);
    r.lever->SensorEntered(sensor);
    EXPECT_EQ(r.lever->Boy.get(), &boy);
    r.lever->Switch_On = true;
    r.frames(2);
    EXPECT_TRUE(climber.handBrockAnimation);
    EXPECT_TRUE(r.mover->BoyAnimation);
    EXPECT_TRUE(playBoy.IK_Block);
    r.frames(64);
    EXPECT_FLOAT_EQ(r.y(crusher), 3 - 0.28f);
    EXPECT_TRUE(blood.enabled());
    EXPECT_TRUE(rip.SprayHandCut);
    EXPECT_EQ(r.plays(80), 1);
    // Together with the 66 frames already run this makes about 2.2 s since the pull, just past the
    // two-second freeze.
    r.until(r.now() + 1.2);
    EXPECT_TRUE(r.lever->refrashFrame);
    const float frozen = r.x(*r.handle);
    // At 0.02 a second the handle has covered only about 0.04 in two seconds, so it stands near
    // 5.16, short of its end at 5.1.
    EXPECT_GT(frozen, 5.1f) << "frozen half-way";
    r.lever->Switch_On = false;
    r.frames(30);
    // A lever that is not frozen would move back once let go. Exact equality shows that this one
    // does not move at all.
    EXPECT_EQ(r.x(*r.handle), frozen);
    r.lever->ResetValue();
    EXPECT_FALSE(climber.handBrockAnimation);
    EXPECT_FALSE(playBoy.IK_Block);
    EXPECT_FALSE(blood.enabled());
    EXPECT_FLOAT_EQ(r.y(crusher), 3);
    // The reset also lets go of the boy, so a new pull needs a new sensor entry to find him.
    EXPECT_EQ(r.lever->Boy.get(), nullptr);
}

struct SlideRig : PlatformRig {
    SlidePlatform* wall = nullptr;
    engine::Object* roller = nullptr;
    engine::Object* stopper = nullptr;
    Kestrune_456::SingleMove* mover = nullptr;

    // The length is the wall's distance to its target, and the tests vary it to shift when the
    // warning sounds fall. The roller gets the same distance as its own target, one unit lower.
    explicit SlideRig(float length) {
        auto& w = make("Wall", 0, 0);
        roller = &make("Roller", 0, -1);
        stopper = &make("Stopper", 1, -1);
        mover = &make("Mover", 12, 0).addComponent<Kestrune_456::SingleMove>();
        mover->setEnabled(false); // only its flags are read here
        wall = &w.addComponent<SlidePlatform>();
        wall->Speed = 4;
        wall->targetPosition = {length, 0};
        wall->RolerPlatform = &roller->transform();
        wall->rolerTargetPosition = {length, -1};
        wall->Blocker = &stopper->transform();
        wall->singleMove_ = mover;
        frames(1);
        driver->SetSlot(Shadow_Material::Slot::SlidePlatform, wall);
    }
};

TEST(SlidePlatformTest, SlidesOnItsRollerTipsTheStopperAndSoundsInOrder) {
    SlideRig r(6);
    EXPECT_NEAR(r.angle(*r.stopper), 5.6f, 1e-3f);
    r.wall->slid = true;
    r.frames(1);
    EXPECT_TRUE(r.hub->RolerWall);
    EXPECT_TRUE(r.mover->Move);
    // Waits for the landing for up to five seconds and leaves early, so the roller is read at the
    // moment the wall lands.
    for (int i = 0; i < 64 * 5 && !r.wall->hit; ++i) r.frames(1);
    EXPECT_TRUE(r.wall->hit);
    EXPECT_FLOAT_EQ(r.x(r.wall->gameObject()), 6) << "not beyond its target";
    EXPECT_NEAR(r.x(*r.roller), 3, 0.3f) << "the roller has gone half as far";
    r.frames(64 * 2);
    // The stopper goes on moving after the hit and needs these two seconds to run down.
    EXPECT_LE(r.wall->blockerStick, 0.0f);
    const auto t183 = r.times(test::HubRig::Kind::Play, 183);
    const auto t180 = r.times(test::HubRig::Kind::Play, 180);
    const auto t58 = r.times(test::HubRig::Kind::Play, 58);
    // The sizes are asserted first because reading the first element of an empty vector is
    // undefined.
    ASSERT_EQ(t183.size(), 1u);
    ASSERT_EQ(t180.size(), 1u);
    ASSERT_EQ(t58.size(), 1u);
    EXPECT_LT(t183[0], t180[0]);
    EXPECT_LT(t180[0], t58[0]);

    for (int i = 0; i < 3; ++i) r.wall->ResetValue();
    EXPECT_FLOAT_EQ(r.x(r.wall->gameObject()), 0);
    EXPECT_FLOAT_EQ(r.x(*r.roller), 0);
    EXPECT_FALSE(r.mover->Move);
    // The hub's rolling flag is shared state outside the wall, so the reset has to clear it too.
    EXPECT_FALSE(r.hub->RolerWall);
    EXPECT_NEAR(r.angle(*r.stopper), 5.6f, 1e-3f);
    r.wall->slid = true;
    r.frames(64 * 5);
    EXPECT_EQ(r.plays(58), 2) << "it slides and lands again";
}

// With only 3 units to go the wall is already inside both warning distances when it starts. Both
// sounds therefore carry the same time, where the six-unit wall plays them one after the other.
TEST(SlidePlatformTest, AWallCloserThanThreePointTwoPlaysBothWarningsOnItsFirstStep) {
    SlideRig r(3);
    r.wall->slid = true;
    r.frames(1);
    const auto t183 = r.times(test::HubRig::Kind::Play, 183);
    const auto t180 = r.times(test::HubRig::Kind::Play, 180);
    ASSERT_EQ(t183.size(), 1u);
    ASSERT_EQ(t180.size(), 1u);
    EXPECT_EQ(t183[0], t180[0]);
}

} // namespace
