/*
 * Serves templates by name from a cache that is filled from disk on first request or from text
 * through addFromText. Both the existence check and instantiation go through load, which remembers
 * failures as well as successes. Instantiation hands the cached JSON to SceneLoader, so a template
 * is parsed once however often it is built.
 */
#include "engine/scene/TemplateLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/JsonFile.h"
#include "engine/io/SafeName.h"
#include "engine/scene/SceneLoader.h"

namespace kestrune::engine {

TemplateLibrary::TemplateLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

const nlohmann::json* TemplateLibrary::load(std::string_view name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second ? &*it->second : nullptr;
    std::optional<nlohmann::json> value;
    // The name is checked before it becomes part of a path, so a rejected name never reaches the
    // file system.
    if (SafeName::isValid(name)) {
        const auto path = folder_ / (std::string(name) + ".json");
        JsonReadResult r = JsonFile::read(path, SceneLoader::kMaxFileBytes, SceneLoader::kMaxDepth);
        if (r.status == JsonReadResult::Status::Ok) value = std::move(r.value);
        else if (r.status != JsonReadResult::Status::Missing) Log::error(r.message);
    } else {
        Log::error("template name '" + std::string(name) + "' is not a plain file name");
    }
    // Failures are stored as nullopt, so a bad file is read and logged once, and a file created
    // later under that name goes unnoticed. Map nodes do not move, so the returned pointer
    // survives later insertions.
    auto [pos, inserted] = cache_.emplace(std::string(name), std::move(value));
    return pos->second ? &*pos->second : nullptr;
}

bool TemplateLibrary::hasTemplate(std::string_view templateName) { return load(templateName) != nullptr; }

bool TemplateLibrary::addFromText(std::string name, std::string_view text) {
    JsonReadResult r = JsonFile::parse(text, name, SceneLoader::kMaxFileBytes, SceneLoader::kMaxDepth);
    if (r.status != JsonReadResult::Status::Ok) {
        Log::error(r.message);
        return false;
    }
    // Also replaces a remembered failure, which makes a name usable after an earlier lookup
    // missed.
    cache_[std::move(name)] = std::move(r.value);
    return true;
}

Object* TemplateLibrary::instantiate(World& world, std::string_view templateName, Transform* parent,
                                     const Placement& placement) {
    const nlohmann::json* scene = load(templateName);
    if (!scene) {
        Log::error("template '" + std::string(templateName) + "' does not exist");
        return nullptr;
    }
    const std::string source = "template " + std::string(templateName);
    SceneLoadResult r = SceneLoader::build(world, *scene, source, parent, &placement, "(Clone)");
    if (!r.ok) {
        Log::error(r.error);
        return nullptr;
    }
    // The build succeeded, so its objects are already in the world and must be destroyed before
    // reporting failure.
    if (r.roots.size() != 1) {
        Log::error(source + ": a template must have exactly one root object");
        for (Object* o : r.roots) world.destroy(o);
        return nullptr;
    }
    return r.roots.front();
}

} // namespace kestrune::engine
