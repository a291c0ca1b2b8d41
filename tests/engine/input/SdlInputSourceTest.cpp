/*
 * Pushes hand-made SDL events into SDL's queue and checks what SdlInputSource makes of them. The
 * key, mouse and finger helpers queue events, and poll has the source pass them on to the world's
 * Input, which the test then reads. A poll stands for one frame: events queued before it arrive
 * together, and their edges are gone after the next. Closing the window is reported to the
 * Application service instead.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/io/Application.h"

using namespace kestrune::engine;

namespace {

// SDL's event queue with no window (the tests run with the dummy video driver).
class SdlInput : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the event
    // queue.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override {
        world.setInputSource(nullptr);
        // The queue belongs to the whole process, so events left unread here would otherwise turn
        // up in the next test's poll.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    void key(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    }
    // The window id stays 0, which names no window; the positions expected from this helper are
    // worked out from the 1280 x 720 given to source.
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the coordinates have to go into the member that matches the
        // type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
        }
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // An Input must be in the world once source.poll returns. Tests keep the returned reference
    // across later polls, so it has to remain the same object.
    Input& poll() {
        source.poll(world);
        return *world.service<Input>();
    }

    World world;
    SdlInputSource source{1280, 720};
};

TEST_F(SdlInput, KeysMapByPositionWithEdgesAndRepeatsIgnored) {
    struct Case {
        SDL_Scancode code;
        Key key;
    };
    // Two scancodes may share a Key: keypad Enter reads as Return, and the AC_BACK key as Escape.
    // A scancode without a Key gives nullopt, as Caps Lock does below.
    const Case cases[] = {{SDL_SCANCODE_LEFT, Key::Left},   {SDL_SCANCODE_A, Key::A},
                          {SDL_SCANCODE_W, Key::W},         {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
                          {SDL_SCANCODE_RCTRL, Key::RightCtrl}, {SDL_SCANCODE_RETURN, Key::Return},
                          {SDL_SCANCODE_KP_ENTER, Key::Return}, {SDL_SCANCODE_ESCAPE, Key::Escape},
                          {SDL_SCANCODE_AC_BACK, Key::Escape},  {SDL_SCANCODE_V, Key::V},
                          {SDL_SCANCODE_0, Key::Digit0},     {SDL_SCANCODE_9, Key::Digit9},
                          {SDL_SCANCODE_F12, Key::F12}};
    for (const Case& c : cases) EXPECT_EQ(SdlInputSource::keyForScancode(c.code), c.key) << SDL_GetScancodeName(c.code);
    EXPECT_FALSE(SdlInputSource::keyForScancode(SDL_SCANCODE_CAPSLOCK).has_value());

    key(SDL_SCANCODE_D, true);
    key(SDL_SCANCODE_UP, true);
    Input& in = poll();
    EXPECT_TRUE(in.keyDown(Key::D));
    EXPECT_EQ(in.axisRaw("Horizontal"), 1);
    EXPECT_EQ(in.axisRaw("Vertical"), 1);
    EXPECT_TRUE(in.anyKeyDown());
    key(SDL_SCANCODE_D, true, true); // auto-repeat
    poll();
    EXPECT_TRUE(in.key(Key::D));
    EXPECT_FALSE(in.keyDown(Key::D));
    // D is still down from the first poll, so the axis is 1 - 1 = 0, and it becomes -1 once D is
    // released.
    key(SDL_SCANCODE_LEFT, true); // both directions held: 0
    poll();
    EXPECT_EQ(in.axisRaw("Horizontal"), 0);
    key(SDL_SCANCODE_D, false);
    poll();
    EXPECT_TRUE(in.keyUp(Key::D));
    EXPECT_EQ(in.axisRaw("Horizontal"), -1);
    // Left and Up are still held here and no key-up is queued for them, so the focus event alone
    // has to clear them.
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
    poll();
    EXPECT_FALSE(in.key(Key::Left)) << "losing the focus lets every key go";
    EXPECT_EQ(in.axisRaw("Vertical"), 0);
}

TEST_F(SdlInput, TheMouseIsPointerZeroInScreenPixelsWithYUp) {
    mouse(SDL_MOUSEMOTION, 100, 100); // no button: not held
    mouse(SDL_MOUSEBUTTONDOWN, 100, 20);
    Input& in = poll();
    ASSERT_EQ(in.pointerEvents().size(), 2u);
    EXPECT_TRUE(in.pointerDown());
    EXPECT_EQ(in.pointerEvents()[1].id, 0);
    EXPECT_EQ(in.pointerEvents()[1].position.x, 100);
    // SDL counts y down from the top and Input counts it up from the bottom: 720 - 20 = 700.
    EXPECT_EQ(in.pointerEvents()[1].position.y, 700);
    mouse(SDL_MOUSEMOTION, 300, 360);
    poll();
    ASSERT_TRUE(in.pointerPosition(0).has_value());
    EXPECT_EQ(in.pointerPosition(0)->x, 300);
    EXPECT_EQ(in.pointerPosition(0)->y, 360);
    mouse(SDL_MOUSEBUTTONUP, 300, 360);
    mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT); // only the left button points
    poll();
    EXPECT_FALSE(in.pointerPosition(0).has_value());
    EXPECT_FALSE(in.pointerDown());
}

TEST_F(SdlInput, AWindowOfAnotherShapeMapsThroughItsLetterbox) {
    // The fixture starts just the event subsystem, but creating a window needs video too. Where
    // video can't start, the test is skipped.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("square", 0, 0, 1000, 1000, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // 1280 x 720 shown 1000 x 562.5 in the middle of the square: bars of 218.75 above and below.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    // The centre of the window: the scale is 1000 / 1280 = 0.78125, so x is 500 / 0.78125 = 640,
    // and y is (500 - 218.75) / 0.78125 = 360 from the top, which is also 360 from the bottom.
    e.button.x = 500;
    e.button.y = 500;
    SDL_PushEvent(&e);
    // SDL_PushEvent copies the event, so the same struct can be changed and pushed again.
    e.type = SDL_MOUSEBUTTONUP;
    // 219 lies 0.25 window pixels below the upper bar, which is 0.25 / 0.78125 = 0.32 screen
    // pixels, so the expected y is 719.68.
    e.button.y = 219;
    SDL_PushEvent(&e);
    // The finger data overlays the button data in the union, so its fields are set afresh, window
    // id included.
    e.type = SDL_FINGERDOWN;
    e.tfinger.windowID = SDL_GetWindowID(window);
    e.tfinger.fingerId = 5;
    e.tfinger.x = 0.0f;
    e.tfinger.y = 0.5f;
    SDL_PushEvent(&e);
    Input& in = poll();
    ASSERT_EQ(in.pointerEvents().size(), 3u);
    EXPECT_NEAR(in.pointerEvents()[0].position.x, 640, 1e-3);
    EXPECT_NEAR(in.pointerEvents()[0].position.y, 360, 1e-3);
    EXPECT_NEAR(in.pointerEvents()[1].position.y, 720 - 0.25f / 0.78125f, 1e-3) << "the top edge of the picture";
    EXPECT_NEAR(in.pointerEvents()[2].position.x, 0, 1e-3) << "a finger at the window's left edge";
    EXPECT_NEAR(in.pointerEvents()[2].position.y, 360, 1e-3);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlInput, FingersBecomeTouchPointersFromOneAndFreeTheirIds) {
    finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
    finger(SDL_FINGERDOWN, 78, 0.75f, 1.5f); // outside the screen: clamped to its edge
    Input& in = poll();
    ASSERT_EQ(in.heldPointers().size(), 2u);
    // SDL's own finger ids, 77 and 78, are replaced by small ones counted from 1, since 0 is the
    // mouse.
    EXPECT_EQ(in.heldPointers()[0].id, 1);
    EXPECT_EQ(in.heldPointers()[0].position.x, 320);
    // The y fraction is flipped as well: 720 - 0.25 * 720 = 540. The other finger's 1.5 is cut to
    // 1, which gives 0.
    EXPECT_EQ(in.heldPointers()[0].position.y, 540);
    EXPECT_EQ(in.heldPointers()[1].id, 2);
    EXPECT_EQ(in.heldPointers()[1].position.y, 0);
    EXPECT_TRUE(in.anyKeyDown()) << "a touch counts as a press";
    finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f); // a finger never seen going down
    poll();
    // The move and the lift of finger 77 make two events; the motion of the unknown finger 99 adds
    // none.
    EXPECT_EQ(in.pointerEvents().size(), 2u);
    ASSERT_EQ(in.heldPointers().size(), 1u);
    EXPECT_EQ(in.heldPointers()[0].id, 2);
    // Lifting finger 77 freed id 1 while id 2 is still held, so this finger gets 1, not 3.
    finger(SDL_FINGERDOWN, 80, 0.1f, 0.1f);
    poll();
    EXPECT_TRUE(in.pointerPosition(1).has_value()) << "a new finger takes the lowest free id";
}

TEST_F(SdlInput, AQuitOrWindowCloseAsksTheApplicationToQuit) {
    poll();
    EXPECT_FALSE(world.serviceOrDefault<Application>().quitRequested());
    SDL_Event e{};
    // A window close is queued with no SDL_QUIT beside it, so the close by itself has to set the
    // flag.
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
    poll();
    EXPECT_TRUE(world.serviceOrDefault<Application>().quitRequested());
}

} // namespace
