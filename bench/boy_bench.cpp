// The boy's step: ground probes, the collision motor's rays, gravity and the input ramp.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "player/Play_Boy.h"
#include "support/AllocationCounter.h"
#include "support/BenchMain.h"

using namespace kestrune::engine;
using Kestrune_456::Play_Boy;

namespace {

// A floor with a wall at each end and a ceiling block, so the side, down and up rays all have
// something to find while the boy walks.
const char* kLevel = R"({"objects":[
  {"id":1,"name":"Floor","layer":23,"position":[0,-0.5,0],"components":[{"type":"BoxCollider2D","fields":{"size":[60,1]}}]},
  {"id":2,"name":"Left Wall","layer":23,"position":[-25,5,0],"components":[{"type":"BoxCollider2D","fields":{"size":[1,10]}}]},
  {"id":3,"name":"Right Wall","layer":23,"position":[25,5,0],"components":[{"type":"BoxCollider2D","fields":{"size":[1,10]}}]},
  {"id":4,"name":"Ceiling","layer":23,"position":[0,2.6,0],"components":[{"type":"BoxCollider2D","fields":{"size":[6,0.4]}}]},
  {"id":5,"name":"Boy","tag":"Player","layer":8,"components":[
    {"type":"BoxCollider2D","fields":{"size":[0.35,2.15],"offset":[0,1.075]}},
    {"type":"Play_Boy","fields":{"collisionMask":8388608}}]}]})";

void BM_BoyStepWalking(benchmark::State& state) {
    SceneRunner runner;
    std::string error;
    if (!runner.setInputScript("0 press right\n", "walk.txt", error) ||
        !runner.loadSceneText(kLevel, "boy-bench.json", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Play_Boy* boy = runner.world().findFirst<Play_Boy>();
    boy->PlatformeRunning = boy->PlatformeBlockInput = boy->blockKeyControl = false;
    runner.runFrames(30); // up to walking speed
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    long long steps = 0;
    for (auto _ : state) {
        boy->FixedUpdateL();
        // Walk the same stretch over and over, through the ceiling's shadow and up to the wall.
        if (boy->transform().position().x > 24) boy->transform().setPosition(Vector3(-20, 0, 0));
        ++steps;
    }
    kestrune::bench::counting = false;
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(steps));
    state.counters["rays_h"] = boy->horizontalRayCount;
    state.counters["rays_v"] = boy->verticalRayCount;
}
BENCHMARK(BM_BoyStepWalking)->Unit(benchmark::kMicrosecond);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
