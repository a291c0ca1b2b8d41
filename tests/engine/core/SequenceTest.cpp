/*
 * Checks coroutine sequences: when each kind of wait resumes, what stops a sequence and how its
 * frame memory is reused. Timer supplies coroutines that record a label and the frame number as
 * they run; the tests hand them to startSequence, which runs them to their first wait at once, and
 * then drive them with runFrame. The fired list and the count of active sequences show what
 * resumed and what is left.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace kestrune::engine;

namespace {

struct Timer : Component {
    std::vector<std::pair<std::string, int64_t>> fired; // what fired, on which frame
    void mark(const std::string& what) { fired.emplace_back(what, time().frameCount()); }

    // The tag is taken by value so that it lives in the coroutine's frame; a reference to a
    // temporary argument would dangle once the caller's expression ends.
    Sequence scaled(double s, std::string tag) {
        co_await WaitForSeconds{s};
        mark(tag);
    }
    Sequence real(double s) {
        co_await WaitForRealSeconds{s};
        mark("real");
    }
    // Goes through four kinds of wait and marks after each, so the recorded frame numbers show
    // where it resumed.
    Sequence chain() {
        mark("begin");
        co_await WaitForNextFrame{};
        mark("next");
        co_await WaitForSeconds{0.1};
        mark("scaled");
        co_await WaitForEndOfFrame{};
        mark("end");
        co_await WaitForPhysicsStep{};
        mark("physics");
    }
    // Calls stopAllSequences while it is itself running. Its frame must therefore outlast the
    // call: the code runs on to the next wait and must not be resumed from there.
    Sequence stopsItself() {
        co_await WaitForNextFrame{};
        mark("before stop");
        stopAllSequences();
        co_await WaitForNextFrame{};
        mark("after stop");
    }
};

} // namespace

TEST(Sequences, ScaledWaitsHoldAtTimeScaleZeroWhileRealWaitsGoOn) {
    World w;
    auto& t = w.createObject("T").addComponent<Timer>();
    t.startSequence(t.scaled(0.5, "scaled"));
    t.startSequence(t.real(0.5));
    w.time().setTimeScale(0);
    for (int i = 0; i < 40; ++i) w.runFrame(0.02f); // 0.8 s real
    ASSERT_EQ(t.fired.size(), 1u);
    EXPECT_EQ(t.fired[0].first, "real");
    // 25 frames of 0.02 s make 0.5 s.
    EXPECT_EQ(t.fired[0].second, 25) << "fires on the first frame at or past 0.5 s";
    w.time().setTimeScale(1);
    // No scaled time passed above, so the other wait still has its full 0.5 s to go: 24 frames
    // give 0.48 s and nothing fires, the next one reaches 0.5 s.
    for (int i = 0; i < 24; ++i) w.runFrame(0.02f);
    EXPECT_EQ(t.fired.size(), 1u);
    w.runFrame(0.02f);
    ASSERT_EQ(t.fired.size(), 2u);
    EXPECT_EQ(t.fired[1].first, "scaled");
}

TEST(Sequences, EveryStartIsIndependentAndTheyPileUp) {
    World w;
    auto& t = w.createObject("T").addComponent<Timer>();
    // A frame after each start staggers the three waits by 0.02 s. When the loop ends the oldest
    // has waited about 0.06 s of its 0.1 s, so all three must still be active.
    for (int i = 0; i < 3; ++i) {
        t.startSequence(t.scaled(0.1, "x"));
        w.runFrame(0.02f);
    }
    EXPECT_EQ(w.sequences().activeCount(), 3u);
    for (int i = 0; i < 10; ++i) w.runFrame(0.02f);
    EXPECT_EQ(t.fired.size(), 3u);
    EXPECT_EQ(w.sequences().activeCount(), 0u);
}

TEST(Sequences, AChainOfWaitsResumesAtEachPoint) {
    World w;
    auto& t = w.createObject("T").addComponent<Timer>();
    w.runFrame(0.01f);                 // frame 1
    t.startSequence(t.chain());        // runs at once to the first wait
    ASSERT_EQ(t.fired.size(), 1u);
    EXPECT_EQ(t.fired[0], (std::pair<std::string, int64_t>{"begin", 1}));
    w.runFrame(0.01f); // frame 2: next
    w.runFrame(0.05f); // frame 3
    w.runFrame(0.05f); // frame 4: 0.1 s scaled since frame 2 -> scaled, then end of the same frame
    // Total time is 0.111 s here and the sixth step falls due at 0.12 s, so the wait holds until
    // the next frame brings the total to 0.131 s.
    w.runFrame(0.001f); // frame 5: no physics step yet
    w.runFrame(0.02f);  // frame 6: a step
    std::vector<std::pair<std::string, int64_t>> want = {
        {"begin", 1}, {"next", 2}, {"scaled", 4}, {"end", 4}, {"physics", 6}};
    EXPECT_EQ(t.fired, want);
}

TEST(Sequences, StopWithTheObjectButNotWithTheComponent) {
    World w;
    Object& o = w.createObject("T");
    auto& t = o.addComponent<Timer>();
    t.startSequence(t.scaled(0.1, "a"));
    t.setEnabled(false);
    // 0.2 s in all, twice what the wait needs.
    for (int i = 0; i < 10; ++i) w.runFrame(0.02f);
    EXPECT_EQ(t.fired.size(), 1u) << "disabling the component does not stop its sequences";

    t.startSequence(t.scaled(0.1, "b"));
    // Off and on again with no frame between: the deactivation itself must stop "b", and coming
    // back must not revive it. The count then stays at 1, from "a".
    o.setActive(false);
    o.setActive(true);
    for (int i = 0; i < 10; ++i) w.runFrame(0.02f);
    EXPECT_EQ(t.fired.size(), 1u) << "deactivating the object stops them";

    t.startSequence(t.scaled(0.1, "c"));
    w.destroy(&o);
    // One frame is far short of the 0.1 s wait, so the sequence can only have gone because its
    // object was destroyed.
    w.runFrame(0.02f);
    EXPECT_EQ(w.sequences().activeCount(), 0u);
}

TEST(Sequences, ASequenceCanStopItselfSafely) {
    World w;
    auto& t = w.createObject("T").addComponent<Timer>();
    t.startSequence(t.stopsItself());
    // Enough frames for a wrong resume to show, as "after stop" would add a second entry.
    for (int i = 0; i < 5; ++i) w.runFrame(0.02f);
    ASSERT_EQ(t.fired.size(), 1u);
    EXPECT_EQ(t.fired[0].first, "before stop");
    EXPECT_EQ(w.sequences().activeCount(), 0u);
}

TEST(Sequences, CannotStartOnAnInactiveObject) {
    World w;
    Object& o = w.createObject("T");
    auto& t = o.addComponent<Timer>();
    o.setActive(false);
    // A refused start returns 0 and leaves the active count alone.
    EXPECT_EQ(t.startSequence(t.scaled(0.1, "x")), 0u);
    EXPECT_EQ(w.sequences().activeCount(), 0u);
}

// Sequence frames come from a pool: a finished, stopped or never started sequence gives its frame
// back, and the next one of its size takes that same frame instead of the heap's.
TEST(Sequences, FramesAreReturnedToThePoolAndReused) {
    World w;
    auto& t = w.createObject("T").addComponent<Timer>();
    // Counts are compared with this starting value, so frames already live elsewhere do not upset
    // them.
    const std::size_t base = SequenceFramePool::liveFrames();
    {
        // The frame is taken as soon as scaled() is called, before any of its body runs; leaving
        // the block destroys the Sequence and with it the frame.
        Sequence unstarted = t.scaled(0.1, "never");
        EXPECT_EQ(SequenceFramePool::liveFrames(), base + 1);
    }
    EXPECT_EQ(SequenceFramePool::liveFrames(), base) << "a sequence dropped unstarted frees its frame";

    t.startSequence(t.scaled(0.05, "a"));
    EXPECT_EQ(SequenceFramePool::liveFrames(), base + 1);
    for (int i = 0; i < 5; ++i) w.runFrame(0.02f);
    ASSERT_EQ(t.fired.size(), 1u);
    EXPECT_EQ(SequenceFramePool::liveFrames(), base) << "a finished sequence frees its frame";

    Sequence first = t.scaled(0.05, "b");
    // After release() the Sequence no longer owns the frame, so the test has to destroy it by hand
    // through a handle made from the address.
    void* address = first.release().address();
    Sequence::Handle::from_address(address).destroy();
    // The same coroutine is called again so that the frame size matches; only then can the freed
    // one be taken.
    Sequence second = t.scaled(0.05, "c");
    void* again = second.release().address();
    EXPECT_EQ(again, address) << "the next frame of the same size is the one just freed";
    Sequence::Handle::from_address(again).destroy();

    // A 10 s wait cannot run out here, and no frame is run before the check, so the stop alone
    // must give the memory back.
    t.startSequence(t.scaled(10, "stopped"));
    t.stopAllSequences();
    EXPECT_EQ(SequenceFramePool::liveFrames(), base) << "a stopped sequence frees its frame";
}
