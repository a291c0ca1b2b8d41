#pragma once
#include "engine/input/Key.h"
#include "engine/input/PadState.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerPosition.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrune::engine {

// The input state the game reads during a frame. beginFrame() opens a frame and clears the
// edges of the previous one; then a feeder (the window's event pump or a script) reports
// changes; game code reads held state and this frame's edges.
class Input {
public:
    static constexpr int PadCount = 2; // 0: move pad, 1: jump/grab pad

    struct HeldPointer {
        int id;
        PointerPosition position;
    };

    Input();

    void beginFrame();

    // Feeding. Repeated reports of the same state make no edge.
    void setKey(Key key, bool down);
    void pushPointer(const PointerEvent& event);
    // A release puts the pad back to its centre (offset 0, 0). Out-of-range pads are ignored
    // with a warning.
    void setPad(int index, bool held, float dx, float dy);

    // Keys.
    bool key(Key key) const;     // held now
    bool keyDown(Key key) const; // went down this frame
    bool keyUp(Key key) const;   // went up this frame
    bool anyKeyDown() const;     // any key went down or any pointer pressed this frame
    bool eitherCtrl() const;
    // "Horizontal" (Left/A -1, Right/D +1) or "Vertical" (Down/S -1, Up/W +1): exactly -1, 0
    // or 1, and 0 when both directions are held. Any other name reads 0 (with a warning).
    float axisRaw(std::string_view name) const;

    // Pointers.
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    bool pointerDown() const; // any Down this frame
    const std::vector<HeldPointer>& heldPointers() const { return heldPointers_; }
    std::optional<PointerPosition> pointerPosition(int id) const;

    // Pads; an out-of-range index reads as a pad that is not held.
    const PadState& pad(int index) const;

private:
    static std::size_t slot(Key key) { return static_cast<std::size_t>(key); }
    HeldPointer* findHeld(int id);

    std::array<bool, KeyCount> held_{};
    std::array<bool, KeyCount> wentDown_{};
    std::array<bool, KeyCount> wentUp_{};
    bool anyKeyDown_ = false;
    bool pointerDown_ = false;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<HeldPointer> heldPointers_;
    std::array<PadState, PadCount> pads_{};
};

} // namespace kestrune::engine
