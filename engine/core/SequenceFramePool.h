#pragma once
#include <cstddef>

namespace kestrune::engine {

// Keeps the frames of finished timed sequences for the next ones of the same size class, so a game
// that starts sequences in steady play (a look re-roll every few seconds, per-step waits) does not
// reach the heap once its sequences have run once. Main thread only, like the sequences.
class SequenceFramePool {
public:
    static void* allocate(std::size_t size);
    static void release(void* frame, std::size_t size) noexcept;

    // Frames handed out and not yet released (tests, benchmarks).
    static std::size_t liveFrames();

private:
    static constexpr std::size_t kGrain = 64;
    static constexpr std::size_t kClasses = 32; // pooled up to 2 KiB; larger frames use the heap
};

} // namespace kestrune::engine
