/*
 * Parses short scripts, plays them into an Input and checks that key, pad and pointer events
 * arrive on the right frames. A frame is beginFrame, then apply with the frame number, then the
 * reads; beginFrame clears the previous frame's edges, so calling it after apply would wipe out
 * what the script had just done. An event waits until apply is given its frame or a later one.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kestrune::engine;

namespace {

// parse gives either a script or an error text. An error marks the test as failed, yet an empty
// script is still returned so that the caller can run on.
ScriptedInput load(std::string_view text) {
    auto result = InputScript::parse(text, "test.txt");
    if (auto* error = std::get_if<std::string>(&result)) ADD_FAILURE() << *error;
    auto* script = std::get_if<InputScript>(&result);
    return ScriptedInput(script ? std::move(*script) : InputScript{});
}

// One character per frame for a key: '.' up, 'v' went down, '#' held, '^' went up,
// 'x' went up and down again in the same frame (still held).
std::string keyTrace(std::string_view text, Key key, int frames) {
    ScriptedInput script = load(text);
    Input in;
    std::string trace;
    for (int frame = 0; frame < frames; ++frame) {
        in.beginFrame();
        script.apply(frame, in);
        const bool down = in.keyDown(key), up = in.keyUp(key), held = in.key(key);
        // Both edges are tested first, since such a frame would otherwise pass for a plain 'v'.
        // The mark '!' means that the key went down and up and ended up released.
        trace += down && up ? (held ? 'x' : '!') : down ? 'v' : up ? '^' : held ? '#' : '.';
    }
    return trace;
}

} // namespace

TEST(ScriptedInput, KeyEdgesLandOnTheirFrames) {
    // A tap presses on its frame and releases on the next, so "3 tap jump" gives 'v' at 3 and '^'
    // at 4. In the row with two taps the lines are out of order: frame 2 gets the release of the
    // tap from frame 1 and then the press of the other, hence 'x'.
    const struct {
        const char* script;
        Key key;
        const char* trace;
    } cases[] = {
        {"2 press right\n5 release right", Key::Right, "..v##^.."},
        {"3 tap jump", Key::LeftCtrl, "...v^..."},
        {"2 tap action\n1 tap action", Key::Return, ".vx^...."}, // back-to-back taps are two presses
        {"2 press back\n2 release back", Key::Escape, "..!....."},
        {"4 press left\n6 tap left", Key::Left, "....v##^"}, // a tap on a held key only releases it
        {"0 press t", Key::T, "v#######"},
    };
    for (const auto& c : cases) EXPECT_EQ(keyTrace(c.script, c.key, 8), c.trace) << c.script;
}

TEST(ScriptedInput, HeldScriptKeysDriveTheAxes) {
    ScriptedInput script = load("1 press left\n2 press right\n3 release left\n4 release right");
    Input in;
    std::vector<float> horizontal;
    for (int frame = 0; frame < 5; ++frame) {
        in.beginFrame();
        script.apply(frame, in);
        horizontal.push_back(in.axisRaw("Horizontal"));
    }
    // On frame 2 both keys are held and cancel out; releasing left on frame 3 leaves right alone,
    // which gives 1.
    EXPECT_EQ(horizontal, (std::vector<float>{0, -1, 0, 1, 0}));
}

TEST(ScriptedInput, PadsPressMoveAndRelease) {
    // The second press of pad1 comes while it is still held, so it moves the pad to (-20, 0)
    // without a new press edge. That is why frame 3 shows no '+'.
    ScriptedInput script = load("1 press pad1 40 -10\n3 press pad1 -20 0\n4 release pad1\n5 tap pad2 0 0");
    Input in;
    std::vector<std::string> states;
    for (int frame = 0; frame < 7; ++frame) {
        in.beginFrame();
        script.apply(frame, in);
        std::string s;
        for (int pad = 0; pad < Input::PadCount; ++pad) {
            const PadState& p = in.pad(pad);
            // Offsets are printed just for a held pad; '+' and '-' after them mark the press and
            // release edges of that frame.
            s += p.held ? "held(" + std::to_string(int(p.dx)) + "," + std::to_string(int(p.dy)) + ")" : "free";
            s += p.pressedThisFrame ? "+" : "";
            s += p.releasedThisFrame ? "-" : "";
            s += pad == 0 ? " " : "";
        }
        states.push_back(s);
    }
    EXPECT_EQ(states, (std::vector<std::string>{
                          "free free",
                          "held(40,-10)+ free",
                          "held(40,-10) free",
                          "held(-20,0) free",
                          "free- free",
                          "free held(0,0)+",
                          "free free-",
                      }));
}

TEST(ScriptedInput, TouchIsPointerDownThenUpOnTheNextFrame) {
    ScriptedInput script = load("2 touch 100 200");
    Input in;
    for (int frame = 0; frame < 5; ++frame) {
        in.beginFrame();
        script.apply(frame, in);
        const auto& events = in.pointerEvents();
        SCOPED_TRACE("frame " + std::to_string(frame));
        if (frame == 2 || frame == 3) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].id, 0);
            EXPECT_EQ(events[0].phase, frame == 2 ? PointerPhase::Down : PointerPhase::Up);
            EXPECT_EQ(events[0].position.x, 100);
            EXPECT_EQ(events[0].position.y, 200);
        } else {
            EXPECT_TRUE(events.empty());
        }
        EXPECT_EQ(in.pointerDown(), frame == 2);
        EXPECT_EQ(in.anyKeyDown(), frame == 2);
        // The position is already gone on frame 3, although the Up event of that frame still
        // carries (100, 200).
        EXPECT_EQ(in.pointerPosition(0).has_value(), frame == 2);
    }
}

TEST(ScriptedInput, ASkippedFrameDelaysEventsInsteadOfDroppingThem) {
    ScriptedInput script = load("1 tap jump");
    Input in;
    in.beginFrame();
    // Nothing is due on frame 0. The jump to frame 5 then finds the press of frame 1 and the
    // release of frame 2 both overdue; they must be applied in that order, or the key would stay
    // held.
    script.apply(0, in);
    in.beginFrame();
    script.apply(5, in); // frames 1 and 2 never played: the tap still ends released
    EXPECT_TRUE(in.keyDown(Key::LeftCtrl));
    EXPECT_TRUE(in.keyUp(Key::LeftCtrl));
    EXPECT_FALSE(in.key(Key::LeftCtrl));
}
