// Cost and allocations of the level carousel's frame (19 pages), of a 32-point shadow wall's frame, and of a
// frame of the demo world with the boy in section 1, with and without that section's shadow and sound zones.
// Targets: carousel under 20 us, shadow wall under 10 us, both with no allocation per steady frame; the
// section's frame within 5 % of the same frame with its zones switched off.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/render/Light2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "frame/AccessGetScript.h"
#include "frame/GameRegistry.h"
#include "frame/Shadow_Material.h"
#include "frame/Shadow_Mesh.h"
#include "frame/SwipeLevel.h"
#include "player/Play_Boy.h"
#include "support/AllocationCounter.h"
#include "support/AllocationsPerStep.h"
#include "support/DemoWorld.h"
#include "tests/support/SkipTitle.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

using kestrune::bench::measureAllocations;

constexpr float kDt = 1.0f / 60;

// The carousel's own frame with 19 pages, images, buttons and dots, scrolling to a new page now and then.
void BM_CarouselFrame19Pages(benchmark::State& state) {
    World w;
    w.time().setTimeScale(0);
    Object& o = w.createObject("Carousel");
    o.setActive(false);
    auto& swipe = o.addComponent<SwipeLevel>();
    Object& pages = w.createObject("Pages");
    Object& bar = w.createObject("Bar");
    bar.addComponent<Scrollbar>();
    swipe.scrollbar = &bar;
    swipe.imageContent = &pages;
    swipe.colors = {Color(0.3f, 0.3f, 0.3f, 1), Color(1, 1, 1, 1)};
    for (int i = 0; i < 19; ++i) {
        w.createObject("Frame", &o.transform());
        w.createObject("Image", &pages.transform()).addComponent<Image>();
        Object& b = w.createObject("Button");
        swipe.UnlockImageContent.emplace_back(&b.addComponent<Button>());
        w.createObject("Lock", &b.transform());
        swipe.Indicator.emplace_back(&w.createObject("Dot").addComponent<Image>());
    }
    o.setActive(true);
    for (int i = 0; i < 120; ++i) w.runFrame(kDt);
    int frame = 0;
    measureAllocations(state, [&] {
        if (++frame % 90 == 0) swipe.WhichBtnClicked((frame / 90) % 19);
        swipe.onFrame();
    });
}
BENCHMARK(BM_CarouselFrame19Pages)->Unit(benchmark::kMicrosecond);

// A shadow wall of 32 points with the light moving: every vertex rewritten in place each frame.
void BM_ShadowMesh32Points(benchmark::State& state) {
    World w;
    Object& root = w.createObject("Root");
    auto& access = root.addComponent<AccessGetScript>();
    Object& light = w.createObject("Light", &root.transform());
    access.light2D_ = &light.addComponent<Light2D>();
    Object& driver = w.createObject("Driver", &root.transform());
    auto& d = driver.addComponent<Shadow_Material>();
    d.InShadowsMat = &w.createObject("Material", &root.transform()).addComponent<Material>();
    access.shadow_Material_ = &d;
    Object& wall = w.createObject("Wall", &root.transform());
    wall.setActive(false);
    wall.addComponent<MeshRenderer>();
    for (int i = 0; i < 32; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 32;
        w.createObject("Point", &wall.transform()).transform().setLocalPosition(Vector3(std::cos(a), std::sin(a), 0));
    }
    auto& mesh = wall.addComponent<Shadow_Mesh>();
    wall.setActive(true);
    w.runFrame(kDt);
    mesh.its_Trigger = true;
    mesh.onFrame(); // builds the triangles once
    float x = 0;
    measureAllocations(state, [&] {
        x = x > 10 ? -10 : x + 0.01f;
        light.transform().setPosition(Vector3(x, 8, 0));
        mesh.onFrame();
    });
}
BENCHMARK(BM_ShadowMesh32Points)->Unit(benchmark::kMicrosecond);

// A whole frame of the demo world with the boy standing in section 1 inside the shadow wall's zone;
// argument 0 switches the section's shadow and sound zones off.
const char* const kSectionZones[] = {"Hanging Crate", "Barrel",         "Shadow Pillar", "Pillar",
                                     "Lit Room",      "Nothing Marker", "Light Box",     "Loose Plank",
                                     "Loose Plank Board", "Dust Fall", "Light Triger Marker", "Sound Crate",
                                     "Sound Cart",    "Sand Patch",     "Hanging Lamp"};

void BM_SectionOneFrame(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kestrune-msz-bench";
    std::filesystem::create_directories(folder);
    DataFolder::setOverride(folder);
    LogCapture quiet;
    SceneRunner runner;
    std::string error;
    if (!kestrune::bench::loadDemoWorld(runner, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    World& w = runner.world();
    kestrune::test::skipTitle(w);
    if (state.range(0) == 0) {
        for (const char* name : kSectionZones)
            for (const auto& o : w.objects())
                if (o->name() == name) o->setActive(false);
    }
    runner.runFrame(kDt);
    w.findFirst<Play_Boy>()->transform().setPosition(Vector3(10.5f, 2.4f, 0));
    for (int i = 0; i < 240; ++i) runner.runFrame(kDt);
    measureAllocations(state, [&] { runner.runFrame(kDt); });
    DataFolder::clearOverride();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SectionOneFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Kestrune_456::GameRegistry::registerAll();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
