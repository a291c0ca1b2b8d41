// Drawing cost: building and painting a frame of many sprites and lights with the software painter, headless.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRunner.h"
#include "support/DemoWorld.h"
#include "support/AllocationCounter.h"
#include "support/BenchMain.h"

using namespace kestrune::engine;

namespace {

// A level-like screen: `sprites` shapes of mixed kinds spread over a 24 x 14 unit view, `lights` lights,
// a darkness of 0.6, on the 1280 x 720 screen.
struct Scene {
    World world;
    RenderSystem* render = nullptr;

    Scene(int sprites, int lights, float spread = 1) {
        world.serviceOrDefault<RenderSettings>().setDarkness(0.6f);
        SdlRenderBackend::Options options;
        options.paintEveryFrame = true;
        render = &world.addSystem(std::make_unique<RenderSystem>(std::make_unique<SdlRenderBackend>(options)));
        world.createObject("Camera").addComponent<Camera>().orthographicSize = 7;
        Random& rnd = world.random();
        for (int i = 0; i < sprites; ++i) {
            Object& o = world.createObject("Sprite " + std::to_string(i));
            o.transform().setPosition({rnd.Range(-12.0f, 12.0f) * spread, rnd.Range(-7.0f, 7.0f), 0});
            o.transform().setEulerAngles({0, 0, rnd.Range(0.0f, 360.0f)});
            auto& s = o.addComponent<SpriteRenderer>();
            s.size = Size2(rnd.Range(0.2f, 1.2f), rnd.Range(0.2f, 1.2f));
            s.color = Color(rnd.Range(0.2f, 1.0f), rnd.Range(0.2f, 1.0f), rnd.Range(0.2f, 1.0f), i % 4 ? 1.0f : 0.6f);
            s.shape = static_cast<SpriteShape>(i % 5);
            s.sortingOrder = i % 7;
        }
        for (int i = 0; i < lights; ++i) {
            Object& o = world.createObject("Light " + std::to_string(i));
            o.transform().setPosition({rnd.Range(-12.0f, 12.0f), rnd.Range(-7.0f, 7.0f), 0});
            auto& l = o.addComponent<Light2D>();
            l.outerRadius = rnd.Range(1.5f, 4.0f);
            l.intensity = rnd.Range(0.5f, 2.0f);
        }
        std::string error;
        if (!render->backend().start(error)) throw std::runtime_error(error);
    }
};

// Args: sprites, lights, and how many screens wide the sprites are spread (1: all on screen, overdrawn about three
// times; 10: a level section the camera sees a tenth of). 2,000 and 20 is the target case; the others split its
// cost between shapes and light.
void BM_DrawFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                static_cast<float>(state.range(2)));
    for (int i = 0; i < 10; ++i) scene.render->draw(scene.world);
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    long long frames = 0;
    for (auto _ : state) {
        scene.render->draw(scene.world);
        ++frames;
    }
    kestrune::bench::counting = false;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(frames));
    state.counters["polygons"] = static_cast<double>(scene.render->frame().polygons().size());
}
BENCHMARK(BM_DrawFrame)
    ->Args({2000, 20, 1})
    ->Args({2000, 0, 1})
    ->Args({0, 20, 1})
    ->Args({0, 0, 1})
    ->Args({2000, 20, 10})->Unit(benchmark::kMillisecond);

// The same frame built but not painted: the share of collecting and sorting.
void BM_BuildFrameOf2000SpritesAnd20Lights(benchmark::State& state) {
    Scene scene(2000, 20);
    scene.render->setBackend(std::make_unique<NullRenderBackend>());
    for (auto _ : state) scene.render->draw(scene.world);
}
BENCHMARK(BM_BuildFrameOf2000SpritesAnd20Lights)->Unit(benchmark::kMillisecond);

// The demo world through the whole loop, painted every frame: what the window costs per frame, with its texts.
void BM_DemoWorldFrame(benchmark::State& state) {
    SceneRunner runner;
    SdlRenderBackend::Options options;
    options.paintEveryFrame = true;
    RenderSystem& render = *runner.world().system<RenderSystem>();
    render.setBackend(std::make_unique<SdlRenderBackend>(options));
    std::string error;
    if (!render.backend().start(error) ||
        !kestrune::bench::loadDemoWorld(runner, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) runner.runFrame(1.0f / 60);
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    long long frames = 0;
    for (auto _ : state) {
        runner.runFrame(1.0f / 60);
        ++frames;
    }
    kestrune::bench::counting = false;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(frames));
}
BENCHMARK(BM_DemoWorldFrame)->Unit(benchmark::kMillisecond);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
