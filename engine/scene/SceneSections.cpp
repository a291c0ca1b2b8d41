/*
 * Keeps one process-wide table from section key to handler, created on first use so that
 * registration during static initialization works in any order.
 */
#include "engine/scene/SceneSections.h"

namespace kestrune::engine {

SceneSections& SceneSections::instance() {
    static SceneSections sections;
    return sections;
}

bool SceneSections::add(std::string key, Handler handler) {
    // Adding a key twice replaces the earlier handler.
    handlers_[std::move(key)] = std::move(handler);
    return true;
}

const SceneSections::Handler* SceneSections::find(std::string_view key) const {
    auto it = handlers_.find(key);
    return it == handlers_.end() ? nullptr : &it->second;
}

} // namespace kestrune::engine
