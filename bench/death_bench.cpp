// The cost of a death in the demo world: the frame that handles the kill (the ragdoll's bodies,
// boxes and joints, the holder and a blood spray), the frame after it (the first physics step
// of the new bodies), and steady frames while the ragdoll lies, against the same world alive.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/scene/SceneRunner.h"
#include "support/DemoWorld.h"
#include "frame/MainLevels.h"
#include "hazards/RIP.h"
#include "player/Play_Boy.h"
#include "support/BenchMain.h"

using namespace kestrune::engine;
using Kestrune_456::Play_Boy;
using Kestrune_456::RIP;

namespace {

constexpr float kDt = 1.f / 60.f;

// The death course of the demo world begins at level 4's start.
Vector3 courseStart() {
    const auto p = Kestrune_456::MainLevels::startOf(4);
    return Vector3(p.x, p.y, 0);
}

constexpr int kTitleTap = 200;

struct Demo {
    SceneRunner runner;
    RIP* rip = nullptr;
    Play_Boy* boy = nullptr;

    // Running: the title is tapped and the world runs (time scale 1) before anything is measured.
    // Paused: the title is never tapped, so the world stays at time scale 0 and no step runs.
    explicit Demo(bool running = true) {
        std::string error;
        if (running && !runner.setInputScript("200 touch 640 360\n", "title-tap.txt", error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return;
        }
        if (!kestrune::bench::loadDemoWorld(runner, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return;
        }
        rip = runner.world().findFirst<RIP>();
        boy = runner.world().findFirst<Play_Boy>();
        if (running)
            for (int i = 0; i <= kTitleTap + 60; ++i) runner.runFrame(kDt);
        runner.runFrame(kDt);
        boy->transform().setPosition(courseStart()); // the death course
        for (int i = 0; i < 60; ++i) runner.runFrame(kDt);
        if (running != (runner.world().time().timeScale() > 0)) {
            std::fprintf(stderr, "the demo world is not %s\n", running ? "running" : "paused");
            rip = nullptr;
        }
    }
    bool ok() const { return rip && boy; }

    // Brings the boy back at once: the three reset passes and the frame that clears what they destroy.
    void revive() {
        rip->resetTimeFrame = 0;
        while (rip->DEAD) rip->RESET_FOR_PLATFORM_CHOICE();
        rip->deadFrame = false;
        rip->backroandRenderDark = false;
        rip->backroandRenderFrame = false;
        boy->info_player.FreezKeyControal = false;
        boy->transform().setPosition(courseStart());
        for (int i = 0; i < 3; ++i) runner.runFrame(kDt);
    }
    void kill() {
        rip->TrowArrowHip(2); // ragdoll, holder and blood spray
    }
    double timedFrame() {
        const auto t0 = std::chrono::steady_clock::now();
        runner.runFrame(kDt);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
};

Demo& demo() {
    static Demo d;
    return d;
}

// Deaths in a world that stays paused (no physics step runs between them): the 400th death frame
// against the first. Box2D's list of moved shapes used to grow with every death until a step.
void BM_DeathFramesInAPausedWorld(benchmark::State& state) {
    for (auto _ : state) {
        Demo d(false);
        if (!d.ok()) {
            state.SkipWithError("no paused demo world");
            return;
        }
        double first = 0, last = 0;
        for (int death = 1; death <= 400; ++death) {
            d.revive();
            d.rip->DeadBody = true;
            d.rip->bloodSprayAgain = true;
            const double t = d.timedFrame();
            if (death <= 10) first += t / 10;
            if (death > 390) last += t / 10;
        }
        state.SetIterationTime(last);
        state.counters["first_deaths_ms"] = 1e3 * first;
        state.counters["deaths_391_to_400_ms"] = 1e3 * last;
        state.counters["ratio_400th_to_first"] = first > 0 ? last / first : 0;
    }
}
BENCHMARK(BM_DeathFramesInAPausedWorld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The kill request is handled in the frame update: the death frame is the frame after the request.
void BM_DeathFrame(benchmark::State& state) {
    Demo& d = demo();
    if (!d.ok()) {
        state.SkipWithError("no demo world");
        return;
    }
    for (auto _ : state) {
        d.revive();
        d.rip->DeadBody = true;
        d.rip->bloodSprayAgain = true;
        state.SetIterationTime(d.timedFrame());
    }
    d.revive();
}
BENCHMARK(BM_DeathFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// A death through a flying arrow, handled at once, and its frame.
void BM_ArrowDeathFrame(benchmark::State& state) {
    Demo& d = demo();
    if (!d.ok()) {
        state.SkipWithError("no demo world");
        return;
    }
    for (auto _ : state) {
        d.revive();
        const auto t0 = std::chrono::steady_clock::now();
        d.kill();
        d.runner.runFrame(kDt);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    d.revive();
}
BENCHMARK(BM_ArrowDeathFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// The frame after the death: the new bodies' first physics steps.
void BM_FirstRagdollFrame(benchmark::State& state) {
    Demo& d = demo();
    if (!d.ok()) {
        state.SkipWithError("no demo world");
        return;
    }
    for (auto _ : state) {
        d.revive();
        d.kill();
        d.runner.runFrame(kDt);
        state.SetIterationTime(d.timedFrame());
    }
    d.revive();
}
BENCHMARK(BM_FirstRagdollFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// Whole demo-world frames while the ragdoll lies (the time-out clock held back so no fade starts).
void BM_SteadyRagdollFrame(benchmark::State& state) {
    Demo& d = demo();
    if (!d.ok()) {
        state.SkipWithError("no demo world");
        return;
    }
    d.revive();
    d.kill();
    for (int i = 0; i < 120; ++i) d.runner.runFrame(kDt);
    for (auto _ : state) {
        d.rip->deadResetTime = 0;
        state.SetIterationTime(d.timedFrame());
    }
    d.revive();
}
BENCHMARK(BM_SteadyRagdollFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same world with the boy alive and standing, for comparison.
void BM_AliveFrame(benchmark::State& state) {
    Demo& d = demo();
    if (!d.ok()) {
        state.SkipWithError("no demo world");
        return;
    }
    d.revive();
    for (int i = 0; i < 60; ++i) d.runner.runFrame(kDt);
    for (auto _ : state) state.SetIterationTime(d.timedFrame());
}
BENCHMARK(BM_AliveFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The boy alone on a floor: the demo world's boy and his body, everything else left out, so the
// frame is the boy's own (controller, death controller, ragdoll).
std::string boyStage() {
    using nlohmann::json;
    auto text = kestrune::bench::demoWorldText();
    if (!text) return {};
    json world = json::parse(*text);
    std::map<int64_t, const json*> byId;
    for (const json& o : world["objects"]) byId[o["id"].get<int64_t>()] = &o;
    auto keep = [&](const json& o) {
        for (const json* p = &o; p;) {
            const std::string& name = (*p)["name"].get_ref<const std::string&>();
            if (name == "++ Player ++" || name == "Death Fade") return true;
            if (!p->contains("parent")) return false;
            auto it = byId.find((*p)["parent"].get<int64_t>());
            p = it == byId.end() ? nullptr : it->second;
        }
        return false;
    };
    std::set<int64_t> kept;
    json objects = json::array();
    for (const json& o : world["objects"])
        if (keep(o)) {
            kept.insert(o["id"].get<int64_t>());
            objects.push_back(o);
        }
    std::function<bool(const json&)> dangling = [&](const json& v) {
        if (v.is_object() && v.contains("ref")) return !kept.count(v["ref"].get<int64_t>());
        if (v.is_array() || v.is_object())
            for (const json& e : v)
                if (dangling(e)) return true;
        return false;
    };
    for (json& o : objects) {
        if (o.contains("parent") && !kept.count(o["parent"].get<int64_t>())) o.erase("parent");
        if (!o.contains("components")) continue;
        json comps = json::array();
        for (json& c : o["components"]) {
            if (c["type"] == "Animator") continue;
            if (c.contains("fields")) {
                json& f = c["fields"];
                for (auto it = f.begin(); it != f.end();) it = dangling(it.value()) ? f.erase(it) : std::next(it);
            }
            comps.push_back(c);
        }
        o["components"] = comps;
    }
    objects.push_back({{"id", 999999},
                       {"name", "Floor"},
                       {"layer", 23},
                       {"position", {150, -0.5, 0}},
                       {"components", json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", {40, 1}}}}}})}});
    json stage = {{"objects", objects}};
    for (const char* section : {"physics2D", "render"})
        if (world.contains(section)) stage[section] = world[section];
    return stage.dump();
}

// Frames of the boy alone, alive (0) or lying as a ragdoll (1).
void BM_BoyStageFrame(benchmark::State& state) {
    SceneRunner runner;
    std::string error;
    if (!runner.loadSceneText(boyStage(), "boy-stage.json", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    RIP* rip = runner.world().findFirst<RIP>();
    Play_Boy* boy = runner.world().findFirst<Play_Boy>();
    if (!rip || !boy) {
        state.SkipWithError("no boy");
        return;
    }
    runner.runFrame(kDt);
    boy->PlatformeRunning = false;
    boy->transform().setPosition(Vector3(150, 0, 0));
    for (int i = 0; i < 30; ++i) runner.runFrame(kDt);
    if (state.range(0) == 1) {
        rip->TrowArrowHip(2);
        for (int i = 0; i < 120; ++i) runner.runFrame(kDt);
    }
    for (auto _ : state) {
        rip->deadResetTime = 0;
        const auto t0 = std::chrono::steady_clock::now();
        runner.runFrame(kDt);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["objects"] = static_cast<double>(runner.world().objects().size());
}
BENCHMARK(BM_BoyStageFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
