/*
 * Runs small mechanism components in a SceneRunner and checks their numbers frame by frame. A test
 * builds its objects, sets fields directly, then alternates moves or flag changes with runFrame
 * calls whose step it picks, so an expected value can be worked out by hand. Distances and poses
 * are measured from where an object stands when the first frame runs, which is why objects are
 * placed before it and moved after it. Angles that may come back on either side of the wrap are
 * mostly compared through DeltaAngle.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRunner.h"
#include "frame/Shadow_Material.h"
#include "mechanisms/ObjectMovements.h"
#include "mechanisms/Rotat_.h"
#include "mechanisms/RotatingWheels.h"
#include "mechanisms/RotetGearWeels.h"
#include "mechanisms/SetPositionRotation.h"
#include "mechanisms/ShadowObjectHidder.h"
#include "mechanisms/WheelSpeed.h"

namespace {

using namespace kestrune;

// ObjectRotation eases toward max until within 2 of it, then turns toward min for good.
TEST(ObjectMovementsTest, EasesTowardItsPeakThenTurnsBackForGood) {
    engine::SceneRunner runner;
    auto& mover = runner.world().createObject("Walker").addComponent<Kestrune_456::ObjectMovements>();
    // The probe holds the running value and the changer flag and feeds both back in on the next
    // frame. peak follows value until changer is first seen clear.
    struct Probe : engine::Component {
        Kestrune_456::ObjectMovements* m = nullptr;
        float value = 0;
        bool changer = true;
        bool turned = false;
        float peak = 0;
        void onFrame() override {
            value = m->ObjectRotation(value, 30, 5, 5, 2, changer);
            if (!changer) turned = true;
            if (!turned) peak = value;
        }
    };
    auto& p = runner.world().createObject("Probe").addComponent<Probe>();
    p.m = &mover;
    runner.runFrame(0.1f);
    EXPECT_NEAR(p.value, 30 * 0.5f, 1e-4f) << "value += (max - value) x clamp01(dt x startSpeed)";
    // At dt 0.1 and speed 5 half the gap closes per frame: 15, 22.5, 26.25, 28.125. The fourth is
    // within 2 of 30, and the peak check needs changer still set after that call, so the turn
    // comes on a later one. On the way back 0.8 of the gap to 5 is left per frame, so some 35
    // frames shrink 23 to about 0.01.
    runner.runFrames(40, 0.1f);
    EXPECT_TRUE(p.turned);
    EXPECT_GE(p.peak, 28.0f - 1e-4f);
    EXPECT_LT(p.peak, 30.0f);
    EXPECT_NEAR(p.value, 5.0f, 0.01f);
    // With the changer clear it only ever eases toward min, even from below.
    p.value = 0;
    p.changer = false;
    runner.runFrame(0.1f);
    EXPECT_NEAR(p.value, 5 * 0.2f, 1e-4f);

    // The target lies to the left and the answer is 0 degrees, so the -x side is the one that
    // faces it. With the target straight up the same rule gives 270.
    const auto q = Kestrune_456::ObjectMovements::PointRotation({0, 0}, {-1, 0});
    EXPECT_NEAR(engine::Mathf::DeltaAngle(q.eulerAngles().z, 0), 0, 1e-3f) << "+x points away from the target";
    const auto q2 = Kestrune_456::ObjectMovements::PointRotation({0, 0}, {0, 1});
    EXPECT_NEAR(engine::Mathf::DeltaAngle(q2.eulerAngles().z, 270), 0, 1e-3f);
}

TEST(RotatSpinTest, SpinsAtItsSpeedWhileStartedAndKeepsTheAngleIn0To360) {
    engine::SceneRunner runner;
    auto& o = runner.world().createObject("Fan");
    // Speed 100 over 0.1 s is 10 degrees a frame, so from 350 the first started frame lands right
    // on the wrap. The plain comparison with 0 would fail for an angle left at 360.
    o.transform().setLocalEulerAngles({0, 0, 350});
    auto& spin = o.addComponent<Kestrune_456::Rotat_>();
    spin.Speed = 100;
    runner.runFrames(5, 0.1f);
    EXPECT_NEAR(o.transform().localEulerAngles().z, 350, 1e-3f) << "not started";
    spin._start = true;
    runner.runFrame(0.1f);
    EXPECT_NEAR(o.transform().localEulerAngles().z, 0, 1e-2f);
    runner.runFrame(0.1f);
    EXPECT_NEAR(o.transform().localEulerAngles().z, 10, 1e-2f);
    // Clearing the flag stops the turn on the next frame without coasting, and smoothStart has to
    // be back at exactly 0.
    spin._start = false;
    runner.runFrame(0.1f);
    EXPECT_EQ(spin.smoothStart, 0.0f);
    EXPECT_NEAR(o.transform().localEulerAngles().z, 10, 1e-2f);
}

TEST(RotatingWheelsTest, WheelsShowTheDistanceTravelledAndZeroBackAtTheStart) {
    engine::SceneRunner runner;
    auto& w = runner.world();
    auto& mover = w.createObject("Cart");
    mover.transform().setPosition({3, 1, 0});
    auto& front = w.createObject("Front");
    front.addComponent<Kestrune_456::WheelSpeed>().Speed = -2;
    auto& back = w.createObject("Back");
    back.addComponent<Kestrune_456::WheelSpeed>();
    auto& bare = w.createObject("Bare"); // no speed holder: not turned, not a crash
    auto& wheels = mover.addComponent<Kestrune_456::RotatingWheels>();
    wheels.Wheels = {&front, &back, &bare};
    auto& d = w.createObject("Driver").addComponent<Kestrune_456::Shadow_Material>();
    d.RunShadowScript = true;
    d.SetSlot(Kestrune_456::Shadow_Material::Slot::RotatingWheels, &wheels);
    runner.runFrame(0.02f);
    mover.transform().setPosition({3.5f, 1, 0});
    runner.runFrame(0.02f);
    // Half a unit from the start gives 30 degrees, that is 60 per unit. A wheel multiplies this by
    // its own Speed: -2 turns Front to -60, while the untouched default leaves Back at 30.
    EXPECT_NEAR(wheels.rotation, 30.0f, 1e-3f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(back.transform().eulerAngles().z, 30), 0, 1e-3f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(front.transform().eulerAngles().z, -60), 0, 1e-3f);
    mover.transform().setPosition({2.5f, 1, 0}); // the other way: the same angle, no direction
    runner.runFrame(0.02f);
    EXPECT_NEAR(wheels.rotation, 30.0f, 1e-3f);
    mover.transform().setPosition({3, 1, 0});
    runner.runFrame(0.02f);
    // The angle follows from the present distance to the start and is not summed up over the trip,
    // so coming home gives 0 again.
    EXPECT_NEAR(wheels.rotation, 0.0f, 1e-5f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(front.transform().eulerAngles().z, 0), 0, 1e-3f);
    EXPECT_EQ(bare.transform().eulerAngles().z, 0.0f);
}

TEST(RotetGearWeelsTest, TurnsOnlyForTheLift) {
    engine::SceneRunner runner;
    auto& w = runner.world();
    auto& lift = w.createObject("Lift");
    auto& wheel = w.createObject("Wheel").addComponent<Kestrune_456::RotatGearWeelsSpeed>();
    wheel.WeelSpeed = 0.5f;
    auto& turner = lift.addComponent<Kestrune_456::RotetGearWeels>();
    turner.Weels = {&wheel};
    runner.runFrame(0.02f);
    lift.transform().setPosition({0, 2, 0});
    runner.runFrame(0.02f);
    EXPECT_EQ(wheel.transform().eulerAngles().z, 0.0f) << "not while ForLift is clear";
    // The lift does not move in this frame, yet the wheel jumps to 2 x 90 x 0.5 = 90 degrees. The
    // angle comes from the whole distance to the start, including what was covered while ForLift
    // was clear.
    turner.ForLift = true;
    runner.runFrame(0.02f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(wheel.transform().eulerAngles().z, 2 * 90 * 0.5f), 0, 1e-3f);
}

TEST(SetPositionRotationTest, WritesTheStartPoseBackWithZeroDepth) {
    engine::SceneRunner runner;
    auto& o = runner.world().createObject("Crate");
    o.transform().setPosition({1, 2, 3});
    o.transform().setEulerAngles({0, 0, 40});
    auto& keeper = o.addComponent<Kestrune_456::SetPositionRotation>();
    runner.runFrame(0.02f);
    // The pose to return to was taken no later than the first frame, so this move does not replace
    // it. ResetTransform acts at once, with no frame in between, and the depth of 3 comes back as
    // 0.
    o.transform().setPosition({7, 7, 7});
    o.transform().setEulerAngles({0, 0, 100});
    keeper.ResetTransform();
    EXPECT_EQ(o.transform().position(), engine::Vector3(1, 2, 0));
    EXPECT_NEAR(engine::Mathf::DeltaAngle(o.transform().eulerAngles().z, 40), 0, 1e-3f);
}

TEST(ShadowObjectHidderTest, FadesOutForTheBoysSensorAndBackUnlessHeldOrBlocked) {
    engine::SceneRunner runner;
    auto& w = runner.world();
    auto& zone = w.createObject("Shade");
    auto& spriteObj = w.createObject("Shadow");
    auto& sprite = spriteObj.addComponent<engine::SpriteRenderer>();
    // The alpha of 0.9 does not survive the first frame, which puts the resting value 1 in its
    // place. The other channels have to stay as they are here.
    sprite.color = engine::Color(0.2f, 0.3f, 0.4f, 0.9f);
    auto& handle = spriteObj.addComponent<Kestrune_456::ShadowObjectHidderAcsses>();
    auto& hider = zone.addComponent<Kestrune_456::ShadowObjectHidder>();
    hider.AcssesShadows = {&handle};
    auto& sensor = w.createObject("Sensor");
    sensor.setTag("PalyerTrigger");
    runner.runFrame(0.1f);
    EXPECT_FLOAT_EQ(sprite.color.a, 1.0f);
    EXPECT_FLOAT_EQ(sprite.color.r, 0.2f) << "keeps the sprite's own colour";

    hider.ZoneEnter(sensor);
    runner.runFrame(0.1f);
    EXPECT_NEAR(hider.RenderValue, 0.8f, 1e-5f);
    EXPECT_NEAR(sprite.color.a, 0.8f, 1e-5f);
    // RenderValue falls by 0.2 in 0.1 s, so a full fade takes five frames and ten leave room to
    // spare. The exact comparisons with 0 and 1 need the value to stop at its ends and not run
    // past them.
    runner.runFrames(10, 0.1f);
    EXPECT_EQ(hider.RenderValue, 0.0f);

    // The sensor is still inside, so without Block the shadow would stay faded. Hold is then set
    // with Block left on, to show which of the two wins.
    hider.Block = true; // forced back in
    runner.runFrames(10, 0.1f);
    EXPECT_EQ(hider.RenderValue, 1.0f);
    hider.Hold = true; // held out beats the block
    runner.runFrames(10, 0.1f);
    EXPECT_EQ(hider.RenderValue, 0.0f);
    hider.Hold = hider.Block = false;
    hider.ZoneExit(sensor);
    runner.runFrames(10, 0.1f);
    EXPECT_EQ(hider.RenderValue, 1.0f);

    hider.AccesByScrit = true; // driven by code only: the zone is ignored
    // No frame runs before these checks, so trigger has to be right as soon as the calls return.
    hider.ZoneEnter(sensor);
    EXPECT_FALSE(hider.trigger);
    hider.ShadowHidder(true);
    EXPECT_TRUE(hider.trigger);
}

} // namespace
