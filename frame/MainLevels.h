#pragma once
#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/math/Vector2.h"

namespace Kestrune_456 {

// The 19 main levels: their numbers and where each starts on the map. The menu, the save and
// LevelSetPosition take the count and the starts from here; worldgen reads the same starts from
// content/levels.json, and a test keeps the two equal.
struct MainLevels {
    static constexpr int first = 1;
    static constexpr int count = 19;
    static constexpr int last = first + count - 1;

    // Entry n - 1 is the start of level n.
    static constexpr std::array<kestrune::engine::Vector2, count> starts{{
        {0.0f, 0.0f},
        {67.42f, -14.938f},
        {127.25f, -29.786f},
        {218.32f, -32.41f},
        {319.808f, -17.6413f},
        {393.88f, -3.98f},
        {485.55f, 1.0f},
        {546.93f, 2.17f},
        {634.97f, 11.637f},
        {739.8099f, 47.29f},
        {887.69f, 57.097f},
        {1088.55f, 28.953f},
        {1228.18f, -2.279992f},
        {1408.01f, 20.79901f},
        {1613.049f, 17.814f},
        {1904.76f, 2.233807f},
        {2049.57f, -18.79999f},
        {2605.05f, -90.67828f},
        {2872.68f, -75.57301f},
    }};

    static constexpr bool contains(long long level) { return level >= first && level <= last; }
    static constexpr int clamp(int level) { return std::clamp(level, first, last); }
    // The start of a level, brought into 1..19 first.
    static constexpr kestrune::engine::Vector2 startOf(int level) {
        return starts[static_cast<std::size_t>(clamp(level) - first)];
    }
};

} // namespace Kestrune_456
