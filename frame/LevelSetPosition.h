#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

// The start points of the 19 main levels; sits on the boy's object and puts it at a level's start.
class LevelSetPosition : public kestrune::engine::Component {
public:
    static constexpr int levelCount = 19;
    // Entry n - 1 holds the start of main level n. Filled at construction as well as at creation,
    // so a save loaded before this component's creation still finds the starts.
    std::array<kestrune::engine::Vector2, levelCount> playerLevelPosition;

    LevelSetPosition();

    // The boy's object at the start of level_ (z 0). A level outside 1..19 is logged and clamped.
    void LevelPostion(int level_);
    static kestrune::engine::Vector2 startOf(int level);

    void onCreate() override;
};

} // namespace Kestrune_456
