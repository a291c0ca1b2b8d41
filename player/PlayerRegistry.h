#pragma once

namespace kestrune::engine {
class ComponentRegistry;
}

namespace Kestrune_456 {

// The registration list of the boy and his controls: each class of the folder, one line, in the order written.
class PlayerRegistry {
public:
    static void add(kestrune::engine::ComponentRegistry& registry);
};

} // namespace Kestrune_456
