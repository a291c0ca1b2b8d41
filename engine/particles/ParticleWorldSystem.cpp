/*
 * Keeps the list of particle systems and steps the active ones after the update. A ParticleSystem
 * adds itself in onCreate() and onComponentRemoved() takes it out, which has to happen before the
 * component is freed because the list holds plain pointers. Sorting by serial() makes the stepping
 * order independent of the order of adding.
 */
#include "engine/particles/ParticleWorldSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace kestrune::engine {

void ParticleWorldSystem::install(World& world, const EngineSetup&) {
    world.addSystem(std::make_unique<ParticleWorldSystem>());
}

// The dump shows each system's state and live count, so scenario tests can assert on them.
void ParticleWorldSystem::dump(const Object& o, nlohmann::json& j) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& c : o.components())
        if (const auto* p = dynamic_cast<const ParticleSystem*>(c.get()))
            list.push_back({{"state", p->isPaused() ? "paused" : (p->isPlaying() ? "playing" : "stopped")},
                            {"emitting", p->isEmitting()},
                            {"count", p->particleCount()}});
    // An object without particle systems gets no "particles" key at all.
    if (!list.empty()) j["particles"] = std::move(list);
}

void ParticleWorldSystem::add(ParticleSystem& system) {
    // A repeated add is ignored, so no system is stepped twice in a frame.
    if (std::find(systems_.begin(), systems_.end(), &system) != systems_.end()) return;
    auto at = std::upper_bound(systems_.begin(), systems_.end(), system.serial(),
                               [](uint64_t s, const ParticleSystem* other) { return s < other->serial(); });
    systems_.insert(at, &system);
}

void ParticleWorldSystem::onComponentRemoved(Component& component) {
    // Compares addresses only; a component that is not in the list changes nothing.
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(),
                                  [&](ParticleSystem* p) { return static_cast<Component*>(p) == &component; }),
                   systems_.end());
}

void ParticleWorldSystem::onAfterUpdate(World&, float deltaTime) {
    // Simulating creates nothing, so the list is stable here.
    for (ParticleSystem* p : systems_)
        if (p->isActiveAndEnabled() && !p->isDestroying()) p->simulate(deltaTime);
}

} // namespace kestrune::engine
