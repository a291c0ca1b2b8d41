#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/AnimatorController.h"

namespace kestrune::engine {

// The animation controllers of a world, read once from content/animations/<name>.json and
// shared by every animator that names them. A world service.
class AnimatorControllerLibrary {
public:
    // The named controller, or nullptr when it is missing, unsafe to name or bad (logged once).
    std::shared_ptr<const AnimatorController> get(std::string_view name);
    // Adds or replaces a controller from JSON text (tests and tools). False with the message on error.
    bool addFromText(std::string_view name, std::string_view text, std::string& error);

private:
    // A null entry remembers a failed load, so it is reported once.
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache_;
};

} // namespace kestrune::engine
