#pragma once

namespace kestrune::engine {
class ComponentRegistry;
}

namespace Kestrune_456 {

// The registration list of the frame of the game: levels, check points, camera, menus, dust and effects: each class of the folder, one line, in the order written.
class FrameRegistry {
public:
    static void add(kestrune::engine::ComponentRegistry& registry);
};

} // namespace Kestrune_456
