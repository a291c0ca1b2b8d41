// The step driver: one physics step and one late step with every slot filled by a mechanism that
// does nothing but count, so the figure is the driver's own cost; and one real lever step.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "frame/FixedStepped.h"
#include "frame/Shadow_Material.h"
#include "mechanisms/Gear_And_Switch.h"
#include "support/AllocationCounter.h"
#include "support/BenchMain.h"

using namespace kestrune::engine;
using Kestrune_456::Shadow_Material;

namespace {

// Component lets it be attached to an object, and FixedStepped lets the driver hold it in a slot.
struct Counter : Component, Kestrune_456::FixedStepped {
    long long steps = 0;
    void FixedUpdateMe() override { ++steps; }
};

// The runner's world holds the objects, and the raw pointers here refer into it, so they are valid
// only while this struct lives. Each benchmark builds its own.
struct FullDriver {
    SceneRunner runner;
    Shadow_Material* driver = nullptr;
    std::vector<Counter*> counters;
    FullDriver() {
        World& w = runner.world();
        driver = &w.createObject("Driver").addComponent<Shadow_Material>();
        // Counters are pushed in slot order, so counters[i] is the mechanism in slot i.
        for (size_t i = 0; i < Shadow_Material::SlotCount; ++i) {
            counters.push_back(&w.createObject("Mechanism").addComponent<Counter>());
            driver->SetSlot(static_cast<Shadow_Material::Slot>(i), counters.back());
        }
        // One ordinary frame runs before the flag is raised. After that the benchmarks call the
        // driver themselves and the runner steps no more.
        runner.runFrame(0.02f);
        driver->RunShadowScript = true;
    }
};

void BM_DriverPhysicsStepAll26Slots(benchmark::State& state) {
    FullDriver f;
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    // Calling the step directly leaves the rest of the frame loop out of the time.
    for (auto _ : state) f.driver->onPhysicsStep();
    kestrune::bench::counting = false;
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(state.iterations()));
    // Index 6 is the seventh slot counting from one. A zero here would show that the steps never
    // reached the mechanism.
    state.counters["slot7_steps"] = static_cast<double>(f.counters[6]->steps);
}
BENCHMARK(BM_DriverPhysicsStepAll26Slots)->Unit(benchmark::kMicrosecond);

void BM_DriverLateStep4Slots(benchmark::State& state) {
    FullDriver f;
    for (auto _ : state) f.driver->onAfterFrame();
}
BENCHMARK(BM_DriverLateStep4Slots)->Unit(benchmark::kMicrosecond);

void BM_DriverPhysicsStepEmpty(benchmark::State& state) {
    FullDriver f;
    // The constructor has just filled the slots, so the reset must come after it and before the
    // timed loop.
    f.driver->ResetAllComponant();
    for (auto _ : state) f.driver->onPhysicsStep();
}
BENCHMARK(BM_DriverPhysicsStepEmpty)->Unit(benchmark::kMicrosecond);

// A start-or-stop lever pushed to and fro, driving a block along its line.
void BM_LeverStepWithBlock(benchmark::State& state) {
    SceneRunner runner;
    World& w = runner.world();
    Object& l = w.createObject("Lever");
    Object& g = w.createObject("gear");
    // The gear is made a child before the lever component is added, so it is already in place when
    // that component first runs.
    g.transform().setParent(&l.transform());
    Object& block = w.createObject("Block");
    auto& lever = l.addComponent<Kestrune_456::Gear_And_Switch>();
    lever.Gear_List = Kestrune_456::Gear_And_Switch::Gear_Mathurd::Start_Or_Stop;
    lever.Its_Up_And_Down = true;
    lever.DoObject = &block;
    lever.Moving_Posi = {0, 2};
    runner.runFrame(0.02f);
    long long n = 0;
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    for (auto _ : state) {
        // The push changes sign every 400 steps: n from 0 to 399 gives 1, 400 to 799 gives -1, and
        // 800 gives 1 again. With a constant sign the lever would be pushed one way for the whole
        // run.
        lever.Move_Side = (n++ / 400) % 2 ? -1.0f : 1.0f;
        lever.FixedUpdateMe();
    }
    kestrune::bench::counting = false;
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LeverStepWithBlock)->Unit(benchmark::kMicrosecond);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
