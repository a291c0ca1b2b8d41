#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace kestrune::engine {

class World;

// Top-level sections of a scene file besides "objects" (the physics layer matrix, say), each
// handled by the engine service that owns it. A handler returns an empty string or the problem.
class SceneSections {
public:
    using Handler = std::function<std::string(World&, const nlohmann::json&)>;
    static SceneSections& instance();
    bool add(std::string key, Handler handler);
    const Handler* find(std::string_view key) const;

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

} // namespace kestrune::engine
