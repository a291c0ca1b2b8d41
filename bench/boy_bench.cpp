// The boy's step: ground probes, the collision motor's rays, gravity and the input ramp.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneRunner.h"
#include "engine/core/SequenceFramePool.h"
#include "engine/core/Time.h"
#include "engine/io/ContentFolder.h"
#include "frame/Camera_Zoom.h"
#include "frame/OpenGametitle.h"
#include "player/IkMenagemant.h"
#include "player/LadderWallClimb.h"
#include "player/MovingPlatformStick.h"
#include "player/ObjectController.h"
#include "player/ObjectWightSpeed.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"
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

// A wall 3.2 high with its top corner marked and a 9-rung ladder, and the boy with his climbing
// and ladder components, his climb sensors and his limb rig (child positions are local).
const char* kClimbLevel = R"({"objects":[
  {"id":1,"name":"Floor","layer":23,"position":[0,-0.5,0],"components":[{"type":"BoxCollider2D","fields":{"size":[60,1]}}]},
  {"id":2,"name":"Wall","layer":23,"position":[2,1.6,0],"components":[{"type":"BoxCollider2D","fields":{"size":[2,3.2]}}]},
  {"id":3,"name":"Climb Yallow","tag":"Climb Yallow","position":[0.955,3.18,0],"components":[{"type":"BoxCollider2D","fields":{"size":[0.3,0.3],"isTrigger":true}}]},
  {"id":10,"name":"Ladder","layer":19,"position":[-10,0,0]},
  {"id":11,"name":"Rung 0","parent":10,"layer":19,"position":[0,2.46,0],"components":[{"type":"BoxCollider2D","fields":{"size":[0.6,0.12],"isTrigger":true}}]},
  {"id":12,"name":"Rung 1","parent":10,"layer":19,"position":[0,2.96,0],"components":[{"type":"BoxCollider2D","fields":{"size":[0.6,0.12],"isTrigger":true}}]},
  {"id":13,"name":"Rung 2","parent":10,"layer":19,"position":[0,3.46,0],"components":[{"type":"BoxCollider2D","fields":{"size":[0.6,0.12],"isTrigger":true}}]},
  {"id":14,"name":"Rung 3","parent":10,"layer":19,"position":[0,3.96,0],"components":[{"type":"BoxCollider2D","fields":{"size":[0.6,0.12],"isTrigger":true}}]},
  {"id":15,"name":"Rung 4","parent":10,"layer":19,"position":[0,4.46,0],"components":[{"type":"BoxCollider2D","fields":{"size":[0.6,0.12],"isTrigger":true}}]},
  {"id":16,"name":"Rung 5","parent":10,"layer":19,"position":[0,4.96,0],"components":[{"type":"BoxCollider2D","fields":{"size":[0.6,0.12],"isTrigger":true}}]},
  {"id":17,"name":"Rung 6","parent":10,"layer":19,"position":[0,5.46,0],"components":[{"type":"BoxCollider2D","fields":{"size":[0.6,0.12],"isTrigger":true}}]},
  {"id":18,"name":"Rung 7","parent":10,"layer":19,"position":[0,5.96,0],"components":[{"type":"BoxCollider2D","fields":{"size":[0.6,0.12],"isTrigger":true}}]},
  {"id":19,"name":"Rung 8","parent":10,"layer":19,"position":[0,6.46,0],"components":[{"type":"BoxCollider2D","fields":{"size":[0.6,0.12],"isTrigger":true}}]},
  {"id":21,"name":"Ancer","parent":11},{"id":22,"name":"Ancer","parent":12},{"id":23,"name":"Ancer","parent":13},
  {"id":24,"name":"Ancer","parent":14},{"id":25,"name":"Ancer","parent":15},{"id":26,"name":"Ancer","parent":16},
  {"id":27,"name":"Ancer","parent":17},{"id":28,"name":"Ancer","parent":18},{"id":29,"name":"Ancer","parent":19},
  {"id":90,"name":"Boy","tag":"Player","layer":8,"position":[0.8,1.0,0],"components":[
    {"type":"BoxCollider2D","fields":{"size":[0.35,2.15],"offset":[0,1.075]}},
    {"type":"Play_Boy","fields":{"collisionMask":8388608}},
    {"type":"RayCastsClimb","fields":{"collisionMask":8388608,"SPEED":5}},
    {"type":"LadderWallClimb","fields":{"SpeedBoost":16}}]},
  {"id":91,"name":"Climb Sensors","parent":90},
  {"id":92,"name":"Hand Up","parent":91,"layer":8,"position":[0.15,2.55,0],"components":[{"type":"Rigidbody2D","fields":{"bodyType":1}},
    {"type":"BoxCollider2D","fields":{"size":[0.45,0.5],"isTrigger":true}},{"type":"TriggersClimbing","fields":{"triggerNumber":1}}]},
  {"id":93,"name":"Hand","parent":91,"layer":8,"position":[0.15,2.0,0],"components":[{"type":"Rigidbody2D","fields":{"bodyType":1}},
    {"type":"BoxCollider2D","fields":{"size":[0.45,0.6],"isTrigger":true}},{"type":"TriggersClimbing","fields":{"triggerNumber":2}}]},
  {"id":94,"name":"Body","parent":91,"layer":8,"position":[0.05,1.1,0],"components":[{"type":"Rigidbody2D","fields":{"bodyType":1}},
    {"type":"PolygonCollider2D","fields":{"points":[[0.25,0.37],[-0.14,0.37],[-0.14,-0.35],[0.13,-0.35]],"isTrigger":true}},
    {"type":"TriggersClimbing","fields":{"triggerNumber":3}}]},
  {"id":95,"name":"Foot","parent":91,"layer":8,"position":[0.15,0.1,0],"components":[{"type":"Rigidbody2D","fields":{"bodyType":1}},
    {"type":"BoxCollider2D","fields":{"size":[0.3,0.25],"isTrigger":true}},{"type":"TriggersClimbing","fields":{"triggerNumber":4}}]},
  {"id":96,"name":"Wall Sensor","parent":91,"layer":8,"position":[0.2,1.0,0],"components":[{"type":"Rigidbody2D","fields":{"bodyType":1}},
    {"type":"BoxCollider2D","fields":{"size":[0.1,1.2],"isTrigger":true}},{"type":"TriggersClimbing","fields":{"nameOfTrigger":"Wall Hit"}}]},
  {"id":100,"name":"B-O-N-E-S","parent":90},{"id":101,"name":"Hip --","parent":100,"position":[0,1,0]},
  {"id":102,"name":"Front Thoda --","parent":101},{"id":103,"name":"Front Kaal --","parent":102,"position":[0,-0.5,0]},
  {"id":104,"name":"Front Sho 1 --","parent":103,"position":[0,-0.45,0]},{"id":105,"name":"Front Lag Pos","parent":104},
  {"id":106,"name":"Back Thoda --","parent":101},{"id":107,"name":"Back Kaal --","parent":106,"position":[0,-0.5,0]},
  {"id":108,"name":"Back Sho 1 --","parent":107,"position":[0,-0.45,0]},{"id":109,"name":"Back Lag Pos","parent":108},
  {"id":120,"name":"^ IK ^","parent":90},
  {"id":121,"name":"Fron Arme Ik ^^","parent":120,"position":[0.25,1.2,0]},
  {"id":122,"name":"Back Arme IK ^^","parent":120,"position":[-0.1,1.2,0]},
  {"id":123,"name":"Front Leg IK ^^","parent":120,"active":false,"components":[{"type":"IKSolver2D","fields":{"effector":{"ref":104},"weight":0}}]},
  {"id":124,"name":"Back Kaal IK ^^","parent":120,"active":false,"components":[{"type":"IKSolver2D","fields":{"effector":{"ref":108},"weight":0}}]}]})";

