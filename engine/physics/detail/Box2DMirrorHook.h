#pragma once
#include "engine/physics/detail/PhysicsSystem.h"

namespace kestrune::engine {

// The one way out to the Box2D world behind a PhysicsSystem: the world benchmark copies it into a
// bare Box2D world to compare our frame with a plain step. Nothing else may reach the simulation.
struct Box2DMirrorHook {
    static b2World& simulation(PhysicsSystem& physics) { return *physics.b2_; }
};

} // namespace kestrune::engine
