/*
 * Feeds Input by hand and checks what it reports for keys, axes, pointers and pads. A test opens a
 * frame with beginFrame, reports changes through setKey, pushPointer or setPad, and then reads the
 * result back. Held state carries over from frame to frame, while edges and pointer events last
 * until the next beginFrame, so that call has to come before the frame's reports. The tests build
 * their own Input objects and share nothing but the log's record of once-only warnings, which the
 * warning tests reset first.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace kestrune::engine;

namespace {

// Bundles the three answers for one key so that a single EXPECT_EQ compares them together. The
// defaulted operator== goes field by field.
struct KeyFlags {
    bool held, down, up;
    bool operator==(const KeyFlags&) const = default;
};

KeyFlags flags(const Input& in, Key k) { return {in.key(k), in.keyDown(k), in.keyUp(k)}; }

// gtest finds this printer by argument-dependent lookup, so it has to stay in the namespace of
// KeyFlags; elsewhere a mismatch would be printed as raw bytes.
std::ostream& operator<<(std::ostream& os, const KeyFlags& f) {
    return os << "{held " << f.held << ", down " << f.down << ", up " << f.up << "}";
}

} // namespace

TEST(Input, KeyEdgesLastExactlyOneFrame) {
    Input in;
    // Per frame: what the feeder reports for Space (-1: nothing), then the flags expected.
    const struct {
        int report;
        KeyFlags expected;
    } frames[] = {
        {-1, {false, false, false}},
        {1, {true, true, false}},   // press
        {-1, {true, false, false}}, // hold
        {1, {true, false, false}},  // a repeated "down" is no new press
        {0, {false, false, true}},  // release
        {-1, {false, false, false}},
        {0, {false, false, false}}, // a repeated "up" is no new release
    };
    int frame = 0;
    for (const auto& f : frames) {
        in.beginFrame();
        // A report of -1 skips setKey altogether, so those rows show that the held flag survives
        // beginFrame by itself while the edges don't.
        if (f.report >= 0) in.setKey(Key::Space, f.report == 1);
        EXPECT_EQ(flags(in, Key::Space), f.expected) << "frame " << frame;
        // Return is not fed in this test, so a flag set here would mean that Space's state had
        // leaked to another key.
        EXPECT_EQ(flags(in, Key::Return), (KeyFlags{false, false, false})) << "frame " << frame;
        ++frame;
    }
}

TEST(Input, PressAndReleaseInOneFrameShowBothEdges) {
    Input in;
    in.beginFrame();
    in.setKey(Key::R, true);
    // The release clears held but must leave the down edge standing, or a quick tap that fits
    // between two frames would be lost.
    in.setKey(Key::R, false);
    EXPECT_EQ(flags(in, Key::R), (KeyFlags{false, true, true}));
    EXPECT_TRUE(in.anyKeyDown());
    in.beginFrame();
    EXPECT_EQ(flags(in, Key::R), (KeyFlags{false, false, false}));
}

TEST(Input, RawAxesAreMinusOneZeroOrOne) {
    // An axis is its positive side minus its negative side, and a side counts 1 however many of
    // its keys are held. Left with D gives 1 - 1 = 0; Left with A gives 0 - 1 = -1.
    const struct {
        std::initializer_list<Key> held;
        float horizontal, vertical;
    } cases[] = {
        {{}, 0, 0},
        {{Key::Left}, -1, 0},
        {{Key::A}, -1, 0},
        {{Key::Right}, 1, 0},
        {{Key::D}, 1, 0},
        {{Key::Left, Key::Right}, 0, 0},
        {{Key::A, Key::D}, 0, 0},
        {{Key::Left, Key::D}, 0, 0},
        {{Key::Left, Key::A}, -1, 0}, // two keys on one side still read 1, not 2
        {{Key::Up}, 0, 1},
        {{Key::W}, 0, 1},
        {{Key::Down}, 0, -1},
        {{Key::S}, 0, -1},
        {{Key::Up, Key::S}, 0, 0},
        {{Key::Right, Key::Down}, 1, -1},
    };
    for (const auto& c : cases) {
        // A fresh Input per row keeps the keys held by earlier rows out of the sum.
        Input in;
        in.beginFrame();
        for (Key k : c.held) in.setKey(k, true);
        std::string label;
        for (Key k : c.held) label += std::to_string(static_cast<int>(k)) + " ";
        EXPECT_EQ(in.axisRaw("Horizontal"), c.horizontal) << "keys " << label;
        EXPECT_EQ(in.axisRaw("Vertical"), c.vertical) << "keys " << label;
    }
}

TEST(Input, UnknownAxisReadsZeroAndWarnsOnce) {
    LogCapture log;
    // The record of warnings already given outlives a test, so it is cleared to make the count of
    // 1 independent of what ran before.
    Log::resetOnce();
    Input in;
    in.beginFrame();
    // With Right held, a lookup that ignored case would read 1. The 0 below therefore shows that
    // the name was refused, not that no key was down.
    in.setKey(Key::Right, true);
    EXPECT_EQ(in.axisRaw("horizontal"), 0.0f); // names are exact
    EXPECT_EQ(in.axisRaw("horizontal"), 0.0f);
    EXPECT_EQ(log.count("Input: unknown axis 'horizontal' (axes are Horizontal and Vertical)"), 1);
}

TEST(Input, EitherCtrl) {
    for (Key k : {Key::LeftCtrl, Key::RightCtrl}) {
        Input in;
        in.beginFrame();
        EXPECT_FALSE(in.eitherCtrl());
        in.setKey(k, true);
        EXPECT_TRUE(in.eitherCtrl());
        in.beginFrame();
        EXPECT_TRUE(in.eitherCtrl()); // held, not an edge
        in.setKey(k, false);
        EXPECT_FALSE(in.eitherCtrl());
    }
}

TEST(Input, AnyKeyDownMeansAFreshKeyOrPointerPress) {
    Input in;
    in.beginFrame();
    in.setKey(Key::T, true);
    EXPECT_TRUE(in.anyKeyDown());
    in.beginFrame(); // T still held
    EXPECT_FALSE(in.anyKeyDown());
    in.setKey(Key::T, false);
    EXPECT_FALSE(in.anyKeyDown());
    // Pointer 3 moves before it is pressed: the move is no press, the Down after it is, and the Up
    // in the next frame is not.
    in.pushPointer({3, {10, 10}, PointerPhase::Move});
    EXPECT_FALSE(in.anyKeyDown());
    in.pushPointer({3, {10, 10}, PointerPhase::Down});
    EXPECT_TRUE(in.anyKeyDown());
    in.beginFrame();
    in.pushPointer({3, {10, 10}, PointerPhase::Up});
    EXPECT_FALSE(in.anyKeyDown());
}

TEST(Input, PointerEventsAreThisFramesAndHeldPointersFollowMoves) {
    Input in;
    in.beginFrame();
    in.pushPointer({0, {1, 2}, PointerPhase::Down});
    in.pushPointer({1, {50, 60}, PointerPhase::Down});
    in.pushPointer({7, {5, 5}, PointerPhase::Move}); // hover without a press: not held
    EXPECT_TRUE(in.pointerDown());
    // Events keep the order in which they were pushed, moves included, so index 1 is the Down of
    // pointer 1. The size is an ASSERT because the next line indexes the list.
    ASSERT_EQ(in.pointerEvents().size(), 3u);
    EXPECT_EQ(in.pointerEvents()[1].id, 1);
    EXPECT_EQ(in.heldPointers().size(), 2u);
    // A position exists just for held pointers; 7 has an event in the list but was not pressed.
    EXPECT_FALSE(in.pointerPosition(7));

    in.beginFrame();
    EXPECT_TRUE(in.pointerEvents().empty());
    EXPECT_FALSE(in.pointerDown());
    // Pointer 0 is still held from the frame before, so this move takes its position from (1, 2)
    // to (8, 9) without a new press.
    in.pushPointer({0, {8, 9}, PointerPhase::Move});
    in.pushPointer({1, {50, 60}, PointerPhase::Up});
    EXPECT_FALSE(in.pointerDown());
    ASSERT_TRUE(in.pointerPosition(0));
    EXPECT_EQ(in.pointerPosition(0)->x, 8);
    EXPECT_EQ(in.pointerPosition(0)->y, 9);
    EXPECT_FALSE(in.pointerPosition(1));
    ASSERT_EQ(in.heldPointers().size(), 1u);
    EXPECT_EQ(in.heldPointers()[0].id, 0);
}

TEST(Input, SteadyFramesReuseThePointerBuffer) {
    Input in;
    in.beginFrame();
    // Taken before anything is pushed, so the storage must already have room for the 16 events of
    // a frame (8 downs, 8 ups). Growing it could move the data and change this address.
    const PointerEvent* buffer = in.pointerEvents().data();
    for (int frame = 0; frame < 3; ++frame) {
        in.beginFrame();
        for (int i = 0; i < 8; ++i) in.pushPointer({i, {0, 0}, PointerPhase::Down});
        for (int i = 0; i < 8; ++i) in.pushPointer({i, {0, 0}, PointerPhase::Up});
        EXPECT_EQ(in.pointerEvents().data(), buffer) << "frame " << frame;
    }
}

TEST(Input, PadPressMoveRelease) {
    Input in;
    // Compares field by field so that a failure names both the field and the step. The pad is
    // fetched anew on each call and so shows the latest state.
    auto expectPad = [&](int index, PadState want, const char* when) {
        const PadState& p = in.pad(index);
        EXPECT_EQ(p.held, want.held) << when;
        EXPECT_EQ(p.dx, want.dx) << when;
        EXPECT_EQ(p.dy, want.dy) << when;
        EXPECT_EQ(p.pressedThisFrame, want.pressedThisFrame) << when;
        EXPECT_EQ(p.releasedThisFrame, want.releasedThisFrame) << when;
    };
    in.beginFrame();
    in.setPad(0, true, 40, -10);
    expectPad(0, {true, 40, -10, true, false}, "press");
    expectPad(1, {}, "other pad untouched");
    in.beginFrame();
    // No setPad came in this frame: held and the offsets stay as last reported, and the press edge
    // alone is gone.
    expectPad(0, {true, 40, -10, false, false}, "hold");
    in.setPad(0, true, -20, 5);
    expectPad(0, {true, -20, 5, false, false}, "move");
    in.beginFrame();
    in.setPad(0, false, 0, 0);
    expectPad(0, {false, 0, 0, false, true}, "release");
    in.beginFrame();
    expectPad(0, {}, "idle");
}

TEST(Input, PadOutOfRangeIsIgnoredWithAWarning) {
    LogCapture log;
    Log::resetOnce();
    Input in;
    in.beginFrame();
    // 2 is the first index past the end and -1 the one before the start. Both messages are
    // expected below, so a warning about one bad index must not silence the other.
    in.setPad(2, true, 1, 1);
    in.setPad(-1, true, 1, 1);
    EXPECT_FALSE(in.pad(2).held);
    EXPECT_FALSE(in.pad(-1).held);
    // Shows that the refused calls did not land on a valid pad instead.
    EXPECT_FALSE(in.pad(0).held);
    EXPECT_TRUE(log.contains("Input: there is no pad 2 (pads are 0 and 1)"));
    EXPECT_TRUE(log.contains("Input: there is no pad -1 (pads are 0 and 1)"));
}
