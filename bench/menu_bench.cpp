// Start-up to the first drawn frame of the title, headless: a fresh world with every engine
// service, the demo world loaded (its menu object reads the save), one frame run and its
// picture painted and written. The target is under 300 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/scene/SceneRunner.h"
#include "frame/GameRegistry.h"
#include "support/DemoWorld.h"

using namespace kestrune::engine;

namespace {

void StartUpToFirstTitleFrame(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kestrune-menu-bench";
    std::filesystem::create_directories(folder);
    DataFolder::setOverride(folder);
    const std::filesystem::path shot = folder / "title.png";
    LogCapture quiet;
    for (auto _ : state) {
        SceneRunner runner;
        std::string error;
        if (!kestrune::bench::loadDemoWorld(runner, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        runner.runFrame(1.0f / 60.0f);
        if (!runner.screenshot(shot)) {
            state.SkipWithError("no picture");
            break;
        }
    }
    DataFolder::clearOverride();
    std::filesystem::remove_all(folder);
}
BENCHMARK(StartUpToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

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
