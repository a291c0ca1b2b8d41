#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace kestrune::engine {

class World;
class Object;

// The state of a world as JSON: every object (path, active, world pose, velocity) and every
// registered field of every component. Engine services add per-object facts through extras.
class StateDump {
public:
    using Extra = void (*)(const Object&, nlohmann::json&);
    static nlohmann::json write(const World& world);
    static std::string pathOf(const Object& object);
    static bool addExtra(Extra extra);
};

} // namespace kestrune::engine
