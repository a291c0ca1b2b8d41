/*
 * Runs the life of a particle system: play, pause and stop move a small state machine, and
 * simulate() ages, moves and emits while it is playing. New particles from the rate, a burst or
 * emit() all go through spawn(), which applies the cap, draws the start values from the system's
 * own generator and converts them to the simulation space. The cycle clock, the carried fraction
 * of the rate and the emitting flag persist between steps, and a fresh play resets them.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleWorldSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {
namespace {

// Ceiling over maxParticles and over what the rate may request in one step, which keeps the cast
// to int in range.
constexpr int kParticleLimit = 100000;
// A frame long enough to cross many cycles emits the bursts of the last few only.
constexpr int kMaxCyclesPerFrame = 8;

Vector3 scaled(const Vector3& a, const Vector3& s) { return {a.x * s.x, a.y * s.y, a.z * s.z}; }

} // namespace

void ParticleSystem::describe(ComponentType<ParticleSystem>& t) {
    KESTRUNE_FIELD(t, main);
    KESTRUNE_FIELD(t, emission);
    KESTRUNE_FIELD(t, shape);
    KESTRUNE_FIELD(t, velocityOverLifetime);
    KESTRUNE_FIELD(t, randomSeed);
}

KESTRUNE_COMPONENT(ParticleSystem, t) { ParticleSystem::describe(t); }

// Seeds once per component: later calls return early, so a replay continues the random sequence,
// and changing randomSeed after the first call has no effect.
void ParticleSystem::seedGenerator() {
    if (seeded_) return;
    seeded_ = true;
    random_.seed(randomSeed != 0 ? randomSeed : 0x9E3779B9ull * serial() + 1);
}

void ParticleSystem::onCreate() {
    // Drawn by a renderer beside it; one is added when the scene gave none.
    if (!gameObject().getComponent<ParticleSystemRenderer>()) gameObject().addComponent<ParticleSystemRenderer>();
    seedGenerator();
    particles_.reserve(static_cast<size_t>(std::clamp(main.maxParticles, 0, kParticleLimit)));
    if (auto* system = world().system<ParticleWorldSystem>()) system->add(*this);
}

void ParticleSystem::onEnable() {
    if (main.playOnAwake) playSelf();
}

// Acts on this system alone and drops its live particles; enabling it again starts a cycle only
// with playOnAwake.
void ParticleSystem::onDisable() { stopSelf(ParticleStopBehavior::StopEmittingAndClear); }

// The actions passed in change only the particle system's own state, so the child and component
// lists stay untouched while they are iterated.
template <class F>
void ParticleSystem::forSelfAndChildren(bool withChildren, F&& action) {
    action(*this);
    if (!withChildren) return;
    // Depth first through the descendants, without a temporary list.
    struct Walk {
        static void visit(Transform& t, F& f) {
            for (Transform* child : t.children()) {
                for (const auto& c : child->gameObject().components())
                    if (auto* ps = c->componentClass().cast<ParticleSystem>(c.get()); ps && !ps->isDestroying()) f(*ps);
                visit(*child, f);
            }
        }
    };
    Walk::visit(transform(), action);
}

void ParticleSystem::play(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& p) { p.playSelf(); });
}
void ParticleSystem::pause(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& p) { p.pauseSelf(); });
}
void ParticleSystem::stop(bool withChildren, ParticleStopBehavior behavior) {
    forSelfAndChildren(withChildren, [behavior](ParticleSystem& p) { p.stopSelf(behavior); });
}
void ParticleSystem::clear(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& p) { p.clearSelf(); });
}

void ParticleSystem::playSelf() {
    seedGenerator();
    // Resuming keeps the cycle time, the carry and the emitting flag, so a system paused while
    // playing out resumes without emitting.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing && emitting_) return;
    // From stopped, or from playing out after a stop: a fresh cycle (live particles stay).
    state_ = State::Playing;
    emitting_ = true;
    cycleStart_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::pauseSelf() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::stopSelf(ParticleStopBehavior behavior) {
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        particles_.clear();
        state_ = State::Stopped;
        cycleTime_ = 0;
    } else if (particles_.empty()) {
        state_ = State::Stopped;
        cycleTime_ = 0;
    } else if (state_ == State::Paused) {
        // Stopping a paused system releases it: its particles play out.
        state_ = State::Playing;
    }
}

Vector3 ParticleSystem::worldPosition(const Particle& p) const {
    const Vector3 v(p.position.x, p.position.y, 0);
    return main.simulationSpace == ParticleSpace::World ? v : transform().transformPoint(v);
}

void ParticleSystem::simulate(float deltaTime) {
    // The negated test rejects a NaN step along with zero and negative ones.
    if (state_ != State::Playing || !(deltaTime > 0)) return;

    // Age and move the live particles; the dead are swapped out.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            // The last particle takes the dead one's place and i stays put, so the moved one is
            // still aged in this step. List order is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.position += (p.velocity + p.extraVelocity) * deltaTime;
        ++i;
    }

    // Emission follows the movement loop, so particles born in this step are first aged and moved
    // in the next.
    if (emitting_) {
        const double duration = std::max(main.duration, 0.0001f);
        const double from = cycleTime_;
        double to = from + deltaTime;
        double emitSpan = deltaTime;
        bool ends = false;
        if (!main.looping && to >= duration) {
            // A one-shot system emits only for the rest of its cycle: with duration 5, a step of
            // 0.25 from 4.9 counts about 0.1 s.
            emitSpan = std::max(0.0, duration - from);
            to = duration;
            ends = true;
        }
        if (emission.enabled) {
            // Carries the fraction over: at rate 10 with steps of 0.04 s the carry goes 0.4, 0.8,
            // 1.2, which spawns one and leaves 0.2.
            rateCarry_ += std::max(0.0f, emission.rateOverTime) * emitSpan;
            const double whole = std::floor(rateCarry_);
            rateCarry_ -= whole;
            spawn(static_cast<int>(std::min(whole, static_cast<double>(kParticleLimit))));
            emitBursts(from, to, cycleStart_);
        }
        cycleStart_ = false;
        if (ends) {
            emitting_ = false;
            cycleTime_ = duration;
        } else if (to >= duration) {
            // Next cycle; bursts of the cycles passed over are skipped beyond a few.
            int cycles = 0;
            // With duration 5, a step of 0.25 from 4.9 gives 5.15; one pass brings it to 0.15 and
            // fires the new cycle's bursts from 0 to 0.15, both ends included.
            while (to >= duration && cycles < kMaxCyclesPerFrame) {
                to -= duration;
                ++cycles;
                if (emission.enabled) emitBursts(0, to, true);
            }
            // Whole cycles can remain when the loop stops at its limit; fmod removes them so the
            // clock stays below the duration.
            cycleTime_ = std::fmod(to, duration);
        } else {
            cycleTime_ = to;
        }
    }
    if (!emitting_ && particles_.empty()) {
        state_ = State::Stopped;
        cycleTime_ = 0;
    }
}

// Fires the bursts in (from, to], so one exactly between two steps belongs to the earlier step.
// includeFrom closes the lower end for the start of a cycle, where a burst at 0 would otherwise be
// missed.
void ParticleSystem::emitBursts(double from, double to, bool includeFrom) {
    for (const auto& b : emission.bursts) {
        const double t = b.time;
        if ((t > from || (includeFrom && t >= from)) && t <= to) spawn(b.count);
    }
}

void ParticleSystem::emit(int count) {
    seedGenerator();
    spawn(count);
    // Starts playing only if something was spawned: with a cap of 0 the system stays stopped.
    if (state_ == State::Stopped && !particles_.empty()) {
        state_ = State::Playing;
        emitting_ = false;
    }
}

void ParticleSystem::spawn(int count) {
    const int cap = std::clamp(main.maxParticles, 0, kParticleLimit);
    // The room left is negative when maxParticles was lowered below the live count; nothing is
    // spawned then.
    count = std::min(count, cap - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    // Reserving the whole cap means push_back below does not reallocate, even after maxParticles
    // was raised.
    if (particles_.capacity() < static_cast<size_t>(cap)) particles_.reserve(static_cast<size_t>(cap));

    const Quaternion shapeRotation = Quaternion::Euler(shape.rotation);
    const bool world = main.simulationSpace == ParticleSpace::World;
    const Transform& t = transform();
    const Quaternion systemRotation = t.rotation();
    for (int n = 0; n < count; ++n) {
        Vector3 pos(0, 0, 0);
        Vector3 dir(0, 1, 0);
        if (shape.enabled) {
            switch (shape.kind) {
            case ParticleShapeModule::Kind::Cone: {
                const float u = random_.Range(-1.0f, 1.0f);
                pos = Vector3(u * shape.radius, 0, 0);
                // With angle 25, u = 1 gives a tilt of -25 degrees and a direction of about (0.42,
                // 0.91), leaning right from the right end; u = 0 goes straight up.
                const float tilt = -u * shape.angle * Mathf::Deg2Rad;
                dir = Vector3(-std::sin(tilt), std::cos(tilt), 0);
                break;
            }
            case ParticleShapeModule::Kind::Circle: {
                const Vector2 c = random_.insideUnitCircle();
                pos = Vector3(c.x * shape.radius, c.y * shape.radius, 0);
                const Vector2 out = c.normalized();
                // A point at the centre has no outward direction, so it heads up.
                dir = out == Vector2::zero() ? Vector3(0, 1, 0) : Vector3(out.x, out.y, 0);
                break;
            }
            case ParticleShapeModule::Kind::Box:
                pos = Vector3(random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f), 0);
                break;
            }
            pos = shapeRotation * scaled(pos, shape.scale) + shape.position;
            // Normalised after scaling, so the shape's scale can turn the direction but not change
            // the speed. A direction scaled to zero stays zero and leaves no start velocity.
            dir = (shapeRotation * scaled(dir, shape.scale)).normalized();
        }
        // Random ranges draw from the shared generator, so reordering the evaluations changes what
        // a fixed randomSeed produces.
        Vector3 velocity = dir * main.startSpeed.evaluate(random_);
        if (world) {
            pos = t.transformPoint(pos);
            // Velocity takes the rotation but not the object's scale, unlike the position above.
            velocity = systemRotation * velocity;
        }
        Vector3 extra(0, 0, 0);
        if (velocityOverLifetime.enabled) {
            extra = Vector3(velocityOverLifetime.x.evaluate(random_), velocityOverLifetime.y.evaluate(random_),
                            velocityOverLifetime.z.evaluate(random_));
            const bool extraWorld = velocityOverLifetime.space == ParticleSpace::World;
            // Rotates the extra velocity only when its space differs from the one the particles
            // are kept in.
            if (world && !extraWorld) extra = systemRotation * extra;
            else if (!world && extraWorld) extra = Quaternion::Inverse(systemRotation) * extra;
        }
        Particle p;
        // Depth takes part in the rotations above and is dropped here, as particles are 2D.
        p.position = Vector2(pos.x, pos.y);
        p.velocity = Vector2(velocity.x, velocity.y);
        p.extraVelocity = Vector2(extra.x, extra.y);
        p.lifetime = std::max(main.startLifetime.evaluate(random_), 0.0001f);
        p.size = main.startSize.evaluate(random_);
        p.color = main.startColor;
        particles_.push_back(p);
    }
}

} // namespace kestrune::engine
