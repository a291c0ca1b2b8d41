// Level 7's lifts and ropes in motion: the level piece made under a level root with the sound hub and a
// running step driver, the three-floor elevator sent up and down floor by floor, the two-point lift sent
// to and fro, and the winch lever winding its rope in and out. One figure per rendered frame (1/60 s,
// with its physics steps), and the heap allocations of frames on which nothing starts or stops.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/Shadow_Material.h"
#include "mechanisms/ElevatorDubble.h"
#include "mechanisms/Elevetor.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/LineRenderRope.h"
#include "support/AllocationCounter.h"
#include "support/BenchMain.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Section7 {
    SceneRunner runner;
    Object* piece = nullptr;
    ElevatorDubble* lift = nullptr;
    Elevetor* twoPoint = nullptr;
    Gear_And_Switch* liftLever = nullptr;
    Gear_And_Switch* winch = nullptr;
    LineRenderRope* rope = nullptr;
    bool up = true;

    Section7() {
        World& w = runner.world();
        Object& root = w.createObject("World");
        auto& access = root.addComponent<AccessGetScript>();
        Object& cam = w.createObject("Camera", &root.transform());
        auto& hub = cam.addComponent<Camera_Zoom>();
        Object& sounds = w.createObject("Sounds", &cam.transform());
        for (int n = 0; n < 285; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "sound-%03d", n);
            auto& s = w.createObject(name, &sounds.transform()).addComponent<AudioSource>();
            s.setClip(name);
            hub.SoundSources.emplace_back(&s);
        }
        access.Camera_ = &hub;
        Object& boy = w.createObject("Boy", &root.transform());
        boy.transform().setPosition({23, 1, 0}); // beside the elevator shaft
        hub.follower = &boy.transform();
        auto& driver = w.createObject("Driver", &root.transform()).addComponent<Shadow_Material>();
        access.shadow_Material_ = &driver;
        piece = w.instantiate("level-07-piece", &root.transform());
        if (!piece) return;
        auto find = [&](const char* path) { return piece->transform().find(path); };
        lift = find("Section Origin/Lifts/Elevator")->gameObject().getComponent<ElevatorDubble>();
        twoPoint = find("Section Origin/Lifts/Two Point Lift")->gameObject().getComponent<Elevetor>();
        liftLever = find("Section Origin/Lifts/Lift Lever")->gameObject().getComponent<Gear_And_Switch>();
        winch = find("Section Origin/Lifts/Winch Lever")->gameObject().getComponent<Gear_And_Switch>();
        rope = find("Section Origin/Lifts/Winch Rope")->gameObject().getComponent<LineRenderRope>();
        runner.runFrame(kDt);
        driver.SetSlot(Shadow_Material::Slot::Gear_And_Switch, winch);
        driver.SetSlot(Shadow_Material::Slot::LineRenderRope, rope);
        driver.RunShadowScript = true;
        // The winch lever is not stepped by hand: pushed left and right by turns below.
        liftLever->Gear_List = Gear_And_Switch::Gear_Mathurd::Nothig;
    }
    bool ok() const { return lift && twoPoint && liftLever && winch && rope; }

    // Keeps everything moving: a new request whenever a lift stands, the winch pushed the other way at its ends.
    void drive() {
        if (lift->flash) {
            if (lift->floorsNumber == 0) up = false;
            if (lift->floorsNumber == 2) up = true;
            (up ? lift->Up : lift->down) = true;
        }
        if (twoPoint->controleFreez && !twoPoint->moveUp && !twoPoint->moveDown) {
            const bool atTop = twoPoint->transform().position().y > twoPoint->oldPosition.y + 1;
            liftLever->MoveUp = !atTop;
            liftLever->MoveDown = atTop;
        }
        if (winch->LineRopeMexFloat <= 0.55f) winch->Move_Side = -1;
        if (winch->LineRopeMexFloat >= winch->info_Gear.lineRopeDistance - 0.55f) winch->Move_Side = 1;
        if (winch->Move_Side == 0) winch->Move_Side = 1;
    }
    void frame() {
        drive();
        runner.runFrame(kDt);
    }
};

void BM_Section7LiftsAndRopesMoving(benchmark::State& state) {
    Section7 s;
    if (!s.ok()) {
        state.SkipWithError("level-07-piece did not load");
        return;
    }
    for (int i = 0; i < 120; ++i) s.frame(); // warm up: every mover under way
    for (auto _ : state) s.frame();

    // Allocations of frames on which every lift is under way (no start or stop, whose delayed stops allocate).
    long long steady = 0, counted = 0;
    for (int i = 0; i < 2000 && counted < 300; ++i) {
        s.drive();
        const bool moving = !s.lift->flash && s.lift->speed > 0.0f && (s.twoPoint->moveUp || s.twoPoint->moveDown);
        kestrune::bench::allocations = 0;
        kestrune::bench::counting = moving;
        s.runner.runFrame(kDt);
        kestrune::bench::counting = false;
        const bool stillMoving = !s.lift->flash && (s.twoPoint->moveUp || s.twoPoint->moveDown);
        if (moving && stillMoving) {
            if (std::getenv("MOVERS_BENCH_TRACE") && kestrune::bench::allocations.load())
                std::fprintf(stderr, "frame %d: %lld allocations\n", i, kestrune::bench::allocations.load());
            steady += kestrune::bench::allocations.load();
            ++counted;
        }
    }
    state.counters["steady_frames"] = static_cast<double>(counted);
    state.counters["allocs_per_steady_frame"] = counted ? static_cast<double>(steady) / static_cast<double>(counted) : -1;
    state.counters["lift_floor"] = s.lift->floorsNumber;
}
BENCHMARK(BM_Section7LiftsAndRopesMoving)->Unit(benchmark::kMicrosecond);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
