#pragma once
// The demo world for the benchmarks: one scene file, loaded one way, so that every program measures
// the same content.
#include <filesystem>
#include <string>

#include "engine/io/ContentFolder.h"
#include "engine/scene/SceneRunner.h"

namespace kestrune::bench {

inline std::filesystem::path demoWorldFile() { return engine::ContentFolder::root() / "scenes" / "world.json"; }

// Loads the demo world into the runner; false, with the loader's message, when it cannot.
inline bool loadDemoWorld(engine::SceneRunner& runner, std::string& error) {
    return runner.loadScene(demoWorldFile(), error);
}

// The scene text, for a benchmark that keeps only a part of the world.
inline auto demoWorldText() { return engine::ContentFolder::readText(demoWorldFile()); }

} // namespace kestrune::bench
