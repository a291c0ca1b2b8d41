// The game: the demo world in a window, or, where there is no display, the whole game played headlessly by
// its recorded input script, writing a picture of each level.
#include <CLI/CLI.hpp>
#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/World.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/SdlInputSource.h"
#include "engine/io/Application.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/Display.h"
#include "engine/io/RegularFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/SceneRunner.h"
#include "frame/GameRegistry.h"
#include "frame/MainLevels.h"
#include "player/Play_Boy.h"

using namespace kestrune::engine;

namespace {

constexpr float kHeadlessDt = 1.0f / 60.0f;
// How far into a level its picture is taken.
constexpr float kLevelPictureX = 8.0f;
// The whole-game script's length: its last event is a little before this frame.
constexpr int kWholeGameFrames = 48000;

// Why there is no display to open a window on, or an empty string when there is one.
std::string noDisplayReason() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool offscreenDriver = driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen");
    if (!offscreenDriver && (!x || !*x) && (!wl || !*wl)) return "DISPLAY and WAYLAND_DISPLAY are not set";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("video cannot start: ") + SDL_GetError();
    const std::string current = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (current == "dummy" || current == "offscreen") return "the video driver '" + current + "' shows nothing";
    return {};
}

std::filesystem::path chooseScene(const std::string& given) {
    if (!given.empty()) return given;
    const std::filesystem::path world = ContentFolder::root() / "scenes" / "world.json";
    if (std::filesystem::exists(world)) return world;
    return ContentFolder::root() / "scenes" / "sample.json";
}

// Plays in a window until it is closed (or for `frames` frames when above 0); with `shot`, the window's own
// pixels of the last frame go there; with `record`, the input played goes there as an input script, and every
// frame takes the runner's fixed frame time so that the script plays back the same. Returns -1 when no window
// can be opened, so the caller can go headless.
int playInWindow(const std::filesystem::path& scene, int frames, const std::filesystem::path& shot,
                 const std::filesystem::path& record) {
    EngineSetup setup;
    setup.headless = false;
    SceneRunner runner(setup);
    World& world = runner.world();
    RenderSystem* render = world.system<RenderSystem>();
    auto* backend = render ? dynamic_cast<SdlRenderBackend*>(&render->backend()) : nullptr;
    std::string error = "no drawing system";
    if (!backend || !backend->start(error)) {
        if (error.find("font") != std::string::npos) {
            std::cerr << "kestrune: " << error << "\n";
            return 1;
        }
        std::cout << "kestrune: no window (" << error << ")\n";
        return -1;
    }
    SdlInputSource input(setup.screenWidth, setup.screenHeight);
    InputRecorder recorder(input);
    if (record.empty())
        world.setInputSource(&input);
    else
        world.setInputSource(&recorder);
    if (!runner.loadScene(scene, error)) {
        std::cerr << "kestrune: " << error << "\n";
        world.setInputSource(nullptr);
        return 1;
    }
    Application& app = world.serviceOrDefault<Application>();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    float dt = 1.0f / 60.0f;
    for (int f = 1; !app.quitRequested() && (frames <= 0 || f <= frames); ++f) {
        const uint64_t start = SDL_GetPerformanceCounter();
        runner.runFrame(dt);
        // Frame pacing: the game's target frame rate, 60 when it sets none.
        const Display* display = world.service<Display>();
        const int fps = display && display->targetFrameRate() > 0 ? display->targetFrameRate() : 60;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (spent < 1.0 / fps) SDL_Delay(static_cast<uint32_t>((1.0 / fps - spent) * 1000.0));
        const uint64_t now = SDL_GetPerformanceCounter();
        if (record.empty())
            dt = std::clamp(static_cast<float>(static_cast<double>(now - last) / frequency), 0.0001f, 0.1f);
        last = now;
    }
    world.setInputSource(nullptr);
    if (!record.empty()) {
        if (!RegularFile::writeAtomic(record, recorder.text(), error)) {
            std::cerr << "kestrune: cannot write the recording: " << error << "\n";
            return 1;
        }
        std::cout << "wrote " << record.string() << " (" << recorder.frames() << " frames)\n";
    }
    if (!shot.empty()) {
        if (!backend->saveWindowPicture(shot, error)) {
            std::cerr << "kestrune: " << error << "\n";
            return 1;
        }
        std::cout << "wrote " << shot.string() << "\n";
    }
    return 0;
}

