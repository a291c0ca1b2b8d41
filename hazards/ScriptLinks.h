#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace kestrune::engine {
class Component;
class Object;
} // namespace kestrune::engine

namespace Kestrune_456 {

// Reaches the boy's and the level's components by their registered class name. The death
// controller switches and resets components of every subsystem; a class that is not part of the
// build (or not on the object) is simply skipped, so each one joins in as soon as it exists.
class ScriptLinks {
public:
    // The first live component of the named class on the object, or nullptr.
    static kestrune::engine::Component* find(kestrune::engine::Object& object, std::string_view type);
    // The first live component of the named class anywhere in the world, or nullptr.
    static kestrune::engine::Component* findInWorld(kestrune::engine::Object& anyObject, std::string_view type);
    // Switches every component of the named class on the object. Returns whether any was found.
    static bool setEnabled(kestrune::engine::Object& object, std::string_view type, bool enabled);
    // Calls a registered method without argument on the components of the named class.
    static bool call(kestrune::engine::Object& object, std::string_view type, std::string_view method);
    // Calls a registered method without argument on one component.
    static bool call(kestrune::engine::Component& component, std::string_view method);
    // Writes a registered field of one component (as a scene would). Returns whether it was written.
    static bool setField(kestrune::engine::Component& component, std::string_view field, const nlohmann::json& value);
};

} // namespace Kestrune_456
