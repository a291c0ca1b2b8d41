#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "engine/ui/RectTransform.h"
#include "player/Play_Boy.h"
#include "player/VariableJoystick.h"
#include "support/SceneBuilder.h"

using namespace kestrune::engine;
using Kestrune_456::AxisOptions;
using Kestrune_456::Play_Boy;
using Kestrune_456::VariableJoystick;

namespace {

// A canvas with one pad: the pad's own rectangle takes the pointer, its background (the scripted
// pad's target) and handle sit inside. The pad's type and axes are filled in per test.
std::string padScene(int type, int axes) {
    using kestrune::test::SceneBuilder;
    SceneBuilder s;
    s.object(1, "Canvas").component("Canvas");
    s.object(2, "Pad")
        .parent(1)
        .component("RectTransform", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"anchoredPosition", {200, 150}},
                                     {"sizeDelta", {400, 300}}})
        .component("Image", {{"color", {1, 1, 1, 0}}})
        .component("VariableJoystick", {{"joystickType", type},
                                        {"axisOptions", axes},
                                        {"handleRange", 1},
                                        {"background", SceneBuilder::ref(3, "RectTransform")},
                                        {"handle", SceneBuilder::ref(4, "RectTransform")}});
    s.object(3, "Background")
        .parent(2)
        .component("RectTransform", {{"anchoredPosition", {0, 0}}, {"sizeDelta", {120, 120}}})
        .component("Image")
        .component("PadTarget", {{"pad", 0}});
    s.object(4, "Handle").parent(3).component("RectTransform", {{"sizeDelta", {40, 40}}}).component("Image");
    return s.text();
}

struct PadRun {
    SceneRunner runner;
    VariableJoystick* pad = nullptr;
    Object* background = nullptr;

    PadRun(int type, int axes, const char* script) {
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "pad.txt", error)) << error;
        EXPECT_TRUE(runner.loadSceneText(padScene(type, axes), "pad.json", error)) << error;
        pad = runner.world().findFirst<VariableJoystick>();
        background = runner.world().find("Canvas/Pad/Background");
    }
};

} // namespace

TEST(DragPad, ReportsTheRawPixelOffsetWithNoDeadZoneAndNoClamp) {
    // A small offset passes unchanged (no dead zone), a large one far past the pad's rim too (no clamp).
    PadRun r(0, 0, "1 press pad1 3 -2\n3 press pad1 400 -250\n5 release pad1\n");
    ASSERT_NE(r.pad, nullptr);
    r.runner.runFrames(2);
    EXPECT_TRUE(r.pad->DefauldTouch);
    EXPECT_FLOAT_EQ(r.pad->input.x, 3);
    EXPECT_FLOAT_EQ(r.pad->input.y, -2);
    r.runner.runFrames(2);
    EXPECT_FLOAT_EQ(r.pad->Horizontal(), 400);
    EXPECT_FLOAT_EQ(r.pad->Vertical(), -250);
    // The handle goes where the offset points, scaled by half the background's size.
    const auto* handle = r.runner.world().find("Canvas/Pad/Background/Handle")->getComponent<RectTransform>();
    EXPECT_FLOAT_EQ(handle->anchoredPosition.x, 60 * 400);
    r.runner.runFrames(2);
    EXPECT_FALSE(r.pad->DefauldTouch);
    EXPECT_EQ(r.pad->input, Vector2(0, 0));
    EXPECT_EQ(handle->anchoredPosition, Vector2(0, 0));
}

TEST(DragPad, OneAxisPadsZeroTheOtherAxis) {
    PadRun h(0, 1, "1 press pad1 30 -40\n");
    h.runner.runFrames(2);
    EXPECT_FLOAT_EQ(h.pad->Horizontal(), 30);
    EXPECT_FLOAT_EQ(h.pad->Vertical(), 0);
    PadRun v(0, 2, "1 press pad1 30 -40\n");
    v.runner.runFrames(2);
    EXPECT_FLOAT_EQ(v.pad->Horizontal(), 0);
    EXPECT_FLOAT_EQ(v.pad->Vertical(), -40);
}

