#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace kestrune::engine {
class Component;
class Object;
class World;
} // namespace kestrune::engine

namespace Kestrune_456 {

// Reaches a component of another part of the game by its registered class name, for partners
// that are not linked into every build: a call or a flag write on an absent component is
// skipped (and warned about once), so the caller goes on as the game does when a reference is
// missing. Only registered methods and fields are reachable.
class PeerLink {
public:
    // The first live component of the object whose registered class (or a registered base) is typeName.
    static kestrune::engine::Component* find(kestrune::engine::Object* object, std::string_view typeName);
    // The object of the first live component of that class in the world (active objects first).
    static kestrune::engine::Object* findFirst(kestrune::engine::World& world, std::string_view typeName);
    static bool call(kestrune::engine::Object* object, std::string_view typeName, std::string_view method,
                     std::optional<double> argument = std::nullopt);
    static bool setField(kestrune::engine::Object* object, std::string_view typeName, std::string_view field,
                         const nlohmann::json& value);
    static std::optional<nlohmann::json> getField(kestrune::engine::Object* object, std::string_view typeName,
                                                  std::string_view field);
    static bool getBool(kestrune::engine::Object* object, std::string_view typeName, std::string_view field,
                        bool fallback);
};

} // namespace Kestrune_456
