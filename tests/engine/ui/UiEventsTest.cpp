/*
 * Checks how pointer input reaches UI components and how button and scroll bar data are verified
 * on loading. Input comes either from a script given to the runner, which presses pads by offset
 * from their centre, or from the fixture's feed, which gives pointers in screen pixels. Either way
 * it takes effect when a frame is run, and the tests then read what PointerProbe, UiProbe or the
 * widget recorded. The last two tests need no frames: they load built scenes and compare the error
 * text.
 */
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/PadTarget.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiFixture.h"
#include "support/SceneBuilder.h"

using namespace kestrune::engine;
using kestrune::test::PointerProbe;
using kestrune::test::UiFixture;

// What a button calls in these tests.
struct UiProbe : Component {
    std::vector<int> hits;
    // Takes an int, which is what the load tests at the end rely on: a call to Hit without an
    // argument, or with 2.5, is refused.
    void Hit(int n) { hits.push_back(n); }
};
// The built scenes name this component by its type, and buttons find Hit by the name given here.
KESTRUNE_REGISTER_COMPONENT(UiProbe, t) { t.method("Hit", &UiProbe::Hit); }

namespace {

using UiEvents = UiFixture;

TEST_F(UiEvents, AScriptedPadDragGivesDownDragUpWithRawPixelOffsets) {
    std::string error;
    // A script line holds a frame, an action, a pad and an offset in pixels from the pad's centre.
    // The pad stands at (200,150), so 40 -10 is the screen point (240,140) and 60 0 is (260,150),
    // a drag of (20,10).
    ASSERT_TRUE(runner.setInputScript("1 press pad1 40 -10\n3 press pad1 60 0\n4 press pad1 60 0\n5 release pad1\n",
                                      "pads.txt", error))
        << error;
    Object& pad = element("Left pad", 200, 150, 240, 240);
    // Script names count from 1 and this index from 0: pad1 is pad 0, pad2 is pad 1.
    pad.addComponent<PadTarget>().pad = 0;
    auto& probe = pad.addComponent<PointerProbe>();
    Object& other = element("Right pad", 1080, 150, 240, 240);
    other.addComponent<PadTarget>().pad = 1;
    auto& otherProbe = other.addComponent<PointerProbe>();
    // Seven frames run past the release at frame 5.
    for (int i = 0; i < 7; ++i) frame();
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"down 240,140", "drag 260,150 (20,10)", "up 260,150"}))
        << "an unchanged press makes no drag";
    EXPECT_TRUE(otherProbe.seen.empty());
    const RectTransform& rect = *pad.getComponent<RectTransform>();
    const Vector2 centre = rect.screenCenter();
    EXPECT_EQ(probe.events[0].position - centre, Vector2(40, -10)) << "offset from the pad's centre in pixels";
    EXPECT_EQ(probe.events[1].pressPosition, Vector2(240, 140));
    // Pad pointers have ids from padPointerBase upwards, which marks them off from the small ids
    // used for touches.
    EXPECT_GE(probe.events[0].pointerId, UiSystem::padPointerBase);
    Vector2 local;
    ASSERT_TRUE(rect.screenPointToLocal(probe.events[1].position, local));
    // Local coordinates start at the centre of the rectangle: (260,150) less (200,150).
    EXPECT_EQ(local, Vector2(60, 0));
}

TEST_F(UiEvents, APadHeldBeyondItsRectangleStillBelongsToThePad) {
    std::string error;
    // The press lies 100 pixels right of the centre at (200,150), so at x 300, while the pad ends
    // at x 260. The second offset, 93, gives the drag of -7.
    ASSERT_TRUE(runner.setInputScript("1 press pad1 100 0\n2 press pad1 93 0\n3 release pad1\n", "pads.txt", error))
        << error;
    Object& pad = element("Left pad", 200, 150, 120, 120); // 60 pixels either side of its centre
    pad.addComponent<PadTarget>().pad = 0;
    auto& probe = pad.addComponent<PointerProbe>();
    element("Cover", 640, 360, 1280, 720); // an image over everything does not take a pad's finger
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"down 300,150", "drag 293,150 (-7,0)", "up 293,150"}));
}

