/*
 * Drives a crank and the stone it slides or turns, plus a tilting pedal, and checks positions,
 * limits, sounds and resets. CrankFixture mostly calls RotatGeatFunction directly with input
 * already multiplied by the frame time, where a zero call means the hand let go. CrankSounds puts
 * a crank under a level root that leads to a sound hub, and CrankHand makes those calls once a
 * frame. The drop takes another path: SwitchRotatAcsses starts it, and a running Shadow_Material
 * that holds the crank in its slot steps it until dingle is set. Both fixtures run a frame inside
 * make(), because slide limits and resets are measured from the starting pose.
 */
#include "mechanisms/GearRotat.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneRunner.h"
#include "frame/AccessGetScript.h"
#include "frame/ParticlesEffacts.h"
#include "frame/Shadow_Material.h"
#include "mechanisms/LegSwitch.h"
#include "support/HubRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::GearRotat;
using Kestrune_456::Shadow_Material;

// The pointers are null until make() runs, and the objects they then point to are created in the
// runner's world.
struct CrankFixture : ::testing::Test {
    engine::SceneRunner runner;
    GearRotat* crank = nullptr;
    engine::Object* stone = nullptr;
    engine::Object* handle = nullptr;
    Kestrune_456::RotatGearWeelsSpeed* wheel = nullptr;

    void make(GearRotat::gearMethods mode) {
        auto& w = runner.world();
        auto& c = w.createObject("Crank");
        c.transform().setPosition({2, 1, 0});
        handle = &w.createObject("Handle");
        handle->transform().setParent(&c.transform());
        handle->transform().setPosition({2.4f, 1.2f, 0});
        stone = &w.createObject("Stone");
        stone->transform().setPosition({6, 3, 0});
        // 90 lies midway between the limits of 45 and 135, which leaves 45 degrees either way and
        // keeps the readings clear of the jump between 360 and 0.
        stone->transform().setLocalEulerAngles({0, 0, 90});
        auto& wo = w.createObject("Wheel");
        wheel = &wo.addComponent<Kestrune_456::RotatGearWeelsSpeed>();
        wheel->WeelSpeed = -2;
        crank = &c.addComponent<GearRotat>();
        crank->GearFunction = mode;
        crank->ForRotat.FunctionObject = &stone->transform();
        crank->ForRotat.distanceForMove = 1.5f;
        crank->ForRotat.angleLss = 45;
        crank->ForRotat.angleGreat = 135;
        crank->ikTransform = &handle->transform();
        crank->wheelsRotateSpeed.push_back(wheel);
        // Runs with the setup complete, so the crank starts from the stone at height 3 and angle
        // 90, the pose the tests measure from.
        runner.runFrame(0.02f);
    }
    float stoneAngle() const { return stone->transform().localEulerAngles().z; }
};

TEST_F(CrankFixture, SlidingStopsAtItsLimitsWithinOneStep) {
    make(GearRotat::gearMethods::_move);
    // The handle's offset from the crank, scaled: (2 - 2.4) * -2.5 = 1 across and (1 - 1.2) * -2.5
    // = 0.5 up.
    EXPECT_NEAR(crank->animationVector.x, (2 - 2.4f) * -2.5f, 1e-5f);
    EXPECT_NEAR(crank->animationVector.y, (1 - 1.2f) * -2.5f, 1e-5f);
    const float in = 1.0f * 0.02f; // full vertical input over one frame
    // 200 calls of 0.02 ask for 4 units of travel, far beyond the 1.5 allowed. The stone may pass
    // the limit by the step that reaches it, so it ends between 4.5 and 4.52.
    for (int i = 0; i < 200; ++i) crank->RotatGeatFunction(in);
    const float y = stone->transform().position().y;
    EXPECT_GE(y, 3 + 1.5f);
    EXPECT_LE(y, 3 + 1.5f + in + 1e-5f);
    EXPECT_EQ(crank->Moves, 1);
    EXPECT_FLOAT_EQ(stone->transform().position().x, 6);
    // The wheel follows the crank's running total times 5 times its own WeelSpeed of -2. The
    // product is wrapped into 0 to 360, because that is how the transform reports it.
    EXPECT_NEAR(wheel->transform().eulerAngles().z,
                engine::Mathf::Repeat(crank->infoGear.WheelsRotate * 5 * -2, 360), 1e-2f);

    crank->RotatGeatFunction(0);
    EXPECT_EQ(crank->Moves, 0);
    EXPECT_FALSE(crank->gearLoopOn());

    // 8 units of downward input against 1.5 of travel. The lower limit is the starting height,
    // again passed by at most one step.
    for (int i = 0; i < 400; ++i) crank->RotatGeatFunction(-in);
    EXPECT_LE(stone->transform().position().y, 3.0f);
    EXPECT_GE(stone->transform().position().y, 3.0f - in - 1e-5f);

    // The stone is at the bottom with its whole travel free above it, so standing still under
    // upward input can be put down to the flag. The second flag is then tried with this one
    // lowered.
    crank->BlockUp = true;
    const float blocked = stone->transform().position().y;
    for (int i = 0; i < 20; ++i) crank->RotatGeatFunction(in);
    EXPECT_FLOAT_EQ(stone->transform().position().y, blocked);

    crank->BlockUp = false;
    crank->blockToDo = true;
    for (int i = 0; i < 20; ++i) crank->RotatGeatFunction(in);
    EXPECT_FLOAT_EQ(stone->transform().position().y, blocked);
}

