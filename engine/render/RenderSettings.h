#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::engine {

class World;

// Scene-wide drawing settings, a world service: the sorting layers by name (back to front), the
// darkness of the level and the size of the screen in pixels. A scene sets them in its "render"
// section: { "sortingLayers": ["Background", "Default", "Player"], "darkness": 0.7 }.
class RenderSettings {
public:
    static constexpr const char* defaultLayer = "Default";

    RenderSettings();

    const std::vector<std::string>& sortingLayers() const { return layers_; }
    // Replaces the list. Names must be non-empty and unique; "Default" is put first when the list
    // does not name it. Returns the problem, or an empty string.
    std::string setSortingLayers(const std::vector<std::string>& names);
    // Position of the layer in the list, or -1 when there is no such layer.
    int sortingLayerIndex(std::string_view name) const;
    // "A, B, C" for messages.
    std::string sortingLayerList() const;

    // 0: fully lit; 1: black where no light shines. Clamped to 0..1; NaN is ignored.
    float darkness() const { return darkness_; }
    void setDarkness(float darkness);

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height);

    // The scene's "render" section: an empty string, or the problem.
    static std::string readSection(World& world, const nlohmann::json& section);

private:
    std::vector<std::string> layers_;
    float darkness_ = 0.0f;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
};

} // namespace kestrune::engine
