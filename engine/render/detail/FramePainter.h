#pragma once
#include <filesystem>
#include <string>

#include "engine/render/detail/Rasterizer.h"
#include "engine/render/detail/RenderFrame.h"
#include "engine/render/detail/TextCache.h"

namespace kestrune::engine {

// Paints a RenderFrame into pixels: the world's polygons, then the light over them, then the
// full-screen covers and the user interface (not lit), with texts where they fall in that order.
class FramePainter {
public:
    explicit FramePainter(std::string fontPath = TextCache::defaultFont);

    // Opens the font; false with the reason.
    bool start(std::string& error) { return text_.open(error); }
    // `scale` is the display scaling factor: the picture is the frame's size times it.
    void paint(const RenderFrame& frame, float scale);
    const Rasterizer& picture() const { return raster_; }
    bool savePng(const std::filesystem::path& file, std::string& error) const;
    TextCache& texts() { return text_; }

private:
    Rasterizer raster_;
    TextCache text_;
};

} // namespace kestrune::engine
