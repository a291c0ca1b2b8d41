#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/TemplateSource.h"
#include "engine/scene/SceneLoadResult.h"

namespace kestrune::engine {

class World;
class Transform;

// Builds objects from scene JSON. Everything is validated before any lifecycle call runs:
// on an error nothing of the file stays in the world.
class SceneLoader {
public:
    static constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;
    static constexpr int kMaxDepth = 64;

    static SceneLoadResult loadFile(World& world, const std::filesystem::path& file);
    static SceneLoadResult loadText(World& world, std::string_view text, std::string_view sourceName);
    // Builds from parsed JSON. With a parent, the file's root objects go under it; with a placement at a
    // world pose, the (single) root is put there. The root name gets the suffix (templates use "(Clone)").
    static SceneLoadResult build(World& world, const nlohmann::json& scene, std::string_view sourceName,
                                 Transform* parent = nullptr, const Placement* placement = nullptr,
                                 std::string_view rootSuffix = {});
};

} // namespace kestrune::engine
