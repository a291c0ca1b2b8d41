/*
 * Paints frames in memory and, with a window, uploads the picture to a texture and shows it.
 * frameReady records the frame; picture paints it on the first request, starting the backend if
 * needed, and later requests reuse the result. A window or paintEveryFrame makes frameReady ask
 * for the picture at once. The frame is borrowed, not copied, so it has to stay alive and
 * unchanged until it has been painted.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"
#include "engine/math/Letterbox.h"
#include "engine/render/detail/PngFile.h"

namespace kestrune::engine {

SdlRenderBackend::SdlRenderBackend(Options options) : options_(std::move(options)), painter_(options_.fontPath) {}

// Releases in the reverse order of creation, the video subsystem last. Each step is checked
// because start can stop halfway and leave the later handles null.
SdlRenderBackend::~SdlRenderBackend() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlRenderBackend::start(std::string& error) {
    if (started_) return true;
    // A failure is remembered and answered with the same text, so drawing does not try to open a
    // window again on every frame.
    if (startFailed_) {
        error = startError_;
        return false;
    }
    auto failed = [&](std::string why) {
        startFailed_ = true;
        startError_ = std::move(why);
        error = startError_;
        return false;
    };
    if (!painter_.start(error)) return failed(error);
    if (options_.window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failed(std::string("cannot start video: ") + SDL_GetError());
        videoInit_ = true;
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, SDL_WINDOW_RESIZABLE);
        if (!window_) return failed(std::string("cannot open a window: ") + SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        // The first attempt lets SDL pick a driver; asking for the software one is the fallback
        // when that fails.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return failed(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    started_ = true;
    return true;
}

void SdlRenderBackend::frameReady(const RenderFrame& frame, float displayScale) {
    pending_ = &frame;
    pendingScale_ = displayScale;
    painted_ = false;
    if (options_.window || options_.paintEveryFrame) {
        picture();
        if (window_) present();
    }
}

const Rasterizer* SdlRenderBackend::picture() {
    if (!pending_) return painted_ ? &painter_.picture() : nullptr;
    if (!painted_) {
        std::string error;
        if (!start(error)) {
            Log::warningOnce("SdlRenderBackend.start", "drawing: " + error);
            return nullptr;
        }
        painter_.paint(*pending_, pendingScale_);
        painted_ = true;
    }
    return &painter_.picture();
}

void SdlRenderBackend::present() {
    const Rasterizer& p = painter_.picture();
    // The texture is kept between frames and rebuilt only when the picture's size changes, because
    // the upload below fills it whole.
    if (!texture_ || textureW_ != p.width() || textureH_ != p.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, p.width(),
                                     p.height());
        textureW_ = p.width();
        textureH_ = p.height();
        if (!texture_) {
            Log::warningOnce("SdlRenderBackend.texture", std::string("drawing: ") + SDL_GetError());
            return;
        }
    }
    // The last argument is the length of a row in bytes, four per pixel: a picture 1280 wide gives
    // 5120.
    SDL_UpdateTexture(texture_, nullptr, p.pixels().data(), p.width() * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    copyPicture();
    SDL_RenderPresent(renderer_);
}

void SdlRenderBackend::copyPicture() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
    const Letterbox b = Letterbox::fit(static_cast<float>(w), static_cast<float>(h), static_cast<float>(textureW_),
                                       static_cast<float>(textureH_));
    // Adding 0.5 before the cast rounds to the nearest pixel: a height of 720 at scale 0.78125 is
    // 562.5 and becomes 563.
    const SDL_Rect dst{static_cast<int>(b.x + 0.5f), static_cast<int>(b.y + 0.5f),
                       static_cast<int>(static_cast<float>(textureW_) * b.scale + 0.5f),
                       static_cast<int>(static_cast<float>(textureH_) * b.scale + 0.5f)};
    // When the output size is unknown or empty, a null target stretches the picture over the whole
    // window.
    SDL_RenderCopy(renderer_, texture_, nullptr, w > 0 && h > 0 ? &dst : nullptr);
}

bool SdlRenderBackend::saveWindowPicture(const std::filesystem::path& file, std::string& error) {
    // The texture first exists once present has run, so a backend without a window always ends
    // here.
    if (!renderer_ || !texture_) {
        error = "cannot write " + file.string() + ": no frame has been shown in a window";
        return false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("cannot read the window: ") + SDL_GetError();
        return false;
    }
    // The back buffer is undefined after a present: draw the last frame again and read it before showing it.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    copyPicture();
    // Sized to the window's output, not to the picture, so the letterbox bars are part of the
    // saved image.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) error = std::string("cannot read the window: ") + SDL_GetError();
    else if (!PngFile::write(s, file, error)) {
        ok = false;
    }
    if (s) SDL_FreeSurface(s);
    SDL_RenderPresent(renderer_);
    return ok;
}

bool SdlRenderBackend::saveScreenshot(const std::filesystem::path& file, std::string& error) {
    // picture paints a waiting frame first, which is how a screenshot works without a window. Null
    // means either a failed start, whose stored reason is passed on, or that no frame has arrived.
    if (!picture()) {
        error = "cannot write " + file.string() + ": " + (startFailed_ ? startError_ : "no frame has been drawn yet");
        return false;
    }
    return painter_.savePng(file, error);
}

} // namespace kestrune::engine
