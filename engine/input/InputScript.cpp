/*
 * Turns script text into a list of input events sorted by frame. parse() cuts the text into lines
 * and hands those with content to parseLine(), which checks the words and stages one event, or two
 * for a tap or touch, whose release falls on the next frame. The staged events are then sorted,
 * since lines may come in any frame order, and stripped of their sort keys. The first bad line
 * ends the parse with an error text, so a caller gets a whole script or none.
 */
#include "engine/input/InputScript.h"

#include "engine/input/KeyNames.h"
#include "engine/io/RegularFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace kestrune::engine {
namespace {

enum class Action { Press, Release, Tap, Touch };

// What a NAME word stands for: a key or a pad.
struct Target {
    bool isPad = false;
    Key key = Key::Left;
    int pad = 0;
};

// An event with the keys that place it among others of its frame. The keys are needed only for
// sorting and do not reach the finished script.
struct Staged {
    InputScript::Event event;
    int order; // 0 for tap releases, 1 for events written on their own line
    int line;
};

std::string lower(std::string_view word) {
    std::string out(word);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<Action> parseAction(std::string_view word) {
    const std::string w = lower(word);
    if (w == "press") return Action::Press;
    if (w == "release") return Action::Release;
    if (w == "tap") return Action::Tap;
    if (w == "touch") return Action::Touch;
    return std::nullopt;
}

// Matches without regard to case. The fixed words are tried before KeyNames, so they win over a
// key of the same name. The script's pad1 and pad2 become indexes 0 and 1; the key in a pad
// target, and the pad in a key target, are only fillers.
std::optional<Target> parseTarget(std::string_view word) {
    const std::string w = lower(word);
    if (w == "pad1") return Target{true, Key::Left, 0};
    if (w == "pad2") return Target{true, Key::Left, 1};
    if (w == "jump") return Target{false, Key::LeftCtrl, 0};
    if (w == "action") return Target{false, Key::Return, 0};
    if (w == "back") return Target{false, Key::Escape, 0};
    if (auto key = KeyNames::fromName(w)) return Target{false, *key, 0};
    return std::nullopt;
}

// The whole word must be a finite number: "12px" stops short of the end and is refused, and so are
// "inf" and "nan", which from_chars itself accepts.
std::optional<float> parseNumber(std::string_view word) {
    float value = 0.0f;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Splits on spaces, tabs and carriage returns (files written on Windows).
int splitWords(std::string_view line, std::array<std::string_view, 6>& words) {
    int count = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (count < static_cast<int>(words.size())) words[static_cast<std::size_t>(count)] = line.substr(start, i - start);
        ++count; // keeps counting past the array so "too many words" can be told
    }
    return count;
}

// Words come from a file: control bytes are shown escaped, never sent to the terminal.
std::string shownWord(std::string_view word) { return "'" + RegularFile::escaped(word, 64) + "'"; }

// Parses one non-blank, non-comment line into staged events; returns an error text or empty.
std::string parseLine(std::string_view line, int lineNumber, std::vector<Staged>& out) {
    std::array<std::string_view, 6> w{};
    const int count = splitWords(line, w);
    // From here w[0] and w[1] are known to be filled; the later count checks do the same for the
    // words after them.
    if (count < 2) return "expected 'FRAME ACTION NAME [ARGS]'";

    int frame = 0;
    {
        // "3.5" stops at the point and "+3" does not parse at all, so both are reported as not
        // whole. "-3" does parse, and is caught by the sign test below.
        const char* end = w[0].data() + w[0].size();
        auto [ptr, ec] = std::from_chars(w[0].data(), end, frame);
        if (ec == std::errc::result_out_of_range) return "frame " + shownWord(w[0]) + " is out of range";
        if (ec != std::errc() || ptr != end) return "frame " + shownWord(w[0]) + " is not a whole number";
        if (frame < 0) return "frame " + shownWord(w[0]) + " is negative";
        // Taps and touches add an event on the next frame.
        if (frame == std::numeric_limits<int>::max()) return "frame " + shownWord(w[0]) + " is out of range";
    }

    const std::optional<Action> action = parseAction(w[1]);
    if (!action) return "unknown action " + shownWord(w[1]) + " (expected press, release, tap or touch)";

    auto stage = [&](InputScript::Event e, int order) {
        out.push_back(Staged{e, order, lineNumber});
    };

    if (*action == Action::Touch) {
        if (count != 4) return "touch takes a screen point: 'FRAME touch X Y'";
        const auto x = parseNumber(w[2]);
        if (!x) return "touch X " + shownWord(w[2]) + " is not a number";
        const auto y = parseNumber(w[3]);
        if (!y) return "touch Y " + shownWord(w[3]) + " is not a number";
        InputScript::Event e;
        e.frame = frame;
        e.kind = InputScript::Kind::PointerDown;
        e.position = {*x, *y};
        stage(e, 1);
        // The same event is reused, so the Up keeps the position of the Down: "10 touch 320 200"
        // goes down at frame 10 and up at frame 11, both at 320, 200.
        e.frame = frame + 1;
        e.kind = InputScript::Kind::PointerUp;
        stage(e, 0);
        return {};
    }

    if (count < 3) return "missing name after " + shownWord(w[1]);
    const std::optional<Target> target = parseTarget(w[2]);
    if (!target) return "unknown key name " + shownWord(w[2]);
    const std::string what = lower(w[1]) + " " + lower(w[2]);

    InputScript::Event e;
    e.frame = frame;
    if (target->isPad) {
        e.pad = target->pad;
        if (*action == Action::Release) {
            if (count != 3) return shownWord(what) + " takes no arguments";
            e.kind = InputScript::Kind::PadRelease;
            stage(e, 1);
            return {};
        }
        // Press and tap both need the offset: "4 tap pad1 30 0" has five words, and gives a press
        // at frame 4 and a release at frame 5.
        if (count != 5) return shownWord(what) + " needs the offset X Y from the pad's centre";
        const auto dx = parseNumber(w[3]);
        if (!dx) return "offset X " + shownWord(w[3]) + " is not a number";
        const auto dy = parseNumber(w[4]);
        if (!dy) return "offset Y " + shownWord(w[4]) + " is not a number";
        e.kind = InputScript::Kind::PadPress;
        e.position = {*dx, *dy};
        stage(e, 1);
        if (*action == Action::Tap) {
            InputScript::Event release;
            release.frame = frame + 1;
            release.kind = InputScript::Kind::PadRelease;
            release.pad = target->pad;
            stage(release, 0);
        }
        return {};
    }

    if (count != 3) return shownWord(what) + " takes no arguments";
    e.key = target->key;
    // A tap starts as a press; its release is added below.
    e.kind = *action == Action::Release ? InputScript::Kind::KeyRelease : InputScript::Kind::KeyPress;
    stage(e, 1);
    if (*action == Action::Tap) {
        InputScript::Event release = e;
        release.frame = frame + 1;
        release.kind = InputScript::Kind::KeyRelease;
        stage(release, 0);
    }
    return {};
}

} // namespace

std::variant<InputScript, std::string> InputScript::parse(std::string_view text, std::string_view sourceName) {
    std::vector<Staged> staged;
    int lineNumber = 0;
    std::size_t pos = 0;
    // With <=, empty text and the piece after a final newline each pass through once as a blank
    // line, and the npos test then ends the loop.
    while (pos <= text.size()) {
        const std::size_t newline = text.find('\n', pos);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        const std::string_view line = text.substr(pos, end - pos);
        ++lineNumber;
        // Blank and comment lines are skipped but still counted, so the number in an error matches
        // the line in the file.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos && line[first] != '#') {
            std::string error = parseLine(line, lineNumber, staged);
            if (!error.empty()) {
                return RegularFile::escaped(sourceName) + ":" + std::to_string(lineNumber) + ": " + error;
            }
        }
        if (newline == std::string_view::npos) break;
        pos = newline + 1;
    }

    // Within a frame the releases left by taps and touches go first, then the written events in
    // line order. With "5 tap A" and "6 press A", frame 6 releases A and then presses it, so A
    // stays held; the other way round the release would undo the new press.
    std::stable_sort(staged.begin(), staged.end(), [](const Staged& a, const Staged& b) {
        if (a.event.frame != b.event.frame) return a.event.frame < b.event.frame;
        if (a.order != b.order) return a.order < b.order;
        return a.line < b.line;
    });

    InputScript script;
    script.events_.reserve(staged.size());
    for (const Staged& s : staged) script.events_.push_back(s.event);
    return script;
}

} // namespace kestrune::engine