TEST(DragPad, SnappingGivesPlusOrMinusOneBySector) {
    PadRun r(0, 0, "");
    VariableJoystick& p = *r.pad;
    struct Case {
        Vector2 input;
        float h, v;
    } cases[] = {
        {{10, 0}, 1, 0},    // straight right: horizontal only
        {{0, 10}, 0, 1},    // straight up: vertical only
        {{-10, -10}, -1, -1}, // diagonal: both
        {{2, 10}, 0, 1},    // within 22.5 degrees of up: no horizontal
        {{0, 0}, 0, 0},     // zero stays zero
    };
    for (const Case& c : cases) {
        p.input = c.input;
        EXPECT_FLOAT_EQ(p.SnapFloat(c.input.x, AxisOptions::Horizontal), c.h) << c.input.x << "," << c.input.y;
        EXPECT_FLOAT_EQ(p.SnapFloat(c.input.y, AxisOptions::Vertical), c.v) << c.input.x << "," << c.input.y;
    }
    p.axisOptions = AxisOptions::Horizontal;
    EXPECT_FLOAT_EQ(p.SnapFloat(0.3f, AxisOptions::Horizontal), 1);
    EXPECT_FLOAT_EQ(p.SnapFloat(-0.3f, AxisOptions::Horizontal), -1);
}

TEST(DragPad, FixedPadsKeepTheirBackgroundFloatingOnesShowItUnderTheFinger) {
    PadRun fixedPad(0, 0, "1 press pad1 10 10\n3 release pad1\n");
    fixedPad.runner.runFrames(1);
    EXPECT_TRUE(fixedPad.background->activeSelf());
    fixedPad.runner.runFrames(4);
    EXPECT_TRUE(fixedPad.background->activeSelf());

    // A floating pad hides its background until pressed. The scripted pad's pointer lands on the
    // pad's own rectangle, so the pointer goes down there and the background appears under it.
    PadRun floating(1, 0, "1 touch 250 100\n");
    floating.runner.runFrames(1);
    EXPECT_FALSE(floating.background->activeSelf());
    floating.runner.runFrames(1);
    EXPECT_TRUE(floating.background->activeSelf());
    EXPECT_TRUE(floating.pad->DefauldTouch);
    const auto* bg = floating.background->getComponent<RectTransform>();
    EXPECT_NEAR(bg->screenCenter().x, 250, 1e-3);
    EXPECT_NEAR(bg->screenCenter().y, 100, 1e-3);
    // Pressed at the background's new centre: no offset.
    EXPECT_NEAR(floating.pad->input.x, 0, 1e-3);
    floating.runner.runFrames(1); // the touch comes up on the next frame
    EXPECT_FALSE(floating.background->activeSelf());
    EXPECT_FALSE(floating.pad->DefauldTouch);
}

TEST(DragPad, TrailingAnchorTable) {
    Play_Boy boy;
    struct Step {
        float v, expect;
    };
    // v is the pad offset in pixels times 0.02. Past 1 the anchor trails the finger and the value
    // latches at 1 until the finger pulls back to within 0.8 of the anchor.
    const Step drag[] = {{0.8f, 0.8f}, {0.2f, 0}, {2.0f, 1}, {1.85f, 1}, {1.75f, 0.75f}, {0, 0}, {-0.5f, -0.5f}};
    float anchor = 0;
    for (const Step& s : drag) EXPECT_NEAR(boy.TouchHorizontalMove(s.v, anchor), s.expect, 1e-5) << "v=" << s.v;
    EXPECT_FLOAT_EQ(anchor, 0);

    // The other three axes: no dead zone and no latch, only the trailing anchor.
    anchor = 0;
    EXPECT_NEAR(Play_Boy::TouchAxisMove(0.2f, anchor), 0.2f, 1e-6);
    EXPECT_NEAR(Play_Boy::TouchAxisMove(2.5f, anchor), 1.0f, 1e-6);
    EXPECT_NEAR(anchor, 1.5f, 1e-6);
    EXPECT_NEAR(Play_Boy::TouchAxisMove(1.0f, anchor), -0.5f, 1e-6);
    EXPECT_NEAR(Play_Boy::TouchAxisMove(0, anchor), 0, 1e-6);
    EXPECT_EQ(anchor, 0);
}
