#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>

#include "engine/core/SequenceFramePool.h"

namespace kestrune::engine {

using SequenceId = uint64_t;
struct SequenceRecord;

// A timed sequence: a coroutine that a component starts with startSequence() and that waits with
// co_await on the awaitables below. Writing one:
//     Sequence Door::closeLater(float s) { co_await WaitForSeconds{s}; close(); }
class Sequence {
public:
    struct promise_type {
        SequenceRecord* record = nullptr;
        // Frames come from a pool: sequences start in steady play and must not reach the heap there.
        static void* operator new(std::size_t size) { return SequenceFramePool::allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { SequenceFramePool::release(frame, size); }
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_ = nullptr;
};

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, PhysicsStep, EndOfFrame };

// Common awaiter body: records what the sequence waits for.
struct SequenceWait {
    WaitKind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the next frame, after the frame updates.
struct WaitForNextFrame : SequenceWait {
    WaitForNextFrame() : SequenceWait{WaitKind::NextFrame} {}
};
// Resumes once the scaled game time has advanced by the given seconds (holds while time scale is 0).
struct WaitForSeconds : SequenceWait {
    explicit WaitForSeconds(double s) : SequenceWait{WaitKind::ScaledSeconds, s} {}
};
// Resumes after the given seconds of real time, whatever the time scale.
struct WaitForRealSeconds : SequenceWait {
    explicit WaitForRealSeconds(double s) : SequenceWait{WaitKind::RealSeconds, s} {}
};
// Resumes after the next physics step (after its contact events).
struct WaitForPhysicsStep : SequenceWait {
    WaitForPhysicsStep() : SequenceWait{WaitKind::PhysicsStep} {}
};
// Resumes at the end of the current frame, after the after-frame updates.
struct WaitForEndOfFrame : SequenceWait {
    WaitForEndOfFrame() : SequenceWait{WaitKind::EndOfFrame} {}
};

} // namespace kestrune::engine
