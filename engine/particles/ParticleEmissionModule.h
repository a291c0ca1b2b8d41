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
        f.field("enabled", &ParticleEmissionModule::enabled)
            .field("rateOverTime", &ParticleEmissionModule::rateOverTime)
            .field("bursts", &ParticleEmissionModule::bursts);
    }
};

} // namespace kestrune::engine
