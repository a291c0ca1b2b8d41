/*
 * Keeps the sorting layers, darkness and screen size, and fills the first two from a scene's JSON
 * section. Problems travel as text, with an empty string for success; readSection puts the field's
 * name in front of what setSortingLayers reports. A layer's place in the list is its sort
 * position, which RenderSystem looks up by name while it builds a frame.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace kestrune::engine {

RenderSettings::RenderSettings() : layers_{defaultLayer} {}

std::string RenderSettings::setSortingLayers(const std::vector<std::string>& names) {
    // Built aside and moved in at the end, so a rejected list leaves the current layers as they
    // were.
    std::vector<std::string> list;
    list.reserve(names.size() + 1);
    for (const std::string& n : names) {
        if (n.empty()) return "a sorting layer name is empty";
        if (std::find(list.begin(), list.end(), n) != list.end()) return "sorting layer '" + n + "' is listed twice";
        list.push_back(n);
    }
    // Background, Player becomes Default, Background, Player; a list that names Default keeps it
    // where it stands.
    if (std::find(list.begin(), list.end(), defaultLayer) == list.end()) list.insert(list.begin(), defaultLayer);
    layers_ = std::move(list);
    return {};
}

int RenderSettings::sortingLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string RenderSettings::sortingLayerList() const {
    std::string out;
    for (const std::string& n : layers_) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

void RenderSettings::setDarkness(float darkness) {
    // Needed before the clamp, which would pass NaN through because its comparisons are all false.
    if (std::isnan(darkness)) return;
    darkness_ = std::clamp(darkness, 0.0f, 1.0f);
}

void RenderSettings::setScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

std::string RenderSettings::readSection(World& world, const nlohmann::json& j) {
    if (!j.is_object()) return "expected an object";
    RenderSettings& settings = world.serviceOrDefault<RenderSettings>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "sortingLayers") {
            if (!v.is_array()) return "'sortingLayers': expected an array of names";
            std::vector<std::string> names;
            for (const auto& n : v) {
                if (!n.is_string()) return "'sortingLayers': expected an array of names";
                names.push_back(n.get<std::string>());
            }
            if (std::string problem = settings.setSortingLayers(names); !problem.empty())
                return "'sortingLayers': " + problem;
        } else if (key == "darkness") {
            // Out of range is an error here, not clamped: 1.2 in a scene is reported, while
            // setDarkness(1.2) would store 1.
            if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 1)
                return "'darkness': expected a number from 0 to 1";
            settings.setDarkness(v.get<float>());
        } else {
            return "unknown field '" + key + "' (known: sortingLayers, darkness)";
        }
    }
    return {};
}

} // namespace kestrune::engine
