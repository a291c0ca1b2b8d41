/*
 * Hands out controllers by name from a cache that is filled either from the content folder on
 * first request or directly from JSON text. Callers share one read-only controller per name.
 */
#include "engine/anim/AnimatorControllerLibrary.h"

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/io/SafeName.h"

namespace kestrune::engine {

// Null means the controller could not be loaded; the reason has been logged by then.
std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::get(std::string_view name) {
    if (auto it = cache_.find(std::string(name)); it != cache_.end()) return it->second;
    std::shared_ptr<const AnimatorController> loaded;
    const std::filesystem::path file = ContentFolder::resolve("animations", name, ".json");
    if (!file.empty()) { // an unsafe name was logged by resolve
        JsonReadResult r = JsonFile::read(file);
        if (!r.ok()) {
            Log::error(r.status == JsonReadResult::Status::Missing
                           ? "animation controller " + SafeName::quoted(name) + ": no file " + file.string()
                           : r.message);
        } else {
            std::string error;
            loaded = AnimatorController::parse(r.value, name, "animations/" + std::string(name) + ".json", error);
            if (!loaded) Log::error(error);
        }
    }
    // A failure is stored as well, as null, so a bad name is read and logged once and later calls
    // return null straight away.
    cache_[std::string(name)] = loaded;
    return loaded;
}

bool AnimatorControllerLibrary::addFromText(std::string_view name, std::string_view text, std::string& error) {
    const std::string source = std::string(name) + ".json";
    JsonReadResult r = JsonFile::parse(text, source);
    if (!r.ok()) {
        error = r.message;
        return false;
    }
    auto c = AnimatorController::parse(r.value, name, source, error);
    if (!c) return false;
    // Replaces whatever the name held, including a stored failure. Holders of the earlier
    // controller keep it alive through their own pointers. When parsing fails, the cache is left
    // unchanged.
    cache_[std::string(name)] = std::move(c);
    return true;
}

} // namespace kestrune::engine
