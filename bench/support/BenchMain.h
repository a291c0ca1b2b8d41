#pragma once
#include <benchmark/benchmark.h>

#include "frame/GameRegistry.h"

// The benchmark library's main, with the game's registration lists called first.
#define KESTRUNE_BENCHMARK_MAIN()                                                                                   \
    int main(int argc, char** argv) {                                                                               \
        ::Kestrune_456::GameRegistry::registerAll();                                                                \
        ::benchmark::Initialize(&argc, argv);                                                                       \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;                                         \
        ::benchmark::RunSpecifiedBenchmarks();                                                                      \
        ::benchmark::Shutdown();                                                                                    \
        return 0;                                                                                                   \
    }                                                                                                               \
    int main(int, char**)