TEST_F(CrankFixture, RotatingStaysBetweenItsAnglesAndResetPutsItBack) {
    make(GearRotat::gearMethods::_rotat);
    crank->Speed = 50; // one degree per call
    const float in = 0.02f;
    for (int i = 0; i < 5; ++i) crank->RotatGeatFunction(in);
    EXPECT_TRUE(crank->gearLoopOn()) << "the click loop runs while the wheel turns";
    // Positive input lowers the angle. The turn ends on the first angle below 45, so one-degree
    // steps from 90 stop near 44, and the calls left over change nothing.
    for (int i = 0; i < 200; ++i) crank->RotatGeatFunction(in);
    EXPECT_LT(stoneAngle(), 45.0f);
    EXPECT_GE(stoneAngle(), 45.0f - 1.0f - 1e-3f);
    EXPECT_FALSE(crank->gearLoopOn()) << "and stops at the limit";
    for (int i = 0; i < 200; ++i) crank->RotatGeatFunction(-in);
    EXPECT_GT(stoneAngle(), 135.0f);
    EXPECT_LE(stoneAngle(), 136.0f + 1e-3f);

    crank->ResetValue();
    EXPECT_NEAR(stoneAngle(), 90.0f, 1e-3f);
    EXPECT_EQ(crank->infoGear.rotat, 0.0f);
    EXPECT_EQ(crank->infoGear.WheelsRotate, 0.0f);
    // Compared as a signed difference, since a wheel back at rest may read as just under 360
    // instead of 0.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(wheel->transform().eulerAngles().z, 0), 0, 1e-3f);
}

TEST_F(CrankFixture, TheDropFallsFasterAndFasterToTheFarAngleOnItsOwn) {
    make(GearRotat::gearMethods::_rotat);
    crank->Speed = 50;
    auto& d = runner.world().createObject("Driver").addComponent<Shadow_Material>();
    d.RunShadowScript = true;
    // Without the crank in a running driver's slot nothing would step the drop. The five idle
    // frames show that the driver alone does not start it.
    d.SetSlot(Shadow_Material::Slot::GearRotat, crank);
    runner.runFrames(5, 0.02f);
    EXPECT_NEAR(stoneAngle(), 90, 1e-3f) << "nothing moves without the drop";
    crank->SwitchRotatAcsses();
    float last = stoneAngle();
    std::vector<float> deltas;
    // The count bounds the loop, so a drop that never ends fails the test instead of hanging it.
    while (!crank->dingle && deltas.size() < 2000) {
        runner.runFrame(0.02f);
        deltas.push_back(stoneAngle() - last);
        last = stoneAngle();
    }
    // The step that finds the object at the far angle ends the drop without moving it.
    ASSERT_GT(deltas.size(), 10u);
    EXPECT_EQ(deltas.back(), 0.0f);
    // Leaves out the last entry, which is the motionless closing step. The small allowance covers
    // rounding in angles read back from the transform.
    for (size_t i = 1; i + 1 < deltas.size(); ++i) EXPECT_GE(deltas[i], deltas[i - 1] - 1e-4f) << i;
    EXPECT_TRUE(crank->dingle);
    EXPECT_GE(stoneAngle(), 135);
    EXPECT_FALSE(crank->SwitchRotat);
    const float rest = stoneAngle();
    runner.runFrames(10, 0.02f);
    EXPECT_EQ(stoneAngle(), rest);
    crank->ResetValue();
    EXPECT_FALSE(crank->dingle);
    EXPECT_NEAR(stoneAngle(), 90, 1e-3f);
}

