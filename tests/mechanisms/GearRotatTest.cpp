#include "mechanisms/GearRotat.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneRunner.h"
#include "frame/Shadow_Material.h"
#include "mechanisms/LegSwitch.h"

namespace {

using namespace kestrune;
using Kestrune_456::GearRotat;
using Kestrune_456::Shadow_Material;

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
        runner.runFrame(0.02f);
    }
    float stoneAngle() const { return stone->transform().localEulerAngles().z; }
};

TEST_F(CrankFixture, SlidingStopsAtItsLimitsWithinOneStep) {
    make(GearRotat::gearMethods::_move);
    EXPECT_NEAR(crank->animationVector.x, (2 - 2.4f) * -2.5f, 1e-5f);
    EXPECT_NEAR(crank->animationVector.y, (1 - 1.2f) * -2.5f, 1e-5f);
    const float in = 1.0f * 0.02f; // full vertical input over one frame
    for (int i = 0; i < 200; ++i) crank->RotatGeatFunction(in);
    const float y = stone->transform().position().y;
    EXPECT_GE(y, 3 + 1.5f);
    EXPECT_LE(y, 3 + 1.5f + in + 1e-5f);
    EXPECT_EQ(crank->Moves, 1);
    EXPECT_FLOAT_EQ(stone->transform().position().x, 6);
    EXPECT_NEAR(wheel->transform().eulerAngles().z,
                engine::Mathf::Repeat(crank->infoGear.WheelsRotate * 5 * -2, 360), 1e-2f);

    crank->RotatGeatFunction(0);
    EXPECT_EQ(crank->Moves, 0);
    EXPECT_FALSE(crank->gearLoopOn());

    for (int i = 0; i < 400; ++i) crank->RotatGeatFunction(-in);
    EXPECT_LE(stone->transform().position().y, 3.0f);
    EXPECT_GE(stone->transform().position().y, 3.0f - in - 1e-5f);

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
    EXPECT_NEAR(engine::Mathf::DeltaAngle(wheel->transform().eulerAngles().z, 0), 0, 1e-3f);
}

TEST_F(CrankFixture, TheDropFallsFasterAndFasterToTheFarAngleOnItsOwn) {
    make(GearRotat::gearMethods::_rotat);
    crank->Speed = 50;
    auto& d = runner.world().createObject("Driver").addComponent<Shadow_Material>();
    d.RunShadowScript = true;
    d.SetSlot(Shadow_Material::Slot::GearRotat, crank);
    runner.runFrames(5, 0.02f);
    EXPECT_NEAR(stoneAngle(), 90, 1e-3f) << "nothing moves without the drop";
    crank->SwitchRotatAcsses();
    float last = stoneAngle();
    std::vector<float> deltas;
    while (!crank->dingle && deltas.size() < 2000) {
        runner.runFrame(0.02f);
        deltas.push_back(stoneAngle() - last);
        last = stoneAngle();
    }
    // The step that finds the object at the far angle ends the drop without moving it.
    ASSERT_GT(deltas.size(), 10u);
    EXPECT_EQ(deltas.back(), 0.0f);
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
    runner.runFrame(0.02f);
    leg.ZoneEnter(boy);
    runner.runFrames(1, 0.02f);
    EXPECT_NEAR(leg.rotater, 10 + 20 * 0.1f, 1e-4f);
    runner.runFrames(120, 0.02f);
    EXPECT_NEAR(pedal.transform().eulerAngles().z, 30, 0.01f);
    leg.ZoneExit(boy);
    runner.runFrames(120, 0.02f);
    EXPECT_NEAR(pedal.transform().eulerAngles().z, 10, 0.01f);
}

} // namespace