TEST_F(UiEvents, OnAScaledCanvasPointersStayPixelsAndConvertToCanvasUnits) {
    canvas->referenceResolution = {640, 360}; // two pixels per canvas unit on the 1280 x 720 screen
    std::string error;
    ASSERT_TRUE(runner.setInputScript("1 press pad2 40 -10\n2 release pad2\n", "pads.txt", error)) << error;
    // The position and size here are canvas units. The centre (500,100) is pixel (1000,200), and
    // the script's offset, which stays in pixels, makes the press (1040,190).
    Object& pad = element("Right pad", 500, 100, 100, 100);
    pad.addComponent<PadTarget>().pad = 1;
    auto& probe = pad.addComponent<PointerProbe>();
    for (int i = 0; i < 4; ++i) frame();
    // ASSERT, as events[0] is read further down.
    ASSERT_EQ(probe.seen, (std::vector<std::string>{"down 1040,190", "up 1040,190"}));
    const RectTransform& rect = *pad.getComponent<RectTransform>();
    EXPECT_EQ(rect.screenRect().width, 200);
    Vector2 local;
    ASSERT_TRUE(rect.screenPointToLocal(probe.events[0].position, local));
    // The offset of (40,-10) pixels is halved on its way into canvas units.
    EXPECT_EQ(local, Vector2(20, -5));
    EXPECT_EQ(canvas->screenToCanvas({1040, 190}), Vector2(520, 95));
}

TEST_F(UiEvents, ButtonsClickOnceWhenPressedAndReleasedOverThemWhileInteractable) {
    useFeed();
    Object& target = world().createObject("Menu");
    auto& probe = target.addComponent<UiProbe>();
    // The button covers x 200 to 400 and y 260 to 340, so (310,290) is still on it, while
    // (600,600) and (700,300) are off it.
    Object& b = element("Level 4", 300, 300, 200, 80);
    Button& button = b.addComponent<Button>();
    // A call is a target, a method name and an argument. With two in the list, one click adds two
    // hits, which is why the sizes below go up in twos.
    button.onClick.push_back({Ref<Object>(&target), "Hit", 4});
    button.onClick.push_back({Ref<Object>(&target), "Hit", 5});
    // Press and release fall in separate frames, with the move queued just before the release, so
    // the button sees the pointer at its new place when it goes up.
    auto tap = [&](float x0, float y0, float x1, float y1) {
        feed.add(0, x0, y0, PointerPhase::Down);
        frame();
        feed.add(0, x1, y1, PointerPhase::Move);
        feed.add(0, x1, y1, PointerPhase::Up);
        frame();
    };
    tap(300, 300, 310, 290);
    EXPECT_EQ(probe.hits, (std::vector<int>{4, 5})) << "its calls in order";
    probe.hits.clear();
    tap(600, 600, 600, 600);
    tap(300, 300, 700, 300); // released off the button
    tap(700, 300, 300, 300); // pressed elsewhere
    EXPECT_TRUE(probe.hits.empty());
    button.interactable = false;
    tap(300, 300, 300, 300);
    EXPECT_TRUE(probe.hits.empty());
    button.interactable = true;
    // A pointer-blind image on top lets the click through; a raycast target on top takes it.
    Object& glow = element("Glow", 300, 300, 400, 200);
    glow.getComponent<Image>()->raycastTarget = false;
    tap(300, 300, 300, 300);
    EXPECT_EQ(probe.hits.size(), 2u);
    glow.getComponent<Image>()->raycastTarget = true;
    // The image now takes the click, so the count stays at 2.
    tap(300, 300, 300, 300);
    EXPECT_EQ(probe.hits.size(), 2u);
    glow.setActive(false);
    tap(300, 300, 300, 300);
    EXPECT_EQ(probe.hits.size(), 4u);
    // A button's target destroyed: the click is skipped with a warning, no crash.
    world().destroy(&target);
    // The destroyed object goes at the end of a frame, so one has to pass before the tap meets an
    // empty target. The probe went with it and must not be read from here on.
    frame();
    tap(300, 300, 300, 300);
}