TEST(LegSwitchTest, TiltsWhileTheBoyStandsOnItAndEasesBack) {
    engine::SceneRunner runner;
    auto& w = runner.world();
    auto& pedal = w.createObject("Pedal");
    pedal.transform().setEulerAngles({0, 0, 10});
    auto& leg = pedal.addComponent<Kestrune_456::LegSwitch>();
    leg.curentRotation = 30;
    leg.speed = 5;
    auto& boy = w.createObject("Boy");
    boy.setTag("Player");
    // Runs before the boy steps on, so the pedal has taken its 10 degrees as the rest angle it
    // later returns to.
    runner.runFrame(0.02f);
    leg.ZoneEnter(boy);
    runner.runFrames(1, 0.02f);
    // Each frame closes speed * dt = 5 * 0.02 = 0.1 of the gap that remains. From 10 toward 30 the
    // first frame gives 10 + 20 * 0.1 = 12.
    EXPECT_NEAR(leg.rotater, 10 + 20 * 0.1f, 1e-4f);
    // The gap shrinks by a tenth each frame, so after 121 frames less than a thousandth of a
    // degree of the original 20 is left, well inside the tolerance.
    runner.runFrames(120, 0.02f);
    EXPECT_NEAR(pedal.transform().eulerAngles().z, 30, 0.01f);
    leg.ZoneExit(boy);
    runner.runFrames(120, 0.02f);
    EXPECT_NEAR(pedal.transform().eulerAngles().z, 10, 0.01f);
}

// ---- sounds ---------------------------------------------------------------------------------

using kestrune::test::HubRig;
using Kind = HubRig::Kind;

// Stands in for the boy at the crank: turns it each frame by his vertical input, then lets go once.
struct CrankHand : engine::Component {
    GearRotat* crank = nullptr;
    float input = 0; // vertical input; 0 lets go
    // Remembers that the last frame turned the crank, so letting go sends a single zero call
    // instead of one in each idle frame.
    bool turning = false;
    void onFrame() override {
        if (input != 0) {
            crank->RotatGeatFunction(input * time().deltaTime());
            turning = true;
        } else if (turning) {
            crank->RotatGeatFunction(0);
            turning = false;
        }
    }
};

// A crank under a level root that leads to the sound hub, stepped by a running driver, with its
// landing dust beside it; frames of 0.02 s, one driver step each. Sounds made in a driver step carry
// the fixed-step clock, which runs up to one step behind the frame clock.
struct CrankSounds : ::testing::Test {
    static constexpr float kStep = 0.02f;
    HubRig rig;
    // Bound from the rig, so the rig has to be declared above it.
    Kestrune_456::Camera_Zoom& hub = *rig.hub;
    GearRotat* crank = nullptr;
    CrankHand* hand = nullptr;
    engine::Object* stone = nullptr;
    engine::ParticleSystem* dust = nullptr;

    void make(GearRotat::gearMethods mode) {
        auto& w = rig.runner.world();
        // The fixed step is set equal to the frame time, which gives the driver one step per
        // frame. With another value the sound times below would drift away from the frame count.
        w.time().setFixedDeltaTime(kStep);
        auto& level = w.createObject("Level");
        // The crank reaches the sound hub through this component on the level root, so the crank
        // has to be created beneath it.
        level.addComponent<Kestrune_456::AccessGetScript>().Camera_ = rig.hub;
        auto& driver = w.createObject("Driver", &level.transform()).addComponent<Shadow_Material>();
        driver.RunShadowScript = true;
        auto& c = w.createObject("Crank", &level.transform());
        stone = &w.createObject("Stone", &level.transform());
        stone->transform().setPosition({6, 3, 0});
        stone->transform().setLocalEulerAngles({0, 0, 90});
        dust = &w.createObject("Dust", &c.transform()).addComponent<engine::ParticleSystem>();
        dust->emission.rateOverTime = 50;
        // Stopped and emptied here, so dust seen emitting later must have been started by the
        // crash.
        dust->stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
        c.addComponent<Kestrune_456::ParticlesEffacts>().Dust = {engine::Ref<engine::ParticleSystem>(dust)};
        crank = &c.addComponent<GearRotat>();
        crank->GearFunction = mode;
        crank->ForRotat.FunctionObject = &stone->transform();
        crank->ForRotat.distanceForMove = 1.5f;
        crank->ForRotat.angleLss = 45;
        crank->ForRotat.angleGreat = 135;
        hand = &c.addComponent<CrankHand>();
        hand->crank = crank;
        driver.SetSlot(Shadow_Material::Slot::GearRotat, crank);
        steps(1);
        // Drops whatever the startup frame recorded, so the tests count sounds from zero.
        rig.record->clear();
    }
    void steps(int n) { rig.runner.runFrames(n, kStep); }
    double now() { return rig.now(); }
};

