/*
 * Checks the parser that turns a text script of timed inputs into events. Each test passes text
 * through a helper that gives either the events written out as one string or the error message, so
 * good and bad scripts are compared in the same way. The tables cover the accepted forms of a
 * line, skipped lines, the exact wording of errors and the order of events by frame.
 */
#include "engine/input/InputScript.h"

#include "engine/input/ScriptText.h"

#include <gtest/gtest.h>

using kestrune::engine::InputScript;
using kestrune::engine::test::scriptText;

namespace {

// The events of a good script as text, or the error prefixed with "error: ".
std::string parsed(std::string_view text) {
    // The name given here comes back at the head of each error, as in "moves.txt:3:".
    auto result = InputScript::parse(text, "moves.txt");
    // The result is a variant: a string means the parse failed, otherwise it holds the script. The
    // prefix keeps an error from passing for event text.
    if (auto* error = std::get_if<std::string>(&result)) return "error: " + *error;
    return scriptText(std::get<InputScript>(result));
}

} // namespace

TEST(InputScript, ParsesEachKindOfLine) {
    // A press or release gives one event, a tap or touch two, the second a frame later: "200 tap
    // jump" presses on 200 and releases on 201. Names like jump and action stand for a key, and
    // letter case, extra blanks and a trailing \r make no difference. Numbers are compared by
    // value, so 1e2 comes back as 100.
    const struct {
        const char* line;
        const char* events;
    } cases[] = {
        {"120 press right", "120 key+ right"},
        {"180 release right", "180 key- right"},
        {"200 tap jump", "200 key+ lctrl; 201 key- lctrl"},
        {"0 press left", "0 key+ left"},
        {"5 press up", "5 key+ up"},
        {"5 press down", "5 key+ down"},
        {"5 press action", "5 key+ return"},
        {"5 release back", "5 key- escape"},
        {"5 tap r", "5 key+ r; 6 key- r"},
        {"5 press V", "5 key+ v"},
        {"5 press space", "5 key+ space"},
        {"5 press rctrl", "5 key+ rctrl"},
        {"5 press 3", "5 key+ 3"},
        {"130 press pad1 40 -10", "130 pad1+ 40,-10"},
        {"130 press pad2 0.5 1e2", "130 pad2+ 0.5,100"},
        {"300 release pad1", "300 pad1-"},
        {"310 tap pad2 0 0", "310 pad2+ 0,0; 311 pad2-"},
        {"400 touch 512 300", "400 ptr+ 512,300; 401 ptr- 512,300"},
        {"400 touch -3.5 20", "400 ptr+ -3.5,20; 401 ptr- -3.5,20"},
        {"  7\tPRESS  Left \r", "7 key+ left"},
    };
    for (const auto& c : cases) EXPECT_EQ(parsed(c.line), c.events) << c.line;
}

TEST(InputScript, SkipsBlankAndCommentLines) {
    // An empty script is valid: it gives no events and no error.
    EXPECT_EQ(parsed(""), "");
    // Mixes \n and \r\n endings and indents a comment; only the tap may leave events behind.
    EXPECT_EQ(parsed("# title\n\n   \n  # indented comment\r\n10 tap action\r\n\n"), "10 key+ return; 11 key- return");
}

// One bad line fails the whole script, even after a good one. Frame 2147483647 is the largest
// 32-bit int, and a tap there is out of range because its release would need the frame after it.
// Text such as nan and inf, which common number parsers accept, must be refused, and so must
// trailing characters as in "-10px".
TEST(InputScript, BadLinesNameTheirLine) {
    const struct {
        const char* text;
        // The offending word is expected exactly as typed, so a typo can be found in the script.
        const char* error;
    } cases[] = {
        {"# ok\n\n10 jmp right", "moves.txt:3: unknown action 'jmp' (expected press, release, tap or touch)"},
        {"10 press rigth", "moves.txt:1: unknown key name 'rigth'"},
        {"10 press", "moves.txt:1: missing name after 'press'"},
        {"10", "moves.txt:1: expected 'FRAME ACTION NAME [ARGS]'"},
        {"1 tap a\nten press right", "moves.txt:2: frame 'ten' is not a whole number"},
        {"1.5 press right", "moves.txt:1: frame '1.5' is not a whole number"},
        {"-3 press right", "moves.txt:1: frame '-3' is negative"},
        {"99999999999 press right", "moves.txt:1: frame '99999999999' is out of range"},
        {"2147483647 tap right", "moves.txt:1: frame '2147483647' is out of range"},
        {"10 press right 5", "moves.txt:1: 'press right' takes no arguments"},
        {"10 tap jump now", "moves.txt:1: 'tap jump' takes no arguments"},
        {"10 press pad1", "moves.txt:1: 'press pad1' needs the offset X Y from the pad's centre"},
        {"10 press pad1 40", "moves.txt:1: 'press pad1' needs the offset X Y from the pad's centre"},
        {"10 press pad1 40 -10 3", "moves.txt:1: 'press pad1' needs the offset X Y from the pad's centre"},
        {"10 tap pad2", "moves.txt:1: 'tap pad2' needs the offset X Y from the pad's centre"},
        {"10 press pad1 forty -10", "moves.txt:1: offset X 'forty' is not a number"},
        {"10 press pad1 40 -10px", "moves.txt:1: offset Y '-10px' is not a number"},
        {"10 press pad1 nan 0", "moves.txt:1: offset X 'nan' is not a number"},
        {"10 release pad1 0 0", "moves.txt:1: 'release pad1' takes no arguments"},
        {"10 press pad3 0 0", "moves.txt:1: unknown key name 'pad3'"},
        {"10 touch 5", "moves.txt:1: touch takes a screen point: 'FRAME touch X Y'"},
        {"10 touch 5 6 7", "moves.txt:1: touch takes a screen point: 'FRAME touch X Y'"},
        {"10 touch x 6", "moves.txt:1: touch X 'x' is not a number"},
        {"10 touch 5 inf", "moves.txt:1: touch Y 'inf' is not a number"},
    };
    for (const auto& c : cases) EXPECT_EQ(parsed(c.text), std::string("error: ") + c.error) << c.text;
}

TEST(InputScript, SortsByFrameKeepingLineOrder) {
    // Out of file order; frame 20 holds two lines that keep their order, and frame 11 starts with
    // the release of frame 10's tap even though frame 11's tap is written first.
    const char* text =
        "20 release right\n"
        "11 tap jump\n"
        "20 press left\n"
        "10 tap jump\n"
        "5 press right\n";
    // Five lines give seven events, as each tap makes two. The order within frame 11 matters: with
    // the press first, the release of the earlier tap would follow it and let the key go at once,
    // and the second tap would be lost.
    EXPECT_EQ(parsed(text),
              "5 key+ right; 10 key+ lctrl; 11 key- lctrl; 11 key+ lctrl; 12 key- lctrl; "
              "20 key- right; 20 key+ left");
}
