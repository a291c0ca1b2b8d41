/*
 * Turns the reports of a frame into state the game can ask for, keeping what is held apart from
 * the edges of this frame. beginFrame() drops the edges and leaves the held state alone, so it has
 * to run before the frame's setKey(), pushPointer() and setPad() calls, or their edges would be
 * lost. setKey() and setPad() find an edge by comparing the report with the held state; the
 * queries read only what those calls left behind.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace kestrune::engine {
namespace {

// Enough for any real frame (a few fingers plus the mouse); beyond it the vectors grow once and
// keep their capacity, since clear() never shrinks.
constexpr std::size_t kPointerCapacity = 16;

} // namespace

Input::Input() {
    pointerEvents_.reserve(kPointerCapacity);
    heldPointers_.reserve(kPointerCapacity);
}

void Input::beginFrame() {
    wentDown_.fill(false);
    wentUp_.fill(false);
    anyKeyDown_ = false;
    pointerDown_ = false;
    pointerEvents_.clear();
    for (PadState& p : pads_) {
        p.pressedThisFrame = false;
        p.releasedThisFrame = false;
    }
}

void Input::setKey(Key key, bool down) {
    const int index = static_cast<int>(key);
    // The range test comes before slot(), where a negative value cast to std::size_t would index
    // far outside the arrays.
    if (index < 0 || index >= KeyCount) return;
    bool& held = held_[slot(key)];
    if (held == down) return;
    held = down;
    if (down) {
        wentDown_[slot(key)] = true;
        anyKeyDown_ = true;
    } else {
        wentUp_[slot(key)] = true;
    }
}

// The result points into heldPointers_, so it holds only until the next push_back or erase there.
Input::HeldPointer* Input::findHeld(int id) {
    auto it = std::find_if(heldPointers_.begin(), heldPointers_.end(),
                           [id](const HeldPointer& p) { return p.id == id; });
    return it == heldPointers_.end() ? nullptr : &*it;
}

void Input::pushPointer(const PointerEvent& event) {
    // Stored before the phase is looked at, so a Move or Up with an id that is not held still
    // reaches pointerEvents(), though it changes no held pointer.
    pointerEvents_.push_back(event);
    HeldPointer* held = findHeld(event.id);
    switch (event.phase) {
    case PointerPhase::Down:
        pointerDown_ = true;
        anyKeyDown_ = true;
        // A second Down without an Up (a lost event) just moves the held pointer.
        if (held) held->position = event.position;
        else heldPointers_.push_back({event.id, event.position});
        break;
    case PointerPhase::Move:
        // A mouse moves without a button held: that is not a held pointer.
        if (held) held->position = event.position;
        break;
    case PointerPhase::Up:
        // The distance from data() is the index to erase: with ids 1, 2, 3 held, an Up for 2
        // erases index 1 and leaves 1, 3 in order.
        if (held) heldPointers_.erase(heldPointers_.begin() + (held - heldPointers_.data()));
        break;
    }
}

void Input::setPad(int index, bool held, float dx, float dy) {
    if (index < 0 || index >= PadCount) {
        Log::warningOnce("Input.setPad." + std::to_string(index),
                         "Input: there is no pad " + std::to_string(index) + " (pads are 0 and 1)");
        return;
    }
    PadState& p = pads_[static_cast<std::size_t>(index)];
    // Both edges need the old p.held, so they are worked out before it is overwritten. A press and
    // a release in one frame leave both flags set.
    if (held && !p.held) p.pressedThisFrame = true;
    if (!held && p.held) p.releasedThisFrame = true;
    p.held = held;
    p.dx = held ? dx : 0.0f;
    p.dy = held ? dy : 0.0f;
}

bool Input::key(Key key) const {
    const int index = static_cast<int>(key);
    return index >= 0 && index < KeyCount && held_[slot(key)];
}

bool Input::keyDown(Key key) const {
    const int index = static_cast<int>(key);
    return index >= 0 && index < KeyCount && wentDown_[slot(key)];
}

bool Input::keyUp(Key key) const {
    const int index = static_cast<int>(key);
    return index >= 0 && index < KeyCount && wentUp_[slot(key)];
}

bool Input::anyKeyDown() const { return anyKeyDown_; }

bool Input::eitherCtrl() const { return key(Key::LeftCtrl) || key(Key::RightCtrl); }

float Input::axisRaw(std::string_view name) const {
    Key negativeArrow, negativeLetter, positiveArrow, positiveLetter;
    if (name == "Horizontal") {
        negativeArrow = Key::Left;
        negativeLetter = Key::A;
        positiveArrow = Key::Right;
        positiveLetter = Key::D;
    } else if (name == "Vertical") {
        negativeArrow = Key::Down;
        negativeLetter = Key::S;
        positiveArrow = Key::Up;
        positiveLetter = Key::W;
    } else {
        Log::warningOnce("Input.axis." + std::string(name),
                         "Input: unknown axis '" + std::string(name) + "' (axes are Horizontal and Vertical)");
        return 0.0f;
    }
    // The arrow and the letter count as one direction, so Left and A together still give -1.
    const bool negative = key(negativeArrow) || key(negativeLetter);
    const bool positive = key(positiveArrow) || key(positiveLetter);
    if (negative == positive) return 0.0f;
    return positive ? 1.0f : -1.0f;
}

bool Input::pointerDown() const { return pointerDown_; }

// Empty for an id that is not down, including one released earlier this frame, whose Up is still
// in pointerEvents().
std::optional<PointerPosition> Input::pointerPosition(int id) const {
    for (const HeldPointer& p : heldPointers_) {
        if (p.id == id) return p.position;
    }
    return std::nullopt;
}

const PadState& Input::pad(int index) const {
    // Static, so the returned reference stays valid after the call.
    static const PadState idle{};
    if (index < 0 || index >= PadCount) return idle;
    return pads_[static_cast<std::size_t>(index)];
}

} // namespace kestrune::engine
