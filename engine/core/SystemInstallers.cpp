/*
 * Collects install functions and runs them on a world in ascending order; entries of equal order
 * keep the order in which they were added.
 */
#include "engine/core/SystemInstallers.h"

#include <algorithm>

#include "engine/core/World.h"

namespace kestrune::engine {

std::vector<SystemInstallers::Entry>& SystemInstallers::entries() {
    // Built on first use, so add() also works from static initialisers in other files.
    static std::vector<Entry> list;
    return list;
}

bool SystemInstallers::add(int order, std::string name, Install install) {
    entries().push_back({order, std::move(name), std::move(install)});
    return true;
}

void SystemInstallers::installAll(World& world, const EngineSetup& setup) {
    auto list = entries();
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    world.random().seed(setup.seed);
    for (const auto& e : list) e.install(world, setup);
}

} // namespace kestrune::engine
