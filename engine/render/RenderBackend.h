#pragma once
#include <filesystem>
#include <string>

namespace kestrune::engine {

class RenderFrame;
class Rasterizer;

// Where the frames go: nowhere (pure logic runs), or SDL (a window, or pixels in memory).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Opens what the backend needs (window, font); false with the reason. Called once.
    virtual bool start(std::string& error) = 0;
    // The frame just built; it stays valid until the next call.
    virtual void frameReady(const RenderFrame& frame, float displayScale) = 0;
    // The painted picture of the last frame, painting it now if it has not been; null without one.
    virtual const Rasterizer* picture() = 0;
    virtual bool saveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
    virtual bool hasWindow() const { return false; }
};

} // namespace kestrune::engine
