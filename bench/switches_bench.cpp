// The arrow row: one physics step of a 20-arrow row that keeps cycling (shoot, up, drop, down, shoot), and a
// whole demo-world frame with the boy in level section 15 beside its 20-arrow row while it cycles; plus a
// step of a pressed plate with its relay. Each prints the heap allocations per step or frame (allocs_per_frame, target zero).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/EngineSetup.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneRunner.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/MainLevels.h"
#include "hazards/RIP.h"
#include "mechanisms/AcssesOtherScript.h"
#include "mechanisms/ArrowsContoler.h"
#include "mechanisms/MoveThings.h"
#include "mechanisms/PullUpArrows.h"
#include "mechanisms/TriggerForSwitch.h"
#include "player/Play_Boy.h"
#include "support/AllocationsPerStep.h"
#include "support/BenchMain.h"
#include "support/DemoWorld.h"
#include "tests/support/SkipTitle.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

constexpr float kDt = 0.02f;

// A row of 20 arrows kept in its cycle by a sensor that never leaves (up 0.3 s, down 0.2 s, so a second holds
// two shots and two drops); each iteration is one physics step of the world with the row stepped.
void BM_ArrowRowStep20Arrows(benchmark::State& state) {
    SceneRunner runner;
    World& w = runner.world();
    w.time().setFixedDeltaTime(kDt);
    Object& boy = w.createObject("Boy");
    boy.addComponent<RIP>();
    Object& sensors = w.createObject("Sensors", &boy.transform());
    Object& sensorObject = w.createObject("Player Trigger", &sensors.transform());
    sensorObject.setTag("PalyerTrigger");
    auto& sensor = sensorObject.addComponent<BoxCollider2D>();
    Object& rowObject = w.createObject("Row");
    auto& row = rowObject.addComponent<ArrowsContoler>();
    row.timer = 0.3f;
    row.waitDownTimer = 0.2f;
    for (int i = 0; i < 20; ++i) {
        Object& a = w.createObject("Arrow", &rowObject.transform());
        a.transform().setLocalPosition({0.09f * static_cast<float>(i), -1.15f, 0});
        auto& arrow = a.addComponent<PullUpArrows>();
        arrow.target = {0, 1.3f};
        arrow.BlockSound = i % 4 != 0;
        row.PullUpArrows_.emplace_back(&arrow);
    }
    runner.runFrame(kDt);
    auto step = [&] {
        row.onTriggerStay(sensor);
        runner.runFrame(kDt);
        row.FixedUpdateMe();
    };
    for (int i = 0; i < 200; ++i) step();
    kestrune::bench::measureAllocations(state, step);
}
BENCHMARK(BM_ArrowRowStep20Arrows)->Unit(benchmark::kMicrosecond);

// A pressed plate easing to its pressed height, with its relay's mover list, stepped with the world.
void BM_PressedPlateStep(benchmark::State& state) {
    SceneRunner runner;
    World& w = runner.world();
    w.time().setFixedDeltaTime(kDt);
    Object& o = w.createObject("Plate");
    o.addComponent<BoxCollider2D>();
    auto& relay = o.addComponent<AcssesOtherScript>();
    for (int i = 0; i < 4; ++i) relay._moveThings.emplace_back(&w.createObject("Mover").addComponent<MoveThings>());
    auto& sw = o.addComponent<TriggerForSwitch>();
    sw.CreateObject.name = "switch-plate";
    sw.thisIsFor = TriggerForSwitch::forScript::moves;
    sw.triggeringName = "PalyerTrigger";
    sw.Setting.setPosition = -0.2f;
    Object& boy = w.createObject("Sensor");
    boy.setTag("PalyerTrigger");
    auto& sensor = boy.addComponent<BoxCollider2D>();
    runner.runFrame(kDt);
    if (!sw.switcheEnable) {
        state.SkipWithError("no switch-plate template");
        return;
    }
    bool pressed = false;
    auto step = [&] {
        // Pressed and let go every 25 steps, so it eases both ways and runs its action.
        if (w.time().frameCount() % 25 == 0) {
            pressed = !pressed;
            if (pressed)
                sw.onTriggerEnter(sensor);
            else
                sw.onTriggerExit(sensor);
        }
        runner.runFrame(kDt);
    };
    for (int i = 0; i < 100; ++i) step();
    kestrune::bench::measureAllocations(state, step);
}
BENCHMARK(BM_PressedPlateStep)->Unit(benchmark::kMicrosecond);

// A whole demo-world frame (boy, camera, hub, every active mechanism, drawing to the null backend) with the
// boy standing in level section 15 just before its arrow row, the row kept cycling as if he stood over it.
// Argument 0 is the same frame with the row idle.
void BM_DemoWorldFrameSection15Row(benchmark::State& state) {
    EngineSetup setup;
    setup.headless = true;
    setup.seed = 1;
    SceneRunner runner(setup);
    std::string error;
    if (!kestrune::bench::loadDemoWorld(runner, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    World& w = runner.world();
    kestrune::test::skipTitle(w);
    auto* boy = w.findFirst<Play_Boy>();
    const Vector2 start = MainLevels::startOf(15);
    ArrowsContoler* row = nullptr;
    for (int i = 0; i < 120; ++i) {
        boy->transform().setPosition({start.x + 45.0f, start.y + 0.05f, 0});
        runner.runFrame(1.0f / 60);
        if (!row) row = w.findFirst<ArrowsContoler>();
    }
    if (!row || row->PullUpArrows_.size() != 20) {
        state.SkipWithError("section 15's piece has no 20-arrow row");
        return;
    }
    row->timer = 0.3f;
    row->waitDownTimer = 0.2f;
    const bool cycling = state.range(0) != 0;
    auto frame = [&] {
        if (cycling) row->Glidge = true; // what the zone raises while someone stands over the row
        runner.runFrame(1.0f / 60);
    };
    for (int i = 0; i < 300; ++i) frame();
    kestrune::bench::measureAllocations(state, frame);
    state.counters["row_cycling"] = row->startar ? 1 : 0;
}
BENCHMARK(BM_DemoWorldFrameSection15Row)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
