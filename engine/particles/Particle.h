#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {

// One live particle, in its system's simulation space (see ParticleSystem::worldPosition).
struct Particle {
    Vector2 position;
    Vector2 velocity;      // from the start speed and shape
    Vector2 extraVelocity; // from velocity over lifetime
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

} // namespace kestrune::engine
