#pragma once
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

namespace kestrune::bench {

// Runs `step` once per benchmark iteration and reports the heap allocations per iteration as the
// "allocs_per_frame" counter.
template <class F>
void measureAllocations(benchmark::State& state, F&& step) {
    allocations = 0;
    counting = true;
    long long n = 0;
    for (auto _ : state) {
        step();
        ++n;
    }
    counting = false;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.load()) / static_cast<double>(n > 0 ? n : 1));
}

} // namespace kestrune::bench
