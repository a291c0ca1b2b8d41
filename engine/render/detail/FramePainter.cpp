/*
 * Draws a frame's items, in the order the frame holds them, into a pixel buffer that stays until
 * the next paint and can be saved as a picture. Light goes on once, when the first item outside
 * the World pass comes up, so the order of the items decides what is lit. Polygon points and
 * lights are scaled by the rasterizer, text boxes here.
 */
#include "engine/render/detail/FramePainter.h"

#include "engine/render/detail/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>

namespace kestrune::engine {

FramePainter::FramePainter(std::string fontPath) : text_(std::move(fontPath)) {}

void FramePainter::paint(const RenderFrame& frame, float scale) {
    // The negated test also catches NaN, and a bad scale falls back to 1.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    raster_.resize(static_cast<int>(std::lround(frame.width() * scale)),
                   static_cast<int>(std::lround(frame.height() * scale)));
    raster_.clear(frame.background());
    const bool lit = frame.darkness() > 0 || !frame.lights().empty();
    // With no darkness and no lights the light step would change nothing, so it counts as done.
    bool lightDone = !lit;
    for (const RenderFrame::Item& item : frame.items()) {
        if (!lightDone && item.key.pass != RenderFrame::Pass::World) {
            raster_.applyLight(frame.darkness(), frame.lights(), scale);
            lightDone = true;
        }
        if (!item.isText) {
            const RenderFrame::Polygon& p = frame.polygons()[item.index];
            raster_.fillPolygon(frame.points().data() + p.first, p.count, p.shade, p.outline, scale);
            continue;
        }
        const RenderFrame::Text& t = frame.texts()[item.index];
        const int px = static_cast<int>(std::lround(std::clamp(t.fontSize * scale, 1.0f, 1000.0f)));
        const SDL_Surface* s = text_.get(frame.string(t.string), px, static_cast<int>(t.align));
        if (!s) continue;
        const float bx = t.box.x * scale, by = t.box.y * scale, bw = t.box.width * scale, bh = t.box.height * scale;
        float x = bx;
        // Left is the default. A text 100 wide in a box 300 wide starts 100 in when centred and
        // 200 in when right-aligned.
        if (t.align == RenderFrame::TextAlign::Center) x = bx + (bw - static_cast<float>(s->w)) * 0.5f;
        else if (t.align == RenderFrame::TextAlign::Right) x = bx + bw - static_cast<float>(s->w);
        const float y = by + (bh - static_cast<float>(s->h)) * 0.5f;
        // Keeps the rounded position within what an int can hold.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e6f || std::fabs(y) > 1e6f) continue;
        // The surface's pitch is in bytes, while blendCoverage counts 32-bit pixels.
        raster_.blendCoverage(static_cast<const uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h,
                              static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), t.color);
    }
    // A frame with nothing after its World items does not trigger the light inside the loop.
    if (!lightDone) raster_.applyLight(frame.darkness(), frame.lights(), scale);
    text_.endFrame();
}

bool FramePainter::savePng(const std::filesystem::path& file, std::string& error) const {
    if (raster_.pixels().empty()) {
        error = "nothing has been drawn yet";
        return false;
    }
    // The surface borrows the raster's pixels without copying them, and freeing it leaves them in
    // place.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(raster_.pixels().data()),
                                                        raster_.width(), raster_.height(), 32, raster_.width() * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = std::string("cannot make a picture: ") + SDL_GetError();
        return false;
    }
    const bool written = PngFile::write(s, file, error);
    SDL_FreeSurface(s);
    return written;
}

} // namespace kestrune::engine
