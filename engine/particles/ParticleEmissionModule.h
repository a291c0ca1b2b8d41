/*
 * Sets how many particles a system gives off by itself: a steady rate plus timed bursts, both
 * skipped while `enabled` is off.
 */
#pragma once
#include <vector>

#include "engine/particles/ParticleBurst.h"
#include "engine/scene/FieldList.h"

namespace kestrune::engine {

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10; // particles per second
    std::vector<ParticleBurst> bursts;

    static void reflect(FieldList<ParticleEmissionModule>& f) {
        KESTRUNE_FIELD(f, enabled);
        KESTRUNE_FIELD(f, rateOverTime);
        KESTRUNE_FIELD(f, bursts);
    }
};

} // namespace kestrune::engine
