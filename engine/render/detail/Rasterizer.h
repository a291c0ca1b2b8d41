#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/detail/RenderFrame.h"

namespace kestrune::engine {

// Paints into a plain ARGB8888 pixel buffer (0xAARRGGBB, alpha kept at 255): convex polygons
// with a linear colour and straight alpha, a light map, and text coverage. Pixel centres decide
// coverage, so polygons that share an edge neither overlap nor leave a gap. Everything is
// clipped; huge, degenerate or non-finite shapes draw what fits or nothing, never out of bounds.
class Rasterizer {
public:
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    uint32_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    void clear(const Color& color);
    // Points are in frame pixels; `scale` maps them to this buffer (display scaling).
    void fillPolygon(const RenderFrame::Point* points, uint32_t count, const RenderFrame::Shade& shade, bool outline,
                     float scale);
    // Multiplies the picture by the light: 1 - darkness everywhere, plus each light's colour with
    // a smooth falloff to its radius. Light may add up to twice the brightness (a glow).
    void applyLight(float darkness, const std::vector<RenderFrame::Light>& lights, float scale);
    // Blends `color` where the source's alpha says (a rendered text), top-left at (x, y).
    void blendCoverage(const uint32_t* argb, int pitchPixels, int w, int h, int x, int y, const Color& color);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
    std::vector<float> rowMin_, rowMax_;
    std::vector<int32_t> spanL_, spanR_;
    // Light map at a quarter of the resolution, RGB floats; two of its rows spread over the pixel columns
    // (B, G, R, 0 per pixel in 1.7 fixed point; the upper row, then the lower).
    int lightW_ = 0, lightH_ = 0;
    std::vector<float> light_;
    std::vector<uint16_t> lightRow_;
    std::vector<uint16_t> lightCells_; // one light map row in fixed point
    std::vector<int32_t> lightCol_;     // per pixel column: left light cell
    std::vector<uint16_t> lightWeight_; // per pixel column: weight of the right cell, 0..256
};

} // namespace kestrune::engine
