/*
 * Assembles a World with its services, a template library and an input source, then drives it:
 * load a scene, step frames, read the state back as JSON or an image. This class owns both the
 * world and the input source, and the world is handed only a raw pointer to the latter, so
 * replacement and teardown must keep that pointer current. Loading and script parsing write the
 * error string only on failure.
 */
#include "engine/scene/SceneRunner.h"

#include "engine/core/Log.h"
#include "engine/core/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/Display.h"
#include "engine/io/SystemDeviceInfo.h"
#include "engine/scene/EngineRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/StateDump.h"
#include "engine/scene/TemplateLibrary.h"

namespace kestrune::engine {

SceneRunner::SceneRunner(EngineSetup setup)
    : setup_(setup), world_(std::make_unique<World>()), input_(std::make_unique<ScriptedInputSource>()) {
    world_->serviceOrDefault<Input>();
    world_->serviceOrDefault<Display>();
    world_->serviceOrDefault<Application>();
    world_->setService<DeviceInfo>(std::make_shared<SystemDeviceInfo>());
    world_->setTemplateSource(std::make_shared<TemplateLibrary>(ContentFolder::root() / "templates"));
    world_->setInputSource(input_.get());
    EngineRegistry::installSystems(*world_, setup_);
}

SceneRunner::~SceneRunner() {
    // input_ is declared after world_, so by default it would be destroyed first. Detaching it and
    // resetting the world here lets the world shut down while the source still exists.
    world_->setInputSource(nullptr);
    world_.reset();
}

bool SceneRunner::loadScene(const std::filesystem::path& file, std::string& error) {
    SceneLoadResult r = SceneLoader::loadFile(*world_, file);
    if (!r.ok) error = r.error;
    return r.ok;
}

bool SceneRunner::loadSceneText(std::string_view text, std::string_view sourceName, std::string& error) {
    SceneLoadResult r = SceneLoader::loadText(*world_, text, sourceName);
    if (!r.ok) error = r.error;
    return r.ok;
}

bool SceneRunner::setInputScript(std::string_view text, std::string_view sourceName, std::string& error) {
    auto parsed = InputScript::parse(text, sourceName);
    // A script that does not parse returns before input_ is touched, so the previous script stays
    // in use.
    if (auto* message = std::get_if<std::string>(&parsed)) {
        error = *message;
        return false;
    }
    input_ = std::make_unique<ScriptedInputSource>(std::move(std::get<InputScript>(parsed)));
    // The assignment above destroyed the previous source, so the world needs the new pointer
    // before it polls again. The new source counts from 0, whatever frame the world has reached.
    world_->setInputSource(input_.get());
    return true;
}

void SceneRunner::runFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) world_->runFrame(dt);
}

nlohmann::json SceneRunner::dump() const { return StateDump::write(*world_); }

} // namespace kestrune::engine

namespace kestrune::engine {

bool SceneRunner::screenshot(const std::filesystem::path& file) {
    if (auto* capture = world_->service<ScreenCapture>()) return capture->saveScreenshot(file);
    Log::error("cannot write " + file.string() + ": no drawing service is installed");
    return false;
}

} // namespace kestrune::engine
