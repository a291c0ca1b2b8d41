#pragma once
#include "engine/particles/ParticleRange.h"
#include "engine/particles/ParticleSpace.h"
#include "engine/scene/FieldList.h"

namespace kestrune::engine {

// Velocity over lifetime: a velocity added to each particle's own, picked when it is born.
struct ParticleVelocityModule {
    bool enabled = false;
    ParticleRange x = ParticleRange::constant(0);
    ParticleRange y = ParticleRange::constant(0);
    ParticleRange z = ParticleRange::constant(0);
    ParticleSpace space = ParticleSpace::Local;

    static void reflect(FieldList<ParticleVelocityModule>& f) {
        f.field("enabled", &ParticleVelocityModule::enabled)
            .field("x", &ParticleVelocityModule::x)
            .field("y", &ParticleVelocityModule::y)
            .field("z", &ParticleVelocityModule::z)
            .field("space", &ParticleVelocityModule::space);
    }
};

} // namespace kestrune::engine
