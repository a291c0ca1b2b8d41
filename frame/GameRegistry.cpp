/*
 * Fills the shared component registry once per process: the engine's classes first, then the
 * frame, hazards, mechanisms and player lists.
 */
#include "frame/GameRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineRegistry.h"
#include "frame/FrameRegistry.h"
#include "hazards/HazardsRegistry.h"
#include "mechanisms/MechanismsRegistry.h"
#include "player/PlayerRegistry.h"

namespace Kestrune_456 {

void GameRegistry::registerAll() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a nested call made during registration returns at once.
    done = true;
    kestrune::engine::EngineRegistry::registerAll();
    auto& registry = kestrune::engine::ComponentRegistry::instance();
    FrameRegistry::add(registry);
    HazardsRegistry::add(registry);
    MechanismsRegistry::add(registry);
    PlayerRegistry::add(registry);
}

} // namespace Kestrune_456
