// Frame cost and steady-state allocations of the animators, particle systems and sound sources.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorldSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/AllocationCounter.h"
#include "support/AllocationsPerStep.h"
#include "support/BenchMain.h"

using namespace kestrune::engine;

namespace {

// Three benchmarks each build a World around one system, fill it with many components of one kind
// and pass it to a shared helper. The helper runs the world past its start-up frames, then times
// single frames and counts their allocations. The animator case also needs the JSON controller
// below and a driver component, which feeds the parameters and receives the clip events. Every
// frame advances by this fixed step, so the simulated work does not depend on the machine's speed.
constexpr float kDt = 1.0f / 60;

// Ten parameters of every kind, a looping walk with four events and transitions on them.
const char* kController = R"({
  "parameters": [
    {"name": "Speed", "type": "float"}, {"name": "vSpeed", "type": "float"}, {"name": "RunAngle", "type": "float"},
    {"name": "Slope Up", "type": "float"}, {"name": "Jumb_Stand_or_Run", "type": "int"},
    {"name": "Get Light", "type": "int"}, {"name": "FinaleAttack", "type": "int"},
    {"name": "OnLadder", "type": "bool"}, {"name": "ResetFroDefoalt", "type": "bool"}, {"name": "Jump", "type": "trigger"}
  ],
  "clips": [
    {"name": "walk", "length": 0.5, "loop": true,
     "events": [{"time": 0, "function": "Step"}, {"time": 0.125, "function": "Dust", "int": 2},
                {"time": 0.25, "function": "Step"}, {"time": 0.375, "function": "Dust", "int": 3}]},
    {"name": "idle", "length": 2, "loop": true},
    {"name": "air", "length": 1, "loop": true}
  ],
  "states": [
    {"name": "Idle", "clip": "idle", "transitions": [
      {"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]}]},
    {"name": "Walk", "clip": "walk", "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]},
      {"to": "Air", "conditions": [{"parameter": "Jump", "mode": "if"}, {"parameter": "OnLadder", "mode": "ifNot"}]}]},
    {"name": "Air", "clip": "air", "transitions": [
      {"to": "Walk", "conditions": [{"parameter": "Jumb_Stand_or_Run", "mode": "equals", "threshold": 0}]}]}
  ]
})";

// Writes all ten parameters every frame, as the boy's step does, and takes the clip's events.
struct Driver : Component {
    // onFrame picks these by index, so the order must follow the setters: 0 to 3 are floats, 4 to
    // 6 integers, 7 and 8 booleans, 9 the trigger. Being constexpr, the hashes are computed at
    // compile time and cost the measured frame nothing.
    static constexpr int kHashes[10] = {
        Animator::StringToHash("Speed"),        Animator::StringToHash("vSpeed"),
        Animator::StringToHash("RunAngle"),     Animator::StringToHash("Slope Up"),
        Animator::StringToHash("Jumb_Stand_or_Run"), Animator::StringToHash("Get Light"),
        Animator::StringToHash("FinaleAttack"), Animator::StringToHash("OnLadder"),
        Animator::StringToHash("ResetFroDefoalt"), Animator::StringToHash("Jump")};
    // Not owned. The benchmark must set it before the first frame, because onFrame uses it without
    // a check.
    Animator* animator = nullptr;
    // One full loop of the walk adds 7: two Step events of 1, and Dust events of 2 and 3.
    int steps = 0;
    int frame = 0;
    void onFrame() override {
        ++frame;
        // Cycles through 2.5, 3.5 and 1.5, so the value changes every frame yet stays above the
        // 0.1 threshold: Idle may go to Walk, but Walk never goes back to Idle.
        animator->setFloat(kHashes[0], 1.5f + static_cast<float>(frame % 3));
        animator->setFloat(kHashes[1], -0.5f);
        animator->setFloat(kHashes[2], 3.0f);
        animator->setFloat(kHashes[3], 0.0f);
        // This is 1 only on the frame that also sets Jump. From the next frame it is 0 again,
        // which is what the transition from Air back to Walk waits for.
        animator->setInteger(kHashes[4], frame % 40 == 0 ? 1 : 0);
        animator->setInteger(kHashes[5], 0);
        animator->setInteger(kHashes[6], 0);
        animator->setBool(kHashes[7], false);
        animator->setBool(kHashes[8], false);
        // Every 40th frame meets both conditions from Walk to Air, as OnLadder is kept false.
        // Forty frames are about 0.67 s, longer than the 0.5 s walk clip.
        if (frame % 40 == 0) animator->setTrigger(kHashes[9]);
    }
    void Step() { ++steps; }
    void Dust(int n) { steps += n; }
};
// These names must match the "function" entries of the controller's events; Dust's argument
// matches their "int" value.
KESTRUNE_REGISTER_COMPONENT(Driver, t) {
    t.method("Step", &Driver::Step);
    t.method("Dust", &Driver::Dust);
}

void measure(benchmark::State& state, World& world) {
    // 120 frames are 2 simulated seconds: three jumps of the driver, and more than the longest
    // particle lifetime of 1.1 s. Allocations made while things fill up therefore fall outside the
    // count.
    for (int i = 0; i < 120; ++i) world.runFrame(kDt); // reach the steady state
    kestrune::bench::measureAllocations(state, [&] { world.runFrame(kDt); });
}

void BM_FrameOf100AnimatorsWith10ParametersAndEvents(benchmark::State& state) {
    World world;
    world.addSystem(std::make_unique<AnimationSystem>());
    std::string error;
    if (!world.serviceOrDefault<AnimatorControllerLibrary>().addFromText("bench", kController, error))
        state.SkipWithError(error.c_str());
    for (int i = 0; i < 100; ++i) {
        Object& o = world.createObject("Walker " + std::to_string(i));
        auto& driver = o.addComponent<Driver>();
        driver.animator = &o.addComponent<Animator>();
        // The name is the one the controller text was added under above, so that call has to come
        // first.
        driver.animator->setController(std::string_view("bench"));
    }
    measure(state, world);
}
BENCHMARK(BM_FrameOf100AnimatorsWith10ParametersAndEvents)->Unit(benchmark::kMicrosecond);

void BM_FrameOf50ParticleSystemsOf200Particles(benchmark::State& state) {
    World world;
    world.addSystem(std::make_unique<ParticleWorldSystem>());
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 50; ++i) {
        Object& o = world.createObject("Dust " + std::to_string(i));
        auto& ps = o.addComponent<ParticleSystem>();
        ps.main.maxParticles = 200;
        ps.main.startLifetime = ParticleRange::between(0.9f, 1.1f);
        ps.main.startSpeed = ParticleRange::between(0.5f, 2.0f);
        // Even at the shortest lifetime of 0.9 s this rate would keep 360 particles alive, well
        // over the cap of 200. The cap is reached after about 0.5 s, or 30 frames, within the
        // warm-up.
        ps.emission.rateOverTime = 400; // keeps the system full at its cap
        ps.velocityOverLifetime.enabled = true;
        ps.velocityOverLifetime.x = ParticleRange::constant(1.5f);
        ps.play();
        systems.push_back(&ps);
    }
    measure(state, world);
    // Counted after the measurement, so it adds nothing to the frame cost. The total shows whether
    // the load was real: it can be at most 50 times 200, or 10,000.
    int live = 0;
    for (const ParticleSystem* ps : systems) live += ps->particleCount();
    state.counters["live_particles"] = live;
}
BENCHMARK(BM_FrameOf50ParticleSystemsOf200Particles)->Unit(benchmark::kMicrosecond);

// 300 sources (the size of the game's sound list), a third of them looping and re-voiced each
// frame, on a backend that takes the calls without keeping them.
void BM_FrameOf300SoundSources(benchmark::State& state) {
    World world;
    // The returned references are dropped; the calls are there to have the mixer and the clip
    // library in place before the audio system is built on this world.
    world.serviceOrDefault<AudioMixer>();
    world.serviceOrDefault<AudioClipLibrary>();
    world.addSystem(std::make_unique<AudioSystem>(world, std::make_unique<AudioBackend>()));
    for (int i = 0; i < 300; ++i) {
        Object& o = world.createObject("Sound " + std::to_string(i));
        auto& s = o.addComponent<AudioSource>();
        s.setClip("sound-" + std::to_string(i));
        s.setLoop(true);
        // Starts sources 0, 3, 6 and so on up to 297, which makes 100. The other 200 have a clip
        // and the loop flag but are never started, so the frame also includes idle sources.
        if (i % 3 == 0) s.play();
    }
    measure(state, world);
}
BENCHMARK(BM_FrameOf300SoundSources)->Unit(benchmark::kMicrosecond);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
