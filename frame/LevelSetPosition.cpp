/*
 * Moves its own object to a main level's start, looked up in a per-component copy of the
 * MainLevels table. An out-of-range level is clamped before it becomes an index, which keeps the
 * array access in bounds.
 */
#include "frame/LevelSetPosition.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {
using kestrune::engine::Vector2;

// Puts back the starts, undoing any change made to the entries before creation.
void LevelSetPosition::onCreate() { playerLevelPosition = MainLevels::starts; }

void LevelSetPosition::LevelPostion(int level_) {
    if (!MainLevels::contains(level_)) {
        kestrune::engine::Log::warning("LevelSetPosition on '" + gameObject().name() + "': level " +
                                       std::to_string(level_) + " is outside " + std::to_string(MainLevels::first) +
                                       ".." + std::to_string(MainLevels::last) + ", clamped");
        level_ = MainLevels::clamp(level_);
    }
    // Level 3, for example, reads entry 2 and lands at (127.25, -29.786).
    const Vector2 p = playerLevelPosition[static_cast<std::size_t>(level_ - MainLevels::first)];
    transform().setPosition(kestrune::engine::Vector3(p.x, p.y, 0.0f));
}

KESTRUNE_COMPONENT(LevelSetPosition, t) { t.method("LevelPostion", &LevelSetPosition::LevelPostion); }

} // namespace Kestrune_456
