#pragma once
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/scene/PeerName.h"

namespace kestrune::engine {

class Component;
class Object;
class World;

// Reaches a component of a partner class that is not part of the build yet, by its registered
// class name: the component is the first live one on the object whose registered class, or a
// registered base of it, bears the name. A call, a field access or a switch on an absent partner
// (no object, no such component, no such registered member) is skipped and warned about once per
// class and member, so the caller goes on as it does when a reference is missing. Classes that are
// built are called directly, not through here.
class PeerLink {
public:
    static Component* find(Object* object, const PeerName& peer);
    // The object of the first live component of the class in the world, active objects first.
    static Object* findFirst(World& world, const PeerName& peer);
    static bool call(Object* object, const PeerName& peer, std::optional<double> argument = std::nullopt);
    // Writes the field as a scene would.
    static bool setField(Object* object, const PeerName& peer, const nlohmann::json& value);
    static std::optional<nlohmann::json> getField(Object* object, const PeerName& peer);
    static bool getBool(Object* object, const PeerName& peer, bool fallback);
    // Switches the partner component on or off.
    static bool setEnabled(Object* object, const PeerName& peer, bool enabled);
};

} // namespace kestrune::engine
