/*
 * Resumes coroutines that wait for a physics step, a frame, the end of a frame or a time. start()
 * ties the handle to a heap record and runs it at once; each wait reaches suspend(), which notes
 * what the sequence waits for, and a later resume pass asks due() and runs it on. Stopping only
 * sets a flag. Frames are destroyed in compact(), which is held back until running_ is zero, so
 * between compactions each record in records_ has a live handle.
 */
#include "engine/core/SequenceScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace kestrune::engine {

// Nothing is rethrown, so one failing sequence does not unwind into the scheduler's loop; the flag
// lets the next compact() free it.
void Sequence::promise_type::unhandled_exception() {
    Log::error("a timed sequence threw an exception and was stopped");
    if (record) record->stopped = true;
}

void SequenceWait::await_suspend(Sequence::Handle h) const {
    SequenceRecord* r = h.promise().record;
    if (r && r->scheduler) r->scheduler->suspend(*r, kind, seconds);
}

SequenceScheduler::~SequenceScheduler() {
    for (auto& r : records_)
        if (r->handle) r->handle.destroy();
}

SequenceId SequenceScheduler::start(const Component& owner, const Object& object, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    // Ids start at 1, so 0 can mean that nothing was started.
    if (!h) return 0;
    std::unique_ptr<SequenceRecord> rec;
    if (spare_.empty()) {
        rec = std::make_unique<SequenceRecord>();
    } else {
        rec = std::move(spare_.back());
        spare_.pop_back();
        *rec = SequenceRecord{};
    }
    rec->id = nextId_++;
    rec->handle = h;
    rec->scheduler = this;
    rec->owner = &owner;
    rec->object = &object;
    // Must be set before the first resume, because the first wait finds the scheduler through it.
    h.promise().record = rec.get();
    // Stays valid when a nested start grows records_, since the vector moves the pointers and not
    // the records.
    SequenceRecord& r = *rec;
    records_.push_back(std::move(rec));
    const SequenceId id = r.id;
    run(r); // runs until its first wait, as a direct call would
    if (running_ == 0) compact();
    return id;
}

void SequenceScheduler::suspend(SequenceRecord& r, WaitKind kind, double seconds) {
    r.wait = kind;
    r.sinceFrame = time_.frameCount();
    r.sincePass = pass_;
    // Inside a physics step time() is that step's time, so a scaled wait counts from the step.
    if (kind == WaitKind::ScaledSeconds) r.until = time_.time() + seconds;
    else if (kind == WaitKind::RealSeconds) r.until = time_.realTime() + seconds;
}

void SequenceScheduler::run(SequenceRecord& r) {
    r.wait = WaitKind::None;
    ++running_;
    r.handle.resume();
    --running_;
}

bool SequenceScheduler::due(const SequenceRecord& r, WaitKind pass) const {
    if (r.stopped || r.handle.done() || r.sincePass == pass_) return false;
    switch (pass) {
    case WaitKind::PhysicsStep: return r.wait == WaitKind::PhysicsStep;
    case WaitKind::EndOfFrame: return r.wait == WaitKind::EndOfFrame;
    case WaitKind::NextFrame:
        // A wait begun in frame 10 is not checked before frame 11, even one of zero seconds.
        if (r.sinceFrame >= time_.frameCount()) return false;
        if (r.wait == WaitKind::NextFrame) return true;
        // A little slack: frame times like 0.02 s are not exact in binary and must not cost a frame.
        if (r.wait == WaitKind::ScaledSeconds) return time_.time() >= r.until - 1e-6;
        // Five frames of 0.02f add up to about 0.0999999978, so without the slack a 0.1 s wait
        // would end one frame late.
        if (r.wait == WaitKind::RealSeconds) return time_.realTime() >= r.until - 1e-6;
        return false;
    default: return false;
    }
}

void SequenceScheduler::resume(WaitKind kind) {
    ++pass_;
    // Sequences started during this pass have already run to their first wait.
    const std::size_t n = records_.size();
    // Stops made while a sequence runs only set flags, so records_ may grow during this loop but
    // does not shrink.
    for (std::size_t i = 0; i < n; ++i) {
        SequenceRecord* r = records_[i].get();
        if (due(*r, kind)) run(*r);
    }
    compact();
}

void SequenceScheduler::resumeFrame() { resume(WaitKind::NextFrame); }

void SequenceScheduler::stop(SequenceId id) {
    for (auto& r : records_)
        if (r->id == id) r->stopped = true;
    if (running_ == 0) compact();
}

void SequenceScheduler::stopOwner(const Component& owner) {
    for (auto& r : records_)
        if (r->owner == &owner) r->stopped = true;
    if (running_ == 0) compact();
}

void SequenceScheduler::stopObject(const Object& object) {
    for (auto& r : records_)
        if (r->object == &object) r->stopped = true;
    if (running_ == 0) compact();
}

void SequenceScheduler::stopAll() {
    for (auto& r : records_) r->stopped = true;
    if (running_ == 0) compact();
}

void SequenceScheduler::compact() {
    // A frame is destroyed only when no sequence is executing, so a sequence may stop itself safely.
    auto finished = [](const std::unique_ptr<SequenceRecord>& r) { return r->stopped || r->handle.done(); };
    for (auto& r : records_)
        if (finished(r)) {
            r->handle.destroy();
            r->handle = nullptr;
        }
    // Finished records are kept for the next starts, in the order they finished.
    std::size_t kept = 0;
    // A null handle now marks the finished ones. With A done, B waiting and C stopped, records_
    // becomes B and spare_ gains A, then C.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i]->handle)
            records_[kept++] = std::move(records_[i]);
        else
            spare_.push_back(std::move(records_[i]));
    }
    records_.resize(kept);
}

std::size_t SequenceScheduler::activeCount() const {
    std::size_t n = 0;
    for (const auto& r : records_)
        if (!r->stopped && !r->handle.done()) ++n;
    return n;
}

} // namespace kestrune::engine
