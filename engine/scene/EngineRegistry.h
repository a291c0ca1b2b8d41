#pragma once

namespace kestrune::engine {

class ComponentRegistry;
class World;
struct EngineSetup;

// The engine's registration list: its component classes, the scene sections, dump facts and animated
// properties its services add, and the systems a new world gets, each in the order written there.
class EngineRegistry {
public:
    // Once per program, before any scene is read (the game's list calls it first).
    static void registerAll();
    static void addComponents(ComponentRegistry& registry);
    // Physics, animation, particles, sound, drawing, user interface: the order a world installs them.
    static void installSystems(World& world, const EngineSetup& setup);
};

} // namespace kestrune::engine
