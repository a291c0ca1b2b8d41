#pragma once

namespace kestrune::engine {
class ComponentRegistry;
}

namespace Kestrune_456 {

// The registration list of hazards, death and the level reset: each class of the folder, one line, in the order written.
class HazardsRegistry {
public:
    static void add(kestrune::engine::ComponentRegistry& registry);
};

} // namespace Kestrune_456
