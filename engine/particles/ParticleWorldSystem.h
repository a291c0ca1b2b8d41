#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace kestrune::engine {

class ParticleSystem;
class Object;
struct EngineSetup;

// Simulates every active particle system after the animators, with the scaled frame time.
class ParticleWorldSystem : public WorldSystem {
public:
    // Puts the system and its services into a new world (see EngineRegistry).
    static void install(World& world, const EngineSetup& setup);
    // This service's facts about one object in the state dump.
    static void dump(const Object& object, nlohmann::json& out);

    void onAfterUpdate(World& world, float deltaTime) override;
    void onComponentRemoved(Component& component) override;

    void add(ParticleSystem& system);
    const std::vector<ParticleSystem*>& systems() const { return systems_; }

private:
    std::vector<ParticleSystem*> systems_; // in creation order
};

} // namespace kestrune::engine
