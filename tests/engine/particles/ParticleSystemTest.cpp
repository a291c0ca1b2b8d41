/*
 * Drives particle systems through a scene runner at a fixed frame time and checks their life
 * cycle, emission counts and motion. Nearly all tests build on one setup that emits one particle
 * per frame, each living 64 frames, so expected counts follow from the number of frames run.
 * Playing and emitting are separate states: a system that no longer emits still plays until its
 * last particle dies. Settings are changed on the stopped system, then play() or emit() starts it
 * and frames advance it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorldSystem.h"
#include "engine/scene/SceneRunner.h"

using namespace kestrune::engine;

namespace {

// 1/64 is exact in binary, so adding up frame times brings no rounding error, and a rate of 64
// gives one particle per frame.
constexpr float kDt = 1.0f / 64;

// A system that emits a steady 64 particles a second, each living 1 s, and never plays by itself.
ParticleSystem& addSteady(Object& o) {
    auto& ps = o.addComponent<ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.duration = 5;
    ps.main.looping = true;
    ps.main.startLifetime = ParticleRange::constant(1);
    ps.main.startSpeed = ParticleRange::constant(0);
    ps.emission.rateOverTime = 64;
    ps.shape.enabled = false;
    ps.stop(false, ParticleStopBehavior::StopEmittingAndClear); // it started on being added
    return ps;
}

// One frame runs while the system is stopped, so a test begins with no particles. The two pointers
// refer to objects in the runner's world and are valid as long as the rig lives.
struct Rig {
    SceneRunner runner;
    Object* object = nullptr;
    ParticleSystem* ps = nullptr;
    Rig() {
        object = &runner.world().createObject("Dust");
        ps = &addSteady(*object);
        runner.runFrames(1, kDt);
    }
    void frames(int n) { runner.runFrames(n, kDt); }
};

} // namespace

TEST(ParticleSystem, StopLetsLiveParticlesPlayOutWhileStopAndClearEndsAtOnce) {
    {
        Rig rig;
        rig.ps->play();
        rig.frames(32); // half a second: 32 live
        EXPECT_EQ(rig.ps->particleCount(), 32);
        rig.ps->stop();
        EXPECT_TRUE(rig.ps->isPlaying()) << "particles still play out";
        EXPECT_FALSE(rig.ps->isEmitting());
        // The oldest particle is now 48 frames old, short of its 64.
        rig.frames(16);
        EXPECT_EQ(rig.ps->particleCount(), 32) << "no new particle, none dead yet";
        // This makes 64 frames since the stop, so even the particle born last has reached its full
        // second.
        rig.frames(48);
        EXPECT_EQ(rig.ps->particleCount(), 0);
        EXPECT_TRUE(rig.ps->isStopped()) << "a stopped system ends when its last particle dies";
    }
    {
        Rig rig;
        rig.ps->play();
        rig.frames(32);
        rig.ps->stop(true, ParticleStopBehavior::StopEmittingAndClear);
        EXPECT_EQ(rig.ps->particleCount(), 0);
        EXPECT_TRUE(rig.ps->isStopped());
        rig.frames(10);
        EXPECT_EQ(rig.ps->particleCount(), 0);
    }
    {
        // Clear alone empties the system but keeps it emitting.
        Rig rig;
        rig.ps->play();
        rig.frames(32);
        rig.ps->clear();
        EXPECT_EQ(rig.ps->particleCount(), 0);
        // Eight more frames give eight new particles, without another play().
        rig.frames(8);
        EXPECT_EQ(rig.ps->particleCount(), 8);
        EXPECT_TRUE(rig.ps->isEmitting());
    }
}

TEST(ParticleSystem, PauseFreezesParticlesInPlaceAndPlayResumes) {
    Rig rig;
    rig.ps->main.startSpeed = ParticleRange::constant(2);
    rig.ps->play();
    rig.frames(16);
    const int count = rig.ps->particleCount();
    const Vector2 first = rig.ps->particles().front().position;
    rig.ps->pause();
    EXPECT_TRUE(rig.ps->isPaused());
    EXPECT_FALSE(rig.ps->isPlaying());
    // 100 frames are about 1.56 s against a lifetime of 1 s.
    rig.frames(100); // far past every lifetime: nothing moves, nothing dies
    EXPECT_EQ(rig.ps->particleCount(), count);
    EXPECT_EQ(rig.ps->particles().front().position, first);
    rig.ps->play();
    EXPECT_TRUE(rig.ps->isPlaying());
    rig.frames(1);
    // With the shape off, particles head straight up, so movement shows in y. One frame at speed 2
    // is 0.03, far above the tolerance of ==.
    EXPECT_GT(rig.ps->particles().front().position.y, first.y);
    EXPECT_NEAR(rig.ps->time(), 17 * kDt, 1e-5) << "the cycle resumes where it was, not from the start";
}

// Three levels are used because passing a call to direct children alone would leave the grandchild
// out.
TEST(ParticleSystem, PlayStopAndPauseReachChildSystemsUnlessToldOtherwise) {
    SceneRunner runner;
    World& w = runner.world();
    Object& parent = w.createObject("Burst");
    Object& child = w.createObject("Sparks", &parent.transform());
    Object& grandchild = w.createObject("Smoke", &child.transform());
    ParticleSystem& a = addSteady(parent);
    ParticleSystem& b = addSteady(child);
    ParticleSystem& c = addSteady(grandchild);
    runner.runFrames(1, kDt);

    a.play();
    EXPECT_TRUE(b.isPlaying());
    EXPECT_TRUE(c.isPlaying());
    runner.runFrames(8, kDt);
    // The grandchild has really run for these frames and not merely changed its state.
    EXPECT_EQ(c.particleCount(), 8);

    a.pause();
    EXPECT_TRUE(b.isPaused() && c.isPaused());
    a.play();
    EXPECT_TRUE(b.isPlaying() && c.isPlaying());

    // The first argument is the one that includes the children.
    a.stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(b.particleCount() + c.particleCount(), 0);
    EXPECT_TRUE(b.isStopped() && c.isStopped());

    a.play(false);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying()) << "play(false) leaves the children alone";
    b.play();
    EXPECT_TRUE(c.isPlaying()) << "a child passes play on to its own children";
}

TEST(ParticleSystem, DurationEndsANonLoopingCycleAndBurstsFireOncePerCycle) {
    Rig rig;
    rig.ps->main.looping = false;
    // Half a second is 32 frames.
    rig.ps->main.duration = 0.5f; // set while stopped, as effects do before playing
    rig.ps->emission.rateOverTime = 0;
    rig.ps->emission.bursts = {{0, 5}, {0.25f, 3}};
    rig.ps->play();
    rig.frames(1);
    EXPECT_EQ(rig.ps->particleCount(), 5) << "the burst at time 0 fires on the first frame";
    // 17 frames are 0.266 s, just past the second burst at 0.25 s, so the count is 5 + 3.
    rig.frames(16);
    EXPECT_EQ(rig.ps->particleCount(), 8);
    // After 33 frames the cycle is over, but no particle is a second old yet.
    rig.frames(16);
    EXPECT_FALSE(rig.ps->isEmitting()) << "the cycle ended at its duration";
    EXPECT_EQ(rig.ps->particleCount(), 8);
    // The later burst was born at about frame 16 and is dead by about frame 81; 93 have run.
    rig.frames(60);
    EXPECT_TRUE(rig.ps->isStopped());

    // Looping: each cycle fires its bursts again.
    rig.ps->main.looping = true;
    rig.ps->play();
    // 60 frames are 0.94 s: bursts fall at 0, 0.25, 0.5 and 0.75 s, making 5 + 3 + 5 + 3 = 16.
    // Running past 1 s would lose the first five particles.
    rig.frames(60); // into the second cycle of 0.5 s, past its second burst
    EXPECT_EQ(rig.ps->particleCount(), 16);
}

TEST(ParticleSystem, ShapeRotationAndScaleAndVelocityOverLifetimeSteerTheParticles) {
    struct Case {
        const char* what;
        Vector3 rotation;
        Vector3 scale;
        float extraX;
        Vector2 expectedVelocity; // per particle, with start speed 1 heading up the shape
    };
    const Case cases[] = {
        {"plain", {0, 0, 0}, {1, 1, 1}, 0, {0, 1}},
        {"turned 90 about z", {0, 0, 90}, {1, 1, 1}, 0, {-1, 0}},
        {"upside down", {0, 0, 180}, {1, 1, 1}, 0, {0, -1}},
        // Turned half way round the vertical axis the heading stays up; only x mirrors.
        {"turned 180 about y", {0, 180, 0}, {1, 1, 1}, 0, {0, 1}},
        {"with x over lifetime", {0, 0, 0}, {1, 1, 1}, 3, {3, 1}},
    };
    for (const Case& c : cases) {
        Rig rig;
        // A cone with angle 0 and radius 0 has one birth point and one heading, which takes chance
        // out of the expected velocity.
        rig.ps->shape.enabled = true;
        rig.ps->shape.kind = ParticleShapeModule::Kind::Cone;
        rig.ps->shape.angle = 0;
        rig.ps->shape.radius = 0;
        rig.ps->shape.rotation = c.rotation;
        rig.ps->shape.scale = c.scale;
        rig.ps->main.startSpeed = ParticleRange::constant(1);
        // The module stays off when there is nothing to add, so the other cases test the shape
        // alone.
        rig.ps->velocityOverLifetime.enabled = c.extraX != 0;
        rig.ps->velocityOverLifetime.x = ParticleRange::constant(c.extraX);
        rig.ps->play();
        rig.frames(1);
        ASSERT_EQ(rig.ps->particleCount(), 1) << c.what;
        const Particle& p = rig.ps->particles().front();
        // Velocity over lifetime is kept apart from the start velocity; the motion is their sum,
        // for instance (0, 1) + (3, 0) = (3, 1).
        const Vector2 v = p.velocity + p.extraVelocity;
        EXPECT_NEAR(v.x, c.expectedVelocity.x, 1e-4) << c.what;
        EXPECT_NEAR(v.y, c.expectedVelocity.y, 1e-4) << c.what;
    }

    // The shape's scale spreads where particles are born.
    Rig rig;
    rig.ps->shape.enabled = true;
    rig.ps->shape.kind = ParticleShapeModule::Kind::Box;
    // Width 4 puts births between x = -2 and 2, height 0.01 within 0.005 of the axis. The start
    // speed is still 0, so positions after a frame are birth positions.
    rig.ps->shape.scale = Vector3(4, 0.01f, 1);
    rig.ps->emission.rateOverTime = 0;
    rig.ps->emission.bursts = {{0, 200}};
    // The cap must hold the whole burst, or fewer particles would be sampled.
    rig.ps->main.maxParticles = 200;
    rig.ps->play();
    rig.frames(1);
    float minX = 10, maxX = -10, maxY = 0;
    for (const Particle& p : rig.ps->particles()) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        maxY = std::max(maxY, std::fabs(p.position.y));
    }
    EXPECT_LT(minX, -1.5f);
    EXPECT_GT(maxX, 1.5f);
    EXPECT_LE(maxX, 2.0f);
    EXPECT_LT(maxY, 0.01f);
}

TEST(ParticleSystem, EmitAddsParticlesAtOnceAndMaxParticlesCapsTheCount) {
    Rig rig;
    rig.ps->main.maxParticles = 10;
    rig.ps->emit(4);
    EXPECT_EQ(rig.ps->particleCount(), 4);
    EXPECT_TRUE(rig.ps->isPlaying()) << "emitted particles play out";
    EXPECT_FALSE(rig.ps->isEmitting());
    rig.frames(32);
    EXPECT_EQ(rig.ps->particleCount(), 4) << "emit does not start the emission";
    // The cap counts live particles too: four exist, so just six of the hundred are added.
    rig.ps->emit(100);
    EXPECT_EQ(rig.ps->particleCount(), 10);
    // The six newest reach their full second here, which leaves the system empty.
    rig.frames(64);
    EXPECT_TRUE(rig.ps->isStopped());
}

TEST(ParticleSystem, ParticlesFollowTheSceneTimeAndADisabledSystemClears) {
    Rig rig;
    rig.ps->play();
    // The system is playing, yet ten frames of scaled time add up to zero.
    rig.runner.world().time().setTimeScale(0);
    rig.frames(10);
    EXPECT_EQ(rig.ps->particleCount(), 0) << "time scale 0 freezes the simulation";
    rig.runner.world().time().setTimeScale(1);
    rig.frames(10);
    EXPECT_EQ(rig.ps->particleCount(), 10);
    rig.ps->setEnabled(false);
    // Disabling clears at once, before another frame runs.
    EXPECT_EQ(rig.ps->particleCount(), 0);
    rig.frames(10);
    EXPECT_EQ(rig.ps->particleCount(), 0);
}

TEST(ParticleSystem, TwoRunsWithTheSameSeedEmitTheSameParticles) {
    // Each call builds its own world, so nothing but the seed ties the two runs together. Speed
    // and shape are given room to vary; with fixed settings, equal output would prove little.
    auto run = [] {
        Rig rig;
        rig.ps->randomSeed = 7;
        rig.ps->shape.enabled = true;
        rig.ps->main.startSpeed = ParticleRange::between(1, 3);
        rig.ps->play();
        rig.frames(20);
        std::string s;
        for (const Particle& p : rig.ps->particles())
            s += std::to_string(p.position.x) + "," + std::to_string(p.position.y) + ";";
        return s;
    };
    EXPECT_EQ(run(), run());
}
