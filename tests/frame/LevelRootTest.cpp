/*
 * Checks two helpers of a level: AccessGetScript::Of, which finds the holder on the root from a
 * component deeper down, and MyGameTargetFPS, which switches two objects at its creation and eases
 * SunValue back to 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "frame/AccessGetScript.h"
#include "frame/MyGameTargetFPS.h"

namespace {

using namespace kestrune;
using Kestrune_456::AccessGetScript;
using Kestrune_456::MyGameTargetFPS;

TEST(AccessGetScriptTest, AComponentFindsTheHolderOnItsTopMostRoot) {
    engine::SceneRunner runner;
    auto& w = runner.world();
    auto& root = w.createObject("Level");
    auto& holder = root.addComponent<AccessGetScript>();
    auto& mid = w.createObject("Part");
    mid.transform().setParent(&root.transform());
    mid.addComponent<AccessGetScript>(); // not the root: never used
    auto& deep = w.createObject("Lever");
    deep.transform().setParent(&mid.transform());
    auto& c = deep.addComponent<engine::Component>();
    // The search goes by the root, not by the nearest holder: from 'Lever' the one on 'Part' is
    // passed over. 'Loose' is its own root and has none, which gives null.
    EXPECT_EQ(AccessGetScript::Of(c), &holder);
    auto& loose = w.createObject("Loose").addComponent<engine::Component>();
    EXPECT_EQ(AccessGetScript::Of(loose), nullptr);
}

TEST(MyGameTargetFPSTest, TheSunFlashEasesBackAndSnapsToItsRest) {
    engine::SceneRunner runner;
    auto& w = runner.world();
    auto& dust = w.createObject("Dust");
    dust.setActive(false);
    auto& test = w.createObject("Test Light");
    auto& holder = w.createObject("Settings");
    holder.setActive(false); // scene values are in place before its creation call
    auto& settings = holder.addComponent<MyGameTargetFPS>();
    settings.DustObject = &dust;
    settings.testLight = &test;
    holder.setActive(true);
    runner.runFrame(0.02f);
    EXPECT_TRUE(dust.activeSelf());
    EXPECT_FALSE(test.activeSelf());

    settings.SetSunPowerFlash(10);
    const float dt = 0.02f;
    float expected = 10;
    int frames = 0;
    // Each frame moves the value 2 * dt = 0.04 of the way to 0, so 10 becomes 9.6, then 9.216.
    // Easing alone would only approach 0; the snap at 0.01 ends it after about 170 frames, within
    // the limits of 100 and 1000.
    do {
        runner.runFrame(dt);
        expected += (0 - expected) * 2 * dt;
        if (std::fabs(expected) <= 0.01f) expected = 0;
        ASSERT_NEAR(settings.SunValue, expected, 1e-4f) << frames;
        ++frames;
    } while (settings.SunValue != 0.0f && frames < 1000);
    EXPECT_EQ(settings.SunValue, 0.0f);
    EXPECT_GT(frames, 100);
    settings.SunRiceValue(5);
    runner.runFrame(dt);
    EXPECT_EQ(settings.SunValue, 0.0f);
}

} // namespace