TEST_F(CrankSounds, TurningTheWheelRaisesTheClickLoopUntilItStopsAtItsLimitOrIsLetGo) {
    make(GearRotat::gearMethods::_rotat);
    crank->Speed = 50; // one degree per frame at full input
    hand->input = 1;
    steps(1);
    EXPECT_FALSE(hub.GearLoop) << "the wheel has not turned since the last call yet";
    steps(1);
    const double on = now();
    EXPECT_TRUE(hub.GearLoop);
    EXPECT_EQ(hub.GearClickEffect, 5.0f);
    EXPECT_EQ(rig.times(Kind::Play, 283), std::vector<double>{on});
    // From 90 down to its 45 degree limit, then it turns no more and the loop falls.
    while (hub.GearLoop && now() < on + 5) steps(1);
    EXPECT_NEAR(stone->transform().localEulerAngles().z, 45 - 1, 1e-3f);
    EXPECT_EQ(rig.stops(282), 1);
    EXPECT_EQ(rig.stops(283), 1);
    steps(20);
    EXPECT_FALSE(hub.GearLoop);

    // Turned back and let go: the loop follows the hand.
    hand->input = -1;
    steps(5);
    EXPECT_TRUE(hub.GearLoop);
    hand->input = 0;
    steps(1);
    EXPECT_FALSE(hub.GearLoop);
    // One start for each spell of turning: the first ran into the limit, the second was let go.
    EXPECT_EQ(rig.plays(283), 2);
}

TEST_F(CrankSounds, APulledStoneGrindsWhileItMovesAndStopsWithAThud) {
    make(GearRotat::gearMethods::_move);
    crank->PullStoneSound = true;
    hand->input = 0.5f; // 1.5 units at 0.01 a frame: 3 s of pulling
    steps(1);
    const double start = now();
    // A driver step sees the frame's turn one step later.
    steps(1);
    EXPECT_TRUE(hub.GearLoop);
    EXPECT_TRUE(crank->pullSoundOn());
    // From height 3 to 4.5 at 0.5 * 0.02 = 0.01 a frame is 150 frames, or 3 s, which stays below
    // the 3.5 s at which the second grinding sound would take over.
    while (stone->transform().position().y < 4.5f) {
        steps(1);
        ASSERT_LT(now(), start + 10);
    }
    // Stopped at the top while still held: the next steps find no movement.
    steps(3);
    EXPECT_FALSE(hub.GearLoop);
    EXPECT_FALSE(crank->pullSoundOn());
    const std::vector<double> grind = rig.times(Kind::Play, 91);
    ASSERT_EQ(grind.size(), 1u) << "under 3.5 s: the pair never takes its turn";
    EXPECT_NEAR(grind[0], start + kStep, kStep);
    // Sound 95 is the closing thud. It is stopped in the same step that starts the grind, and
    // played once when the stone halts.
    EXPECT_EQ(rig.times(Kind::Stop, 95).front(), grind[0]);
    EXPECT_EQ(rig.plays(90), 0);
    EXPECT_EQ(rig.stops(90), 1);
    EXPECT_EQ(rig.stops(91), 1);
    EXPECT_EQ(rig.plays(95), 1);
    EXPECT_GT(rig.times(Kind::Play, 95)[0], start + 2.9);

    // A long slow pull takes turns 90, 91 every 3.5 s.
    rig.record->clear();
    // At 0.1 * 0.02 = 0.002 units a frame, the 8 s below move the stone 0.8 units. That is short
    // of its 1.5 units of travel, so the pull is still going when the turns are checked.
    hand->input = -0.1f;
    steps(1);
    // The driver notices the movement one step after the frame that made it, so the expected times
    // start from there.
    const double back = now() + kStep;
    steps(int(8.0 / kStep));
    ASSERT_TRUE(hub.GearLoop);
    EXPECT_NEAR(rig.times(Kind::Play, 91).front(), back, kStep);
    ASSERT_EQ(rig.plays(90), 1);
    EXPECT_NEAR(rig.times(Kind::Play, 90)[0], back + 3.5, 2 * kStep);
    ASSERT_EQ(rig.plays(91), 2);
    // The allowance grows by a step with each turn, since every change of sound can fall a step
    // late and the next one is timed after it.
    EXPECT_NEAR(rig.times(Kind::Play, 91)[1], back + 7.0, 3 * kStep);

    // A death mid-pull: the reset lowers what the crank raised.
    crank->ResetValue();
    steps(1);
    EXPECT_FALSE(hub.GearLoop);
    EXPECT_GE(rig.stops(91), 1);
}

