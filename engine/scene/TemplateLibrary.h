#pragma once
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/TemplateSource.h"

namespace kestrune::engine {

// Templates are scene files under <content>/templates/<name>.json, parsed once and then built
// on every instantiation. Names come from scene data, so they are checked before any path is made.
class TemplateLibrary : public TemplateSource {
public:
    explicit TemplateLibrary(std::filesystem::path folder);

    Object* instantiate(World& world, std::string_view templateName, Transform* parent,
                        const Placement& placement) override;
    bool hasTemplate(std::string_view templateName) override;
    // Registers a template from text (tests and generated content); replaces one of the same name.
    bool addFromText(std::string name, std::string_view text);

private:
    const nlohmann::json* load(std::string_view name);

    std::filesystem::path folder_;
    std::map<std::string, std::optional<nlohmann::json>, std::less<>> cache_; // nullopt: known bad or missing
};

} // namespace kestrune::engine
