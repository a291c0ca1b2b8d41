// The camera role of the rig: zoom easing, shake from the shake clock, follow switching, the end
// title's stages and the big-dust overlay, through the real loop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/SmoothMoveCamera.h"
#include "support/HubRig.h"
#include "frame/Ui_Manu.h"

namespace {

using Kestrune_456::Camera_Zoom;
using kestrune::engine::Color;
using kestrune::engine::SpriteRenderer;
using kestrune::engine::Transform;
using kestrune::test::HubRig;
constexpr float kDt = HubRig::kDt;

struct CameraRig : ::testing::Test {
    HubRig r;
    Camera_Zoom& hub = *r.hub;
};

TEST_F(CameraRig, ZoomStepsHalfAUnitPerSecondAndTheShownSizeEasesAfterIt) {
    EXPECT_FLOAT_EQ(hub.Zoom, 6);
    hub.CorentZoomerSize = 4;
    float lastShown = 6;
    for (int i = 0; i < 64 * 2; ++i) {
        r.frames(1);
        ASSERT_LE(r.camera->orthographicSize, lastShown + 1e-6f) << "never grows on the way down";
        lastShown = r.camera->orthographicSize;
    }
    EXPECT_NEAR(hub.Zoom, 5, 1e-4);
    EXPECT_GT(hub.SmoothZoomer, hub.Zoom) << "the shown size trails the stepped one";
    EXPECT_FLOAT_EQ(r.camera->orthographicSize, hub.SmoothZoomer);
    r.frames(64 * 20);
    // Ends at or just below the target and stays there.
    EXPECT_LE(hub.Zoom, 4);
    EXPECT_GT(hub.Zoom, 4 - 0.5f * kDt - 1e-5f);
    const float settled = hub.Zoom;
    r.frames(64);
    EXPECT_EQ(hub.Zoom, settled);
    // The eased size closes in more slowly the nearer it gets.
    EXPECT_LT(r.camera->orthographicSize, 4.15f);
    EXPECT_GT(r.camera->orthographicSize, 4);

    // Constant-rate mode: the shown size moves toward the target at ZoomingSpeed per second.
    hub.movTrowuarSpeed = true;
    hub.ZoomingSpeed = 1;
    hub.SmoothZoomer = 4;
    hub.CorentZoomerSize = 8;
    r.frames(64);
    EXPECT_NEAR(hub.SmoothZoomer, 5, 1e-4);
    EXPECT_NEAR(r.camera->orthographicSize, 5, 1e-4);
}

TEST_F(CameraRig, AShakeLastsItsClockRollsOneWayThenTheNextRollsTheOther) {
    hub.flip = 1;
    hub.clock = 1;
    int shaking = 0;
    float roll = 0;
    for (int i = 0; i < 100; ++i) {
        r.frames(1);
        if (hub.flipFrame) ++shaking;
        if (i == 10) {
            roll = r.camera->roll;
            EXPECT_NEAR(r.camera->amplitudeGain, hub.clock + kDt, 1e-5);
        }
    }
    EXPECT_NEAR(shaking, 64, 1) << "about one second";
    EXPECT_GT(roll, 0);
    EXPECT_EQ(hub.flip, -1);
    // Gains and roll keep their last values once the shake is over.
    EXPECT_NEAR(r.camera->amplitudeGain, kDt, 1e-5);
    EXPECT_EQ(r.camera->frequencyGain, r.camera->amplitudeGain);

    hub.ShakeCamera(0.5f);
    r.frames(10);
    EXPECT_LT(r.camera->roll, 0);
    EXPECT_NEAR(r.camera->roll, -(0.5f - 10 * kDt), 1e-5);

    // While the size is settled, a shake punches the zoom in by half the eased clock.
    r.frames(64);
    hub.clock = 2;
    r.frames(8);
    EXPECT_LT(r.camera->orthographicSize, 6);
    EXPECT_NEAR(r.camera->orthographicSize, hub.SmoothZoomer - 0.5f * hub.shackAndZoom, 1e-5);
    EXPECT_GT(hub.shackAndZoom, 0.5f);
}

TEST_F(CameraRig, DebugKeyVShakesForASecond) {
    std::string error;
    ASSERT_TRUE(r.runner.setInputScript("5 tap v\n", "shake.txt", error)) << error;
    int frame = 0;
    while (!hub.flipFrame && frame < 20) {
        r.frames(1);
        ++frame;
    }
    ASSERT_TRUE(hub.flipFrame);
    EXPECT_GE(frame, 3) << "not before the key";
    EXPECT_NEAR(hub.clock, 1 - kDt, 1e-5);
    r.frames(62);
    EXPECT_TRUE(hub.flipFrame);
    r.frames(3);
    EXPECT_FALSE(hub.flipFrame) << "holding nothing, one tap gives one second";
}

TEST(CameraRigOnPhones, TheShakeKeyIsADesktopKeyOnly) {
    kestrune::engine::SceneRunner runner;
    runner.world().service<kestrune::engine::Application>()->setPlatformKindOverride(
        kestrune::engine::PlatformKind::Mobile);
    std::string error;
    ASSERT_TRUE(runner.setInputScript("2 tap v\n", "shake.txt", error)) << error;
    auto& rig = runner.world().createObject("Rig").addComponent<Camera_Zoom>();
    runner.runFrames(10, kDt);
    EXPECT_EQ(rig.clock, 0);
    EXPECT_FALSE(rig.flipFrame);
}

TEST_F(CameraRig, FollowRequestsSwitchTheCameraTargetAndASceneTargetStandsUntilThen) {
    auto& w = r.runner.world();
    Transform& boy = w.createObject("Boy").transform();
    Transform& point = w.createObject("Enemy Point").transform();
    Transform& scene = w.createObject("Scene Target").transform();
    // A fresh rig whose camera the scene pointed somewhere.
    auto& o = w.createObject("Second Rig");
    auto& cam = o.addComponent<kestrune::engine::Camera>();
    cam.follow = &scene;
    auto& rig = o.addComponent<Camera_Zoom>();
    rig.follower = &boy;
    r.frames(3);
    EXPECT_EQ(cam.follow.get(), &scene);

    rig.EnemyAnglePoint = &point;
    rig.followEnemyAnglePoint = true;
    r.frames(1);
    EXPECT_EQ(cam.follow.get(), &point);
    EXPECT_FALSE(rig.followEnemyAnglePoint);
    rig.followPlayer = true;
    r.frames(1);
    EXPECT_EQ(cam.follow.get(), &boy);
    // Both at once: the player first, then the other point, which wins.
    rig.followPlayer = rig.followEnemyAnglePoint = true;
    r.frames(1);
    EXPECT_EQ(cam.follow.get(), &point);
    // The respawn's loop reset clears the point and asks for the player.
    rig.ResetAllLoopSounds();
    EXPECT_EQ(rig.EnemyAnglePoint.get(), nullptr);
    r.frames(1);
    EXPECT_EQ(cam.follow.get(), &boy);
}

TEST_F(CameraRig, EndTitleRunsItsStagesInPhysicsStepsAndClearingItHidesEverything) {
    auto& w = r.runner.world();
    auto& text = w.createObject("End Text").addComponent<kestrune::engine::Text>();
    auto& view = w.createObject("Blank View").addComponent<kestrune::engine::Image>();
    auto& menu = w.createObject("Menu").addComponent<Kestrune_456::Ui_Manu>();
    hub.FinalName = &text;
    hub.FinalBlankViwe = &view;
    hub.Ui_Manu_ = &menu;
    hub.ColorB = Color(0, 0, 0, 1);
    hub.ShowFinalName = true;
    r.frames(2);
    EXPECT_TRUE(hub.endTextShown());
    EXPECT_TRUE(menu.UnshowPushButton); // no pausing during the end title
    EXPECT_TRUE(text.enabled());
    EXPECT_FALSE(view.enabled());
    EXPECT_GE(hub.ShowFinalNameFrame, 1);
    r.until(r.now() + 1);
    EXPECT_NEAR(hub.endTextAlpha(), 0.5f, 0.03f);
    EXPECT_EQ(text.color.a, hub.endTextAlpha());
    r.until(r.now() + 1.1);
    EXPECT_EQ(hub.ShowFinalNameFrame, 2);
    EXPECT_FALSE(hub.blankViewEnabled());
    r.until(r.now() + 4.8);
    EXPECT_EQ(hub.ShowFinalNameFrame, 2);
    EXPECT_NEAR(hub.BalankColor, 4.8f, 0.1f);

    // Cleared during the hold: everything hidden, stage 0, and the next request starts over.
    hub.ShowFinalName = false;
    r.frames(2);
    EXPECT_EQ(hub.ShowFinalNameFrame, 0);
    EXPECT_TRUE(menu.UnshowPushButton); // only the respawn's reset gives the pause button back
    EXPECT_FALSE(hub.endTextShown());
    EXPECT_EQ(hub.endTextAlpha(), 0);
    EXPECT_EQ(hub.BalankColor, 0);
    hub.ShowFinalName = true;
    r.frames(2);
    EXPECT_EQ(hub.ShowFinalNameFrame, 1);
    EXPECT_LT(hub.endTextAlpha(), 0.05f);

    // Through to the end: 2 s of text, 5 s of hold, 5 s of blank view, then it takes clicks.
    r.until(r.now() + 7.1);
    EXPECT_EQ(hub.ShowFinalNameFrame, 3);
    EXPECT_TRUE(hub.blankViewEnabled());
    EXPECT_FALSE(hub.blankViewClickable());
    EXPECT_TRUE(view.enabled());
    EXPECT_FALSE(view.raycastTarget);
    r.until(r.now() + 5.1);
    EXPECT_EQ(hub.ShowFinalNameFrame, 5);
    EXPECT_TRUE(hub.blankViewClickable());
    EXPECT_FLOAT_EQ(hub.blankViewAlpha(), 1);
    EXPECT_TRUE(view.raycastTarget);
    EXPECT_EQ(view.color.a, 1);
    EXPECT_EQ(view.color.r, 0);

    // The boy's respawn reset takes it all down again.
    hub.ResetValue();
    EXPECT_FALSE(menu.UnshowPushButton);
    EXPECT_FALSE(hub.ShowFinalName);
    EXPECT_EQ(hub.ShowFinalNameFrame, 0);
    EXPECT_FALSE(hub.blankViewEnabled());
    EXPECT_FALSE(view.enabled());
    EXPECT_FALSE(text.enabled());
}

TEST_F(CameraRig, BigDustOverlayRisesPastFullThenSettlesBackAndChangesColourOnEdges) {
    auto& w = r.runner.world();
    auto& overlay = w.createObject("Overlay", &r.rig->transform()).addComponent<SpriteRenderer>();
    overlay.fullScreen = true;
    overlay.color = Color(1, 1, 1, 0);
    auto& o = w.createObject("Dust Rig");
    auto& rig = o.addComponent<Camera_Zoom>();
    rig.spriteRenderer_Yallow = &overlay;
    r.frames(1);

    rig.BigDust = true;
    r.until(r.now() + 1);
    EXPECT_NEAR(overlay.color.a, 0.6f, 0.02f);
    r.until(r.now() + 0.75);
    EXPECT_FALSE(rig.BigDust) << "clears itself once past full";
    EXPECT_GT(overlay.color.a, 0.95f);
    r.until(r.now() + 2);
    EXPECT_NEAR(overlay.color.a, 1.0f - 0.2f, 0.05f);

    // Held at half while asked to continue; then falls at 0.1 per second.
    rig.DustReset();
    EXPECT_EQ(overlay.color.a, 0);
    rig.continueBigDust = true;
    r.until(r.now() + 2);
    EXPECT_NEAR(overlay.color.a, 0.5f, 0.02f);
    rig.continueBigDust = false;
    r.until(r.now() + 1);
    EXPECT_NEAR(overlay.color.a, 0.4f, 0.02f);

    // Colour edges: brown with alpha 0 on the rise, white with alpha 0 on the fall.
    rig.ChangeBigDustColor = true;
    r.frames(2);
    EXPECT_NEAR(overlay.color.r, 0.53f, 1e-5);
    EXPECT_NEAR(overlay.color.g, 0.43f, 1e-5);
    EXPECT_LT(overlay.color.a, 0.01f);
    rig.ChangeBigDustColor = false;
    rig.BigDust = true;
    r.frames(2);
    EXPECT_EQ(overlay.color.r, 1);
    EXPECT_GT(overlay.color.a, 0);
    EXPECT_LT(overlay.color.a, 0.05f);
}

TEST_F(CameraRig, RespawnResetPutsTheZoomBackAndAsksForThePlayer) {
    hub.CorentZoomerSize = 11;
    hub.Slide = hub.Gear = true;
    r.frames(64 * 3);
    ASSERT_GT(hub.Zoom, 7);
    hub.ResetValue();
    EXPECT_FALSE(hub.Slide || hub.Gear || hub.gearFrame);
    EXPECT_TRUE(hub.followPlayer);
    EXPECT_EQ(hub.Zoom, 6);
    EXPECT_EQ(hub.SmoothZoomer, 6);
    EXPECT_EQ(hub.CorentZoomerSize, 6);
    EXPECT_EQ(r.camera->orthographicSize, 6);
    r.frames(1);
    EXPECT_FALSE(hub.followPlayer);
}

TEST(SmoothMoveCameraTest, JumpsToTheStartOnceThenTravelsAtFiveUnitsPerSecond) {
    HubRig r;
    auto& point = r.runner.world().createObject("Cut Point").addComponent<Kestrune_456::SmoothMoveCamera>();
    point.StartPosition = {2, 0, 0};
    point.EndPosition = {12, 0, 0};
    r.frames(2);
    EXPECT_EQ(point.transform().position().x, 0);
    point.MoveCamera = true;
    r.frames(1);
    EXPECT_NEAR(point.transform().position().x, 2 + 5 * kDt, 1e-5);
    r.frames(63);
    EXPECT_NEAR(point.transform().position().x, 7, 1e-4);
    r.frames(64 * 2);
    EXPECT_EQ(point.transform().position().x, 12);
    // A new move starts from the start again.
    point.MoveCamera = false;
    r.frames(1);
    EXPECT_FALSE(point.moveFrame);
    point.MoveCamera = true;
    r.frames(1);
    EXPECT_NEAR(point.transform().position().x, 2 + 5 * kDt, 1e-5);
}

} // namespace