TEST_F(CrankSounds, TheDropSoundsFromItsStartToItsCrashAndRaisesItsDust) {
    make(GearRotat::gearMethods::_rotat);
    crank->Speed = 50;
    crank->PullStoneSound = true;
    steps(5);
    EXPECT_EQ(rig.record->calls().size(), 0u);
    crank->SwitchRotatAcsses();
    steps(1);
    const double start = now();
    ASSERT_EQ(rig.plays(206), 1);
    ASSERT_EQ(rig.plays(186), 1);
    EXPECT_NEAR(rig.times(Kind::Play, 206)[0], start, kStep);
    // Both drop sounds must begin in the same step, so their recorded times are compared exactly.
    EXPECT_EQ(rig.times(Kind::Play, 186), rig.times(Kind::Play, 206));
    while (!crank->dingle) {
        steps(1);
        ASSERT_LT(now(), start + 30);
        EXPECT_FALSE(hub.GearLoop) << "the drop mutes the crank's own sounds";
    }
    const double crash = now();
    EXPECT_TRUE(dust->isEmitting());
    EXPECT_GT(hub.clock, 0.9f) << "shaken with 1";
    steps(20);
    ASSERT_EQ(rig.stops(206), 1);
    EXPECT_NEAR(rig.times(Kind::Stop, 206)[0], crash, kStep);
    EXPECT_EQ(rig.times(Kind::Play, 181), rig.times(Kind::Stop, 206));
    ASSERT_EQ(rig.stops(186), 1);
    // Sound 206 ends at the crash, where 181 plays in the same step, and 186 runs on for 0.2 s.
    // That is ten frames, so the 20 steps above are enough to see it end.
    EXPECT_NEAR(rig.times(Kind::Stop, 186)[0], rig.times(Kind::Stop, 206)[0] + 0.2, 2 * kStep);
    // The drop turns the same stone, yet none of the crank's grind, thud or click sounds may start
    // during it.
    EXPECT_EQ(rig.plays(91) + rig.plays(95) + rig.plays(283), 0);

    crank->ResetValue();
    // The reset has to stop the dust and also remove the particles already in the air.
    EXPECT_FALSE(dust->isEmitting());
    EXPECT_EQ(dust->particleCount(), 0);
}

TEST_F(CrankFixture, ACrankWithoutASoundHubTurnsAndDropsSilently) {
    // No level root here: every sound, shake and dust call is skipped.
    make(GearRotat::gearMethods::_rotat);
    crank->Speed = 50;
    crank->PullStoneSound = true;
    auto& d = runner.world().createObject("Driver").addComponent<Shadow_Material>();
    d.RunShadowScript = true;
    d.SetSlot(Shadow_Material::Slot::GearRotat, crank);
    for (int i = 0; i < 5; ++i) crank->RotatGeatFunction(0.02f);
    runner.runFrames(2, 0.02f);
    crank->SwitchRotatAcsses();
    // 300 frames are 6 s, time for the whole drop. Reaching dingle shows that the drop's progress
    // does not depend on any sound being played.
    runner.runFrames(300, 0.02f);
    EXPECT_TRUE(crank->dingle);
}

} // namespace
