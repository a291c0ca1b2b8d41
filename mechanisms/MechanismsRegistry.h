#pragma once

namespace kestrune::engine {
class ComponentRegistry;
}

namespace Kestrune_456 {

// The registration list of the level mechanisms: each class of the folder, one line, in the order written.
class MechanismsRegistry {
public:
    static void add(kestrune::engine::ComponentRegistry& registry);
};

} // namespace Kestrune_456
