// Runs a scene headlessly for a number of frames with scripted input and dumps its state.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/io/RegularFile.h"
#include "engine/scene/SceneRunner.h"
#include "frame/GameRegistry.h"

using namespace kestrune::engine;

namespace {

// An input script is a short text: more than this is not one (and /dev/zero never ends).
constexpr std::size_t kMaxInputScriptBytes = 4u * 1024u * 1024u;

} // namespace

// Options are parsed first, then the input script is set, the scene loaded, the frames run and the
// outputs written, each failure ending the run. The exit code is 0 for success or a help request
// and 1 for any failure.
int main(int argc, char** argv) {
    Kestrune_456::GameRegistry::registerAll();
    CLI::App app{"Runs a Kestrune scene headlessly, with no window and no sound device."};
    std::string scene, inputPath, dumpPath, saveDir, screenshot;
    int frames = 600;
    uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    // Zero means no series. It can only be the default, since the option's check rejects a given
    // value below 1.
    int dumpEvery = 0;
    app.add_option("--scene", scene, "scene file (JSON)")->required();
    app.add_option("--frames", frames, "number of frames to run")->check(CLI::NonNegativeNumber);
    app.add_option("--input", inputPath, "input script, one event a line: FRAME ACTION NAME [ARGS]");
    app.add_option("--seed", seed, "seed of the random generator");
    app.add_option("--dt", dt, "fixed frame time in seconds")->check(CLI::Range(0.0001, 1.0));
    app.add_option("--dump", dumpPath, "write the state as JSON after the last frame");
    app.add_option("--dump-every", dumpEvery, "with --dump: a state every N frames, as a JSON array")
        ->check(CLI::PositiveNumber);
    app.add_option("--save-dir", saveDir, "private data folder to use instead of the user's");
    app.add_option("--screenshot", screenshot, "write a picture of the last frame (PNG)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit() prints the help or the error and returns 0 for help; CLI11's various error codes
        // are all folded into 1.
        const int code = app.exit(e);
        return code == 0 ? 0 : 1;
    }
    // Set before the runner is built and the scene loads, so neither can reach the user's own
    // folder first.
    if (!saveDir.empty()) DataFolder::setOverride(saveDir);

    EngineSetup setup;
    setup.headless = true;
    setup.seed = seed;
    SceneRunner runner(setup);
    std::string error;
    if (!inputPath.empty()) {
        // Only a regular file: a folder would read as an empty script and a FIFO would hang.
        RegularFile::ReadResult script = RegularFile::read(inputPath, kMaxInputScriptBytes, RegularFile::Links::Follow);
        if (!script.ok()) {
            std::cerr << "kestrune-run: cannot read the input script " << script.message << "\n";
            return 1;
        }
        if (!runner.setInputScript(script.text, inputPath, error)) {
            std::cerr << "kestrune-run: " << error << "\n";
            return 1;
        }
    }
    if (!runner.loadScene(scene, error)) {
        std::cerr << "kestrune-run: " << error << "\n";
        return 1;
    }

    nlohmann::json series = nlohmann::json::array();
    // Without --dump there is nowhere to write a series, so --dump-every alone has no effect.
    const bool many = !dumpPath.empty() && dumpEvery > 0;
    for (int f = 1; f <= frames; ++f) {
        runner.runFrame(static_cast<float>(dt));
        // The last frame is left out here because it is added after the loop; otherwise it would
        // appear twice when N divides the frame count. With 600 frames, N = 200 gives 200, 400,
        // 600 and N = 250 gives 250, 500, 600.
        if (many && f % dumpEvery == 0 && f != frames) series.push_back({{"frame", f}, {"state", runner.dump()}});
    }
    if (!dumpPath.empty()) {
        nlohmann::json out = runner.dump();
        if (many) {
            // Both inner pairs start with a string, so nlohmann::json builds an object with two
            // keys, not nested arrays. The moved-from value is then replaced by the whole series.
            // With --frames 0 the series holds one entry, the state after loading.
            series.push_back({{"frame", frames}, {"state", std::move(out)}});
            out = std::move(series);
        }
        if (!JsonFile::writeAtomic(dumpPath, out.dump(1))) return 1;
    }
    if (!screenshot.empty()) {
        if (!runner.screenshot(screenshot)) return 1;
    }
    return 0;
}
