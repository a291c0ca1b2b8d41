#include "frame/LevelSetPosition.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {
using kestrune::engine::Vector2;

namespace {
constexpr std::array<Vector2, LevelSetPosition::levelCount> starts{{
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
} // namespace

Vector2 LevelSetPosition::startOf(int level) { return starts[static_cast<std::size_t>(std::clamp(level, 1, levelCount) - 1)]; }

LevelSetPosition::LevelSetPosition() : playerLevelPosition(starts) {}

void LevelSetPosition::onCreate() { playerLevelPosition = starts; }

void LevelSetPosition::LevelPostion(int level_) {
    if (level_ < 1 || level_ > levelCount) {
        kestrune::engine::Log::warning("LevelSetPosition on '" + gameObject().name() + "': level " +
                                       std::to_string(level_) + " is outside 1.." + std::to_string(levelCount) +
                                       ", clamped");
        level_ = std::clamp(level_, 1, levelCount);
    }
    const Vector2 p = playerLevelPosition[static_cast<std::size_t>(level_ - 1)];
    transform().setPosition(kestrune::engine::Vector3(p.x, p.y, 0.0f));
}

KESTRUNE_COMPONENT(LevelSetPosition, t) { t.method("LevelPostion", &LevelSetPosition::LevelPostion); }

} // namespace Kestrune_456