// Runs the boy's step alone, as the benchmark's loop, and reports allocations per step.
template <class Step>
void measureSteps(benchmark::State& state, Play_Boy* boy, Step&& afterStep) {
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    long long steps = 0;
    for (auto _ : state) {
        boy->FixedUpdateL();
        afterStep();
        ++steps;
    }
    kestrune::bench::counting = false;
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(steps));
}

// Hanging at a wall top: each step runs the corner probes, the down, edge and up points and the
// climb motion.
void BM_BoyStepHanging(benchmark::State& state) {
    SceneRunner runner;
    std::string error;
    if (!runner.setInputScript("", "none.txt", error) || !runner.loadSceneText(kClimbLevel, "climb-bench.json", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Play_Boy* boy = runner.world().findFirst<Play_Boy>();
    boy->PlatformeRunning = boy->PlatformeBlockInput = boy->blockKeyControl = false;
    auto* climb = boy->gameObject().getComponent<Kestrune_456::RayCastsClimb>();
    runner.runFrames(60);
    if (!climb->itsClimb || !climb->Info_CLIMB.firstPositionClimb) {
        state.SkipWithError("the boy does not hang");
        return;
    }
    measureSteps(state, boy, [] {});
    state.counters["climbing"] = climb->itsClimb ? 1 : 0;
}
BENCHMARK(BM_BoyStepHanging)->Unit(benchmark::kMicrosecond);

// On the ladder, climbing: each step moves the body, the four limbs and the rung anchors; the
// ladder position is put back every few rungs so he keeps climbing.
void BM_BoyStepOnLadder(benchmark::State& state) {
    SceneRunner runner;
    std::string error;
    if (!runner.setInputScript("0 press up\n", "up.txt", error) ||
        !runner.loadSceneText(kClimbLevel, "climb-bench.json", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Play_Boy* boy = runner.world().findFirst<Play_Boy>();
    boy->PlatformeRunning = boy->PlatformeBlockInput = boy->blockKeyControl = false;
    boy->transform().setPosition(Vector3(-10.2f, 0, 0));
    auto* ladder = boy->gameObject().getComponent<Kestrune_456::LadderWallClimb>();
    runner.runFrames(90);
    if (!ladder->OnLadder) {
        state.SkipWithError("the boy is not on the ladder");
        return;
    }
    measureSteps(state, boy, [ladder] {
        if (ladder->Dis > 5.5f) ladder->Dis = 2.0f;
    });
    state.counters["on_ladder"] = ladder->OnLadder ? 1 : 0;
}
BENCHMARK(BM_BoyStepOnLadder)->Unit(benchmark::kMicrosecond);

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

// The boy's head and arm aiming and his animation parameters, on the demo world's boy (his full rig,
// his animator on the game's controller), standing at a run's start so the look re-rolls run.
struct DemoBoy {
    SceneRunner runner;
    Play_Boy* boy = nullptr;
    Kestrune_456::IkMenagemant* ik = nullptr;
    bool load(benchmark::State& state) {
        std::string error;
        if (!runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        // As the title hands the boy over at its end.
        if (auto* title = runner.world().findFirst<Kestrune_456::OpenGametitle>()) title->gameObject().setActive(false);
        runner.world().time().setTimeScale(1.0f);
        boy = runner.world().findFirst<Play_Boy>();
        ik = runner.world().findFirst<Kestrune_456::IkMenagemant>();
        if (!boy || !ik) {
            state.SkipWithError("no boy or no aiming in the demo world");
            return false;
        }
        boy->PlatformeRunning = boy->PlatformeBlockInput = boy->blockKeyControl = false;
        boy->transform().setPosition(Vector3(3, 0, 0)); // past the seated start
        runner.runFrames(120);
        return true;
    }
};

void BM_BoyAimingAndParameters(benchmark::State& state) {
    DemoBoy d;
    if (!d.load(state)) return;
    for (auto _ : state) {
        d.ik->FixedUpdateMe(d.boy->Its_Grund, false, d.boy->Face_Right, 0);
        d.boy->Animation_Value();
    }
}
BENCHMARK(BM_BoyAimingAndParameters)->Unit(benchmark::kMicrosecond);

void BM_BoyStepWithEveryComponent(benchmark::State& state) {
    DemoBoy d;
    if (!d.load(state)) return;
    for (auto _ : state) d.boy->FixedUpdateL();
}
BENCHMARK(BM_BoyStepWithEveryComponent)->Unit(benchmark::kMicrosecond);

// Ten seconds of the demo world's loop with the boy standing: the look re-rolls every 4 s and the
// default-pose and other timed sequences start in steady play; none may reach the heap. With
// range 0 the sound hub is off: its loops look their clips up by path on every start, which
// allocates and is not the boy's.
void BM_BoyStandingTenSecondsAllocations(benchmark::State& state) {
    DemoBoy d;
    if (!d.load(state)) return;
    if (state.range(0) == 0)
        if (auto* hub = d.runner.world().findFirst<Kestrune_456::Camera_Zoom>()) hub->setEnabled(false);
    d.runner.runFrames(600); // every sequence kind has run once: the pools hold their frames
    long long frames = 0;
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    for (auto _ : state) {
        for (int i = 0; i < 600; ++i) d.runner.runFrame(1.0f / 60.0f);
        frames += 600;
    }
    kestrune::bench::counting = false;
    state.counters["allocs_per_10s"] = benchmark::Counter(static_cast<double>(kestrune::bench::allocations.load()) /
                                                          static_cast<double>(frames / 600));
    state.counters["live_sequence_frames"] = static_cast<double>(kestrune::engine::SequenceFramePool::liveFrames());
}
BENCHMARK(BM_BoyStandingTenSecondsAllocations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
