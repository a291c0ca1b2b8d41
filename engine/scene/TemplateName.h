#pragma once
#include <string>

namespace kestrune::engine {

// A field naming a template (a scene file under content/templates). Checked when the scene loads.
struct TemplateName {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const TemplateName&) const = default;
};

} // namespace kestrune::engine
