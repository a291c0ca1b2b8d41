/*
 * Holds the settings that ParticleSystem reads afresh at each step and spawn, so a change made
 * while it plays takes effect from the next one.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/particles/ParticleRange.h"
#include "engine/particles/ParticleSpace.h"
#include "engine/scene/FieldList.h"

namespace kestrune::engine {

// What every particle starts with, and how long one emission cycle lasts.
struct ParticleMainModule {
    // Raised to at least 0.0001 while simulating, so a zero or negative value still gives a cycle.
    float duration = 5; // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime = ParticleRange::constant(5);
    ParticleRange startSpeed = ParticleRange::constant(5);
    ParticleRange startSize = ParticleRange::constant(1);
    Color startColor = Color::white();
    // Clamped to 0..100000 where it is used; at the cap new particles are dropped and the live
    // ones stay.
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;

    static void reflect(FieldList<ParticleMainModule>& f) {
        KESTRUNE_FIELD(f, duration);
        KESTRUNE_FIELD(f, looping);
        KESTRUNE_FIELD(f, playOnAwake);
        KESTRUNE_FIELD(f, startLifetime);
        KESTRUNE_FIELD(f, startSpeed);
        KESTRUNE_FIELD(f, startSize);
        KESTRUNE_FIELD(f, startColor);
        KESTRUNE_FIELD(f, maxParticles);
        KESTRUNE_FIELD(f, simulationSpace);
    }
};

} // namespace kestrune::engine
