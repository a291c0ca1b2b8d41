/*
 * Declares a scheduler that advances a world's coroutines in three kinds of pass: physics step,
 * frame and end of frame. The loop calls the resume methods, while suspend() is called back from a
 * wait inside a running sequence.
 */
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Sequence.h"
#include "engine/core/detail/SequenceRecord.h"

namespace kestrune::engine {

class Time;

// Runs the timed sequences of a world at the loop's resume points.
class SequenceScheduler {
public:
    explicit SequenceScheduler(const Time& time) : time_(time) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    SequenceId start(const Component& owner, const Object& object, Sequence sequence);
    void stop(SequenceId id);
    void stopOwner(const Component& owner);
    void stopObject(const Object& object);
    void stopAll();

    void resumePhysicsStep() { resume(WaitKind::PhysicsStep); }
    void resumeFrame();
    void resumeEndOfFrame() { resume(WaitKind::EndOfFrame); }

    std::size_t activeCount() const;
    const Time& time() const { return time_; }
    void suspend(SequenceRecord& record, WaitKind kind, double seconds);

private:
    void resume(WaitKind kind);
    bool due(const SequenceRecord& r, WaitKind pass) const;
    void run(SequenceRecord& r);
    void compact();

    const Time& time_;
    std::vector<std::unique_ptr<SequenceRecord>> records_;
    // Retired records with null handles, reused by start().
    std::vector<std::unique_ptr<SequenceRecord>> spare_;
    SequenceId nextId_ = 1;
    // Grows by one per resume pass; a record suspended in the current pass is not due in it.
    uint64_t pass_ = 1;
    // Depth of nested runs; while it is above zero no frame may be destroyed.
    int running_ = 0;
};

} // namespace kestrune::engine