int playHeadless(const std::filesystem::path& scene, const std::filesystem::path& outDir, int frames) {
    EngineSetup setup;
    setup.headless = true;
    SceneRunner runner(setup);
    World& world = runner.world();
    std::string error;
    RenderSystem* render = world.system<RenderSystem>();
    if (!render || !render->backend().start(error)) {
        std::cerr << "kestrune: " << (render ? error : "no drawing system") << "\n";
        return 1;
    }
    const std::filesystem::path scriptFile = ContentFolder::root() / "playthrough-input.txt";
    const auto script = ContentFolder::readText(scriptFile);
    if (!script) {
        std::cerr << "kestrune: cannot read the whole-game input script " << scriptFile.string() << "\n";
        return 1;
    }
    if (!runner.setInputScript(*script, scriptFile.string(), error) || !runner.loadScene(scene, error)) {
        std::cerr << "kestrune: " << error << "\n";
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "kestrune: cannot make the folder " << outDir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    auto shoot = [&](const std::string& name) {
        const std::filesystem::path file = outDir / name;
        if (!runner.screenshot(file)) return false;
        std::cout << "wrote " << file.string() << "\n";
        return true;
    };
    // A picture of each level a little way into it, the first time the boy gets there, and one of the last frame.
    Application& app = world.serviceOrDefault<Application>();
    int level = Kestrune_456::MainLevels::first;
    for (int f = 1; f <= frames && !app.quitRequested(); ++f) {
        runner.runFrame(kHeadlessDt);
        const auto* boy = world.findFirst<Kestrune_456::Play_Boy>();
        if (boy && level <= Kestrune_456::MainLevels::last &&
            boy->transform().position().x >= Kestrune_456::MainLevels::startOf(level).x + kLevelPictureX) {
            char name[32];
            std::snprintf(name, sizeof name, "level-%02d.png", level);
            if (!shoot(name)) return 1;
            ++level;
        }
    }
    char name[32];
    std::snprintf(name, sizeof name, "kestrune-%04d.png", frames);
    return shoot(name) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Kestrune_456::GameRegistry::registerAll();
    CLI::App cli{"Kestrune: plays the demo world in a window; without a display, headlessly with screenshots."};
    std::string scene, outDir = "out", shot, record;
    int frames = 0;
    bool headless = false;
    cli.add_option("--scene", scene, "scene file (default: content/scenes/world.json)");
    cli.add_flag("--headless", headless, "play headlessly even where there is a display");
    cli.add_option("--frames", frames, "frames to play (headless: the whole recorded game by default; window: until closed)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--out", outDir, "headless: folder for the screenshots");
    cli.add_option("--screenshot", shot, "window: write what the window shows after the last frame (PNG)");
    cli.add_option("--record", record,
                   "window: write the input played to FILE as an input script (frames at a fixed 1/60 s)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? 0 : 1;
    }
    const std::filesystem::path file = chooseScene(scene);
    if (!record.empty() && (headless || !noDisplayReason().empty())) {
        std::cerr << "kestrune: --record needs a window to play in; nothing was played\n";
        return 1;
    }
    if (!headless) {
        const std::string reason = noDisplayReason();
        if (reason.empty()) {
            const int rc = playInWindow(file, frames, shot, record);
            if (rc >= 0) return rc;
            std::cout << "kestrune: playing " << file.filename().string()
                      << " headlessly with the whole-game input script\n";
        } else {
            std::cout << "kestrune: no display (" << reason << "); playing " << file.filename().string()
                      << " headlessly with the whole-game input script\n";
        }
    }
    return playHeadless(file, outDir, frames > 0 ? frames : kWholeGameFrames);
}
