#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "frame/MainLevels.h"

namespace Kestrune_456 {

// Sits on the boy's object and puts it at a main level's start (the starts are MainLevels').
class LevelSetPosition : public kestrune::engine::Component {
public:
    // Entry n - 1 holds the start of main level n. Filled at construction as well as at creation,
    // so a save loaded before this component's creation still finds the starts.
    std::array<kestrune::engine::Vector2, MainLevels::count> playerLevelPosition = MainLevels::starts;

    // The boy's object at the start of level_ (z 0). A level outside 1..19 is logged and clamped.
    void LevelPostion(int level_);

    void onCreate() override;
};

} // namespace Kestrune_456