TEST_F(UiEvents, AScrollBarTakesItsValueFromTheDragAndSaysWhenItIsHeld) {
    useFeed();
    // Bar from x 440 to 840 at y 100; the handle is a fifth of it.
    Object& barObject = element("Carousel bar", 640, 100, 400, 40);
    // Created without a size, since the bar places and sizes its handle: a fifth of 400 pixels is
    // 80, leaving 320 to travel.
    Object& handle = element("Handle", 0, 0, 0, 0, &barObject);
    Scrollbar& bar = barObject.addComponent<Scrollbar>();
    bar.size = 0.2f;
    bar.handleRect = handle.getComponent<RectTransform>();
    frame();
    // At value 0 the handle spans 440 to 520, so its centre is 480.
    feed.add(0, 480, 100, PointerPhase::Down); // on the handle's centre
    frame();
    EXPECT_TRUE(bar.held());
    EXPECT_FLOAT_EQ(bar.value, 0.0f) << "grabbing the handle does not move it";
    // The pointer has gone 160 of the 320 pixels of travel, hence 0.5. The change in y does not
    // count on a horizontal bar.
    feed.add(0, 640, 110, PointerPhase::Move);
    frame();
    EXPECT_NEAR(bar.value, 0.5f, 1e-5);
    feed.add(0, 2000, 110, PointerPhase::Move); // beyond the end
    frame();
    EXPECT_FLOAT_EQ(bar.value, 1.0f);
    feed.add(0, 2000, 110, PointerPhase::Up);
    frame();
    EXPECT_FALSE(bar.held());
    const Rect h = handle.getComponent<RectTransform>()->screenRect();
    // At value 1 the handle starts at 440 + 320.
    EXPECT_NEAR(h.x, 760, 1e-3) << "the handle sits where the value says";
    EXPECT_NEAR(h.width, 80, 1e-3);

    feed.add(0, 460, 100, PointerPhase::Down); // beside the handle: it jumps under the pointer
    frame();
    // Centring the handle on 460 would put it 20 pixels before the start, so the value is held at
    // 0.
    EXPECT_NEAR(bar.value, 0.0f, 1e-5);
    feed.add(0, 460, 100, PointerPhase::Up);
    frame();
    bar.setValue(0.25f);
    EXPECT_FLOAT_EQ(bar.value, 0.25f);
    bar.setValue(-3);
    EXPECT_FLOAT_EQ(bar.value, 0.0f);
    // NaN fails every ordered comparison, so a clamp made of two comparisons would pass it on. The
    // value must still be 0 afterwards.
    bar.setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(bar.value, 0.0f);

    bar.direction = Scrollbar::Direction::RightToLeft;
    feed.add(0, 500, 100, PointerPhase::Down);
    frame();
    // From the right end, 500 is 340 of 400 pixels along, or 0.85. Taking off half the handle,
    // 0.1, and dividing by the travel, 0.8, gives 0.9375.
    EXPECT_NEAR(bar.value, (0.85f - 0.1f) / 0.8f, 1e-5) << "read from the right";
    bar.interactable = false;
    // The pointer is still down and no frame has run: switching off interactable ends the hold at
    // once.
    EXPECT_FALSE(bar.held());
}

