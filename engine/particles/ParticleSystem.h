#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleEmissionModule.h"
#include "engine/particles/ParticleMainModule.h"
#include "engine/particles/ParticleShapeModule.h"
#include "engine/particles/ParticleStopBehavior.h"
#include "engine/particles/ParticleVelocityModule.h"

namespace kestrune::engine {

template <class T>
class ComponentType;

// Emits and moves small particles; the particle system of the world simulates it after the
// frame updates with the scaled frame time, and a ParticleSystemRenderer on the same object
// (added when missing) draws them. The play controls act on the particle systems of
// the object's descendants too unless told otherwise.
//
//     dust->play();                                   // starts, or resumes after pause()
//     dust->stop(true, ParticleStopBehavior::StopEmittingAndClear);
//
// States: stopped (no particles), playing (emitting, or stopped emitting while particles play
// out; isPlaying() stays true until the last one dies) and paused (everything frozen).
class ParticleSystem : public Component {
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleVelocityModule velocityOverLifetime;
    // Seed of this system's own generator; 0 derives one from the component's creation order.
    uint32_t randomSeed = 0;

    void play(bool withChildren = true);
    void pause(bool withChildren = true);
    void stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void clear(bool withChildren = true);
    // Emits `count` particles now, on this system only, whatever its emission settings; a stopped
    // system plays them out without emitting more, a paused one holds them until it resumes.
    void emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    // Seconds into the current emission cycle.
    float time() const { return static_cast<float>(cycleTime_); }

    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 worldPosition(const Particle& p) const;

    // One step of the simulation; the particle world system calls it every frame.
    void simulate(float deltaTime);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(ComponentType<ParticleSystem>& type);

private:
    enum class State { Stopped, Playing, Paused };

    template <class F>
    void forSelfAndChildren(bool withChildren, F&& action);
    void playSelf();
    void pauseSelf();
    void stopSelf(ParticleStopBehavior behavior);
    void clearSelf() { particles_.clear(); }
    void spawn(int count);
    void emitBursts(double from, double to, bool includeFrom);
    void seedGenerator();

    State state_ = State::Stopped;
    bool emitting_ = false;
    bool cycleStart_ = false; // bursts at time 0 of the cycle still due
    double cycleTime_ = 0;
    double rateCarry_ = 0;
    bool seeded_ = false;
    Random random_;
    std::vector<Particle> particles_;
};

} // namespace kestrune::engine
