// Loop overhead and scene loading of the engine core.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "support/AllocationCounter.h"
#include "support/BenchMain.h"

using namespace kestrune::engine;

namespace {

// The callbacks are empty on purpose: 1000 objects with three of these give 3000 components, so
// the measured frame is the loop's own walking and calling.
struct Empty : Component {
    void onPhysicsStep() override {}
    void onFrame() override {}
    void onAfterFrame() override {}
};

struct Tuned : Component {
    float speed = 0;
    int count = 0;
    Ref<Object> target;
};
// These names have to match the keys makeScene writes under "fields".
KESTRUNE_REGISTER_COMPONENT(Tuned, t) {
    t.field("speed", &Tuned::speed);
    t.field("count", &Tuned::count);
    t.field("target", &Tuned::target);
}

void BM_FrameOf1000ObjectsWith3Components(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        Object& o = world.createObject("O" + std::to_string(i));
        for (int k = 0; k < 3; ++k) o.addComponent<Empty>();
    }
    // Ten frames run uncounted first, so one-time work of the opening frames stays out of
    // allocs_per_frame.
    for (int i = 0; i < 10; ++i) world.runFrame(1.0f / 60);
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    long long frames = 0;
    for (auto _ : state) {
        world.runFrame(1.0f / 60);
        ++frames;
    }
    kestrune::bench::counting = false;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(frames));
}
BENCHMARK(BM_FrameOf1000ObjectsWith3Components)->Unit(benchmark::kMicrosecond);

std::string makeScene(int objects) {
    std::string s = "{\"objects\":[";
    for (int i = 0; i < objects; ++i) {
        if (i) s += ",";
        // Builds a tree with four children per node: objects 1 to 4 hang under 0, 5 to 8 under 1.
        // A parent's id is lower than its child's, so it stands earlier in the text. Object 0 is
        // the root and gets no parent key.
        const int parent = i > 0 ? (i - 1) / 4 : -1;
        s += "{\"id\":" + std::to_string(i) + ",\"name\":\"Object " + std::to_string(i) + "\"";
        if (parent >= 0) s += ",\"parent\":" + std::to_string(parent);
        // The target is object i / 2, so object 9 points at 4 and object 0 at itself. No reference
        // points past the last id.
        s += ",\"position\":[1.5,2,0],\"rotation\":[0,0,15],\"components\":[{\"type\":\"Tuned\",\"fields\":"
             "{\"speed\":2.5,\"count\":3,\"target\":{\"ref\":" + std::to_string(i / 2) + "}}}]}";
    }
    return s + "]}";
}

void BM_LoadSceneOf10000Objects(benchmark::State& state) {
    const std::string text = makeScene(10000);
    for (auto _ : state) {
        // A fresh World each pass keeps loads from piling up; building and destroying it is part
        // of the measured time.
        World world;
        SceneLoadResult r = SceneLoader::loadText(world, text, "bench.json");
        if (!r.ok) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r.roots.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadSceneOf10000Objects)->Unit(benchmark::kMillisecond);

// The share of the load that is JSON parsing alone.
void BM_ParseSceneOf10000Objects(benchmark::State& state) {
    // Uses the same text as the load benchmark, so the two times can be compared directly.
    const std::string text = makeScene(10000);
    for (auto _ : state) {
        auto j = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(j);
    }
}
BENCHMARK(BM_ParseSceneOf10000Objects)->Unit(benchmark::kMillisecond);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