TEST_F(UiEvents, DragsGoToTheNearestParentThatTakesThemAndTouchesAreSeparatePointers) {
    useFeed();
    Object& pad = element("Pad", 300, 300, 200, 200);
    auto& probe = pad.addComponent<PointerProbe>();
    // The press at (300,300) lands on this image and has to pass up to the pad to be noted.
    element("Handle", 0, 0, 60, 60, &pad); // an image inside, without handlers of its own
    Object& second = element("Second pad", 900, 300, 200, 200);
    auto& secondProbe = second.addComponent<PointerProbe>();
    // The two touches overlap and end in the opposite order, so state shared between pointers
    // would mix up the two logs.
    feed.add(1, 300, 300, PointerPhase::Down);
    feed.add(2, 900, 300, PointerPhase::Down);
    frame();
    feed.add(1, 320, 300, PointerPhase::Move);
    feed.add(2, 900, 250, PointerPhase::Move);
    frame();
    feed.add(2, 900, 250, PointerPhase::Up);
    frame();
    feed.add(1, 320, 300, PointerPhase::Up);
    frame();
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"down 300,300", "drag 320,300 (20,0)", "up 320,300"}));
    EXPECT_EQ(secondProbe.seen, (std::vector<std::string>{"down 900,300", "drag 900,250 (0,-50)", "up 900,250"}));
    // A pointer moving without being down, or going up unseen, reaches nobody.
    feed.add(3, 300, 300, PointerPhase::Move);
    feed.add(4, 300, 300, PointerPhase::Up);
    frame();
    // Still the three events of touch 1.
    EXPECT_EQ(probe.seen.size(), 3u);
}

TEST(UiSceneData, ButtonCallsAreCheckedAgainstTheTargetsMethodsWhenTheSceneLoads) {
    using kestrune::test::SceneBuilder;
    // Loads a canvas with one button whose only call is the given one, and returns the error,
    // empty when the load succeeds. The text is checked in full, so a change of wording in the
    // loader shows here.
    auto load = [](const nlohmann::json& call) {
        SceneRunner r;
        std::string error;
        SceneBuilder s;
        s.object(1, "Canvas").component("Canvas");
        s.object(2, "Level 4")
            .parent(1)
            .component("RectTransform")
            .component("Image")
            .component("Button", {{"onClick", nlohmann::json::array({call})}});
        // Comes after the button that refers to it, so the call can be checked only when the whole
        // file has been read.
        s.object(3, "Menu").component("UiProbe");
        r.loadSceneText(s.text(), "menu.json", error);
        return error;
    };
    const std::string prefix = "menu.json: object 2 'Level 4': component Button: field 'onClick': item 0: ";
    const auto menu = SceneBuilder::ref(3);
    EXPECT_EQ(load({{"target", menu}, {"method", "Hit"}, {"argument", 4}}), "") << "a target later in the file";
    EXPECT_EQ(load({{"target", menu}, {"method", "Push"}}), prefix + "object 'Menu' has no component with a method 'Push'");
    EXPECT_EQ(load({{"target", menu}, {"method", "Hit"}}), prefix + "method 'Hit' needs an argument");
    // Hit takes an int, and 2.5 is refused instead of being cut to 2.
    EXPECT_EQ(load({{"target", menu}, {"method", "Hit"}, {"argument", 2.5}}), prefix + "method 'Hit' takes a whole number");
    EXPECT_EQ(load({{"target", SceneBuilder::ref(9)}, {"method", "Hit"}, {"argument", 1}}),
              prefix + "reference to object id 9 which is not in the file");
}

TEST(UiSceneData, AScrollBarDirectionIsANameOrANumberInRange) {
    auto load = [](const nlohmann::json& direction) {
        SceneRunner r;
        std::string error;
        kestrune::test::SceneBuilder s;
        s.object(1, "Bar").component("Scrollbar", {{"direction", direction}});
        r.loadSceneText(s.text(), "menu.json", error);
        return error;
    };
    EXPECT_EQ(load("TopToBottom"), "");
    // Numbers 0 to 3 are accepted beside the names; 7 below is out of that range.
    EXPECT_EQ(load(2), "");
    EXPECT_EQ(load(7), "menu.json: object 1 'Bar': component Scrollbar: field 'direction': direction number out of range 0..3");
    EXPECT_NE(load("Sideways").find("expected a direction"), std::string::npos);
}

} // namespace
