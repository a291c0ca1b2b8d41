#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSetup.h"

namespace kestrune::engine {

class World;

// Engine services register here how to install themselves into a new world (physics, drawing,
// sound...), so that the game, the runner and tests all get the same set, in the same order.
class SystemInstallers {
public:
    using Install = std::function<void(World&, const EngineSetup&)>;
    static bool add(int order, std::string name, Install install);
    static void installAll(World& world, const EngineSetup& setup);

private:
    struct Entry {
        int order;
        std::string name;
        Install install;
    };
    static std::vector<Entry>& entries();
};

} // namespace kestrune::engine
