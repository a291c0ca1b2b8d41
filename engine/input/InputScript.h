#pragma once
#include "engine/input/Key.h"
#include "engine/input/PointerPosition.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrune::engine {

// A parsed input script: one event a line, "FRAME ACTION NAME [ARGS]".
//   120 press right      180 release right      200 tap jump
//   130 press pad1 40 -10     300 release pad1     310 tap pad2 0 0
//   400 touch 512 300
// Actions: press, release, tap (press on that frame, release on the next), and "FRAME touch X Y"
// (pointer 0 down at that screen point, up on the next frame). Names: any key name (see
// KeyNames), jump (left Ctrl), action (Return), back (Escape), pad1 and pad2 (the drag pads,
// with an X Y offset from the pad's centre on press and tap). Blank lines and lines starting
// with '#' are skipped.
class InputScript {
public:
    enum class Kind { KeyPress, KeyRelease, PadPress, PadRelease, PointerDown, PointerUp };

    struct Event {
        int frame = 0;
        Kind kind = Kind::KeyPress;
        Key key = Key::Left;        // KeyPress, KeyRelease
        int pad = 0;                // PadPress, PadRelease: 0 = pad1, 1 = pad2
        PointerPosition position;   // PadPress: offset; PointerDown/Up: screen point
    };

    // Never throws. On error the string is "<sourceName>:<line>: <what is wrong>" for the
    // first bad line.
    static std::variant<InputScript, std::string> parse(std::string_view text, std::string_view sourceName);

    // Sorted by frame. Within a frame the releases that end the previous frame's taps come
    // first (so a tap on the next frame is a fresh press), then the lines in file order.
    const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
};

} // namespace kestrune::engine
