#pragma once
#include "engine/core/ScreenCapture.h"

namespace kestrune::engine {

class World;

// The world's screenshot service: a picture of the last frame the drawing built.
class RenderCapture : public ScreenCapture {
public:
    explicit RenderCapture(World& world) : world_(world) {}
    bool saveScreenshot(const std::filesystem::path& file) override;

private:
    World& world_;
};

} // namespace kestrune::engine
