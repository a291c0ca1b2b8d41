#pragma once
#include <cstdint>

namespace kestrune::engine {

// How a world is being set up: in the game's window or headless (runner, tests).
struct EngineSetup {
    bool headless = true;
    uint64_t seed = 1;
    int screenWidth = 1280;  // pixels; scripted pad and touch offsets rely on a fixed size headless
    int screenHeight = 720;
};

} // namespace kestrune::engine
