// The boy's step: ground probes, the collision motor's rays, gravity and the input ramp.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneRunner.h"
#include "player/MovingPlatformStick.h"
#include "player/ObjectController.h"
#include "player/ObjectWightSpeed.h"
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

// The boy under a low ceiling against a box, with his head-room fan (14 rays), the push probes and
// placement, and the riding step's probes and side casts: one rendered frame of his components.
const char* kPushLevel = R"({"objects":[
  {"id":1,"name":"Floor","layer":23,"position":[0,-0.5,0],"components":[{"type":"BoxCollider2D","fields":{"size":[60,1]}}]},
  {"id":2,"name":"Ceiling","layer":23,"position":[-1,2.2,0],"components":[{"type":"BoxCollider2D","fields":{"size":[4,1]}}]},
  {"id":3,"name":"Box","tag":"BoxObject","layer":23,"position":[1.59,0.75,0],"components":[
    {"type":"Rigidbody2D","fields":{"constraints":4}},
    {"type":"BoxCollider2D","fields":{"size":[2,1.5]}},
    {"type":"ObjectWightSpeed","fields":{"My_Wight":10}}]},
  {"id":5,"name":"Boy","tag":"Player","layer":8,"components":[
    {"type":"BoxCollider2D","fields":{"size":[0.35,2.15],"offset":[0,1.075]}},
    {"type":"Play_Boy","fields":{"collisionMask":8388608}},
    {"type":"SlidDownPlayer"},
    {"type":"ObjectController","fields":{"PushingMask":4096,"ColitionMaskGrund":8388608,"CastSize":[1.2,1],"CastPosition":[0.4,0.8]}},
    {"type":"MovingPlatformStick","fields":{"collisionMask":8388608}}]}]})";

void BM_BoyStepPushingUnderCeilingAndRiding(benchmark::State& state) {
    SceneRunner runner;
    std::string error;
    if (!runner.setInputScript("0 press right\n", "push.txt", error) ||
        !runner.loadSceneText(kPushLevel, "push-bench.json", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Play_Boy* boy = runner.world().findFirst<Play_Boy>();
    boy->PlatformeRunning = boy->PlatformeBlockInput = boy->blockKeyControl = false;
    auto* objects = boy->gameObject().getComponent<Kestrune_456::ObjectController>();
    auto* ride = boy->gameObject().getComponent<Kestrune_456::MovingPlatformStick>();
    Object* box = runner.world().find("Box");
    runner.runFrames(30); // met the box and pushing it
    if (!objects->OnPush) {
        state.SkipWithError("the boy does not push the box");
        return;
    }
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    long long steps = 0;
    for (auto _ : state) {
        // The physics step of the frame, outside the measure: it takes in the moves the last frame
        // made, as the loop does between frames.
        state.PauseTiming();
        kestrune::bench::counting = false;
        Physics2D::Simulate(runner.world(), 1.0f / 60.0f);
        if (box->transform().position().x > 20) {
            // Back to the start of the floor, still pushing.
            box->transform().setPosition(Vector3(1.59f, 0.75f, 0));
            boy->transform().setPosition(Vector3(0, 0, 0));
        }
        kestrune::bench::counting = true;
        state.ResumeTiming();
        boy->FixedUpdateL();
        ride->Ride();
        ++steps;
    }
    kestrune::bench::counting = false;
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(steps));
    state.counters["pushing"] = objects->OnPush ? 1 : 0;
    state.counters["box_x"] = box->transform().position().x;
}
BENCHMARK(BM_BoyStepPushingUnderCeilingAndRiding)->Unit(benchmark::kMicrosecond);

// The driver's record slot: one call steps a chain of ten wheeled records, rolling and then still.
void BM_RecordChainOfTen(benchmark::State& state) {
    World world;
    std::vector<Kestrune_456::ObjectWightSpeed*> chain;
    for (int i = 0; i < 10; ++i) {
        Object& o = world.createObject("Cart " + std::to_string(i));
        auto& r = o.addComponent<Kestrune_456::ObjectWightSpeed>();
        r.startFrame = true;
        r.LeftWheelInGraund = true;
        if (!chain.empty()) {
            chain.back()->ObjectWightSpeed_Next_Script = true;
            chain.back()->ObjectWightSpeed_Next = &r;
        }
        chain.push_back(&r);
    }
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    long long steps = 0;
    for (auto _ : state) {
        if ((steps & 7) == 0)
            for (auto* r : chain) r->transform().translate(Vector3(0.05f, 0, 0));
        chain.front()->FixedUpdateMe();
        ++steps;
    }
    kestrune::bench::counting = false;
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(steps));
}
BENCHMARK(BM_RecordChainOfTen)->Unit(benchmark::kMicrosecond);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
