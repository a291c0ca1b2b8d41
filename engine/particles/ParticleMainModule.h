#pragma once
#include "engine/math/Color.h"
#include "engine/particles/ParticleRange.h"
#include "engine/particles/ParticleSpace.h"
#include "engine/scene/FieldList.h"

namespace kestrune::engine {

// What every particle starts with, and how long one emission cycle lasts.
struct ParticleMainModule {
    float duration = 5; // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime = ParticleRange::constant(5);
    ParticleRange startSpeed = ParticleRange::constant(5);
    ParticleRange startSize = ParticleRange::constant(1);
    Color startColor = Color::white();
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;

    static void reflect(FieldList<ParticleMainModule>& f) {
        f.field("duration", &ParticleMainModule::duration)
            .field("looping", &ParticleMainModule::looping)
            .field("playOnAwake", &ParticleMainModule::playOnAwake)
            .field("startLifetime", &ParticleMainModule::startLifetime)
            .field("startSpeed", &ParticleMainModule::startSpeed)
            .field("startSize", &ParticleMainModule::startSize)
            .field("startColor", &ParticleMainModule::startColor)
            .field("maxParticles", &ParticleMainModule::maxParticles)
            .field("simulationSpace", &ParticleMainModule::simulationSpace);
    }
};

} // namespace kestrune::engine
