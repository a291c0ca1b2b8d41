#include "engine/core/SequenceFramePool.h"

#include <new>

namespace kestrune::engine {

namespace {
struct FreeFrame {
    FreeFrame* next;
};
// The free lists outlive every world: frames stay for the life of the program, bounded by the
// largest number of sequences that ran at once.
FreeFrame* freeLists[32] = {};
std::size_t live = 0;
} // namespace

void* SequenceFramePool::allocate(std::size_t size) {
    ++live;
    const std::size_t cls = (size + kGrain - 1) / kGrain;
    if (cls == 0 || cls > kClasses) return ::operator new(size);
    if (FreeFrame* f = freeLists[cls - 1]) {
        freeLists[cls - 1] = f->next;
        return f;
    }
    return ::operator new(cls * kGrain);
}

void SequenceFramePool::release(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    --live;
    const std::size_t cls = (size + kGrain - 1) / kGrain;
    if (cls == 0 || cls > kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = freeLists[cls - 1];
    freeLists[cls - 1] = f;
}

std::size_t SequenceFramePool::liveFrames() { return live; }

} // namespace kestrune::engine
