#pragma once
#include <filesystem>

namespace kestrune::engine {

// Writes a picture of the last drawn frame; provided by the drawing service.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    virtual bool saveScreenshot(const std::filesystem::path& file) = 0;
};

} // namespace kestrune::engine
