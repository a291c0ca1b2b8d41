#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/EngineSetup.h"
#include "engine/core/World.h"
#include "engine/scene/ScriptedInputSource.h"

namespace kestrune::engine {

// A world with every engine service installed, a scene loaded from content and input from a
// script: what the headless runner, the game and the scenario tests share.
class SceneRunner {
public:
    explicit SceneRunner(EngineSetup setup = {});
    ~SceneRunner();

    World& world() { return *world_; }
    const EngineSetup& setup() const { return setup_; }

    // Loads a scene file; false with the loader's message on error (the world stays as it was).
    bool loadScene(const std::filesystem::path& file, std::string& error);
    bool loadSceneText(std::string_view text, std::string_view sourceName, std::string& error);
    // Parses an input script; false with the line's message on error.
    bool setInputScript(std::string_view text, std::string_view sourceName, std::string& error);

    void runFrame(float dt) { world_->runFrame(dt); }
    void runFrames(int count, float dt = 1.0f / 60.0f);
    nlohmann::json dump() const;
    // A picture of the last frame through the drawing service; false (logged) without one.
    bool screenshot(const std::filesystem::path& file);

private:
    EngineSetup setup_;
    std::unique_ptr<World> world_;
    std::unique_ptr<ScriptedInputSource> input_;
};

} // namespace kestrune::engine
