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
        KESTRUNE_FIELD(f, enabled);
        KESTRUNE_FIELD(f, x);
        KESTRUNE_FIELD(f, y);
        KESTRUNE_FIELD(f, z);
        KESTRUNE_FIELD(f, space);
    }
};

} // namespace kestrune::engine
