#pragma once
#include <vector>

#include "engine/core/WorldSystem.h"

namespace kestrune::engine {

class ParticleSystem;

// Simulates every active particle system after the animators, with the scaled frame time.
class ParticleWorldSystem : public WorldSystem {
public:
    void onAfterUpdate(World& world, float deltaTime) override;
    void onComponentRemoved(Component& component) override;

    void add(ParticleSystem& system);
    const std::vector<ParticleSystem*>& systems() const { return systems_; }

private:
    std::vector<ParticleSystem*> systems_; // in creation order
};

} // namespace kestrune::engine
