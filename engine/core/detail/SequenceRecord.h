#pragma once
#include <cstdint>

#include "engine/core/Sequence.h"

namespace kestrune::engine {

class Component;
class Object;
class SequenceScheduler;

// Book-keeping of one running sequence.
struct SequenceRecord {
    SequenceId id = 0;
    Sequence::Handle handle = nullptr;
    SequenceScheduler* scheduler = nullptr;
    const Component* owner = nullptr;
    const Object* object = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;          // scaled or real time to resume at
    int64_t sinceFrame = 0;    // frame in which it suspended
    uint64_t sincePass = 0;    // resume pass during which it suspended (never resumed by that pass)
    bool stopped = false;
};

} // namespace kestrune::engine
