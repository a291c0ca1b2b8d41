#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

namespace kestrune::engine {

class Object;
class TemplateSource;
class World;

// What a field reader needs while a scene or template is being built.
struct LoadContext {
    std::string source;                                  // file or template name, for messages
    const std::unordered_map<int64_t, Object*>* objects = nullptr; // file id -> object
    TemplateSource* templates = nullptr;
    World* world = nullptr;                              // the world being built into (scene-level settings)
    std::string problem;                                 // set by a reader that fails

    Object* object(int64_t id) const {
        if (!objects) return nullptr;
        auto it = objects->find(id);
        return it == objects->end() ? nullptr : it->second;
    }
    bool fail(std::string what) {
        problem = std::move(what);
        return false;
    }
};

} // namespace kestrune::engine
