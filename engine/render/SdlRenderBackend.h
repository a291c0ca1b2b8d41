#pragma once
#include <memory>
#include <string>

#include "engine/render/detail/FramePainter.h"
#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace kestrune::engine {

// Paints frames in software (FramePainter) and, with a window, shows each one in it (letterboxed when the
// window's shape differs). Without a
// window it paints only when a picture is asked for (a screenshot, a test), unless told to paint
// every frame; the picture is the same either way.
class SdlRenderBackend : public RenderBackend {
public:
    struct Options {
        bool window = false;
        bool paintEveryFrame = false;
        int width = 1280;
        int height = 720;
        std::string title = "Kestrune";
        std::string fontPath = TextCache::defaultFont;
    };
    explicit SdlRenderBackend(Options options);
    ~SdlRenderBackend() override;

    bool start(std::string& error) override;
    void frameReady(const RenderFrame& frame, float displayScale) override;
    const Rasterizer* picture() override;
    bool saveScreenshot(const std::filesystem::path& file, std::string& error) override;
    bool hasWindow() const override { return window_ != nullptr; }
    // Reads the window's own pixels back (what it shows, at the window's size) into a PNG.
    bool saveWindowPicture(const std::filesystem::path& file, std::string& error);
    SDL_Window* window() const { return window_; }

private:
    void present();
    // The picture into the window, letterboxed to keep its shape.
    void copyPicture();

    Options options_;
    FramePainter painter_;
    bool started_ = false;
    bool startFailed_ = false;
    std::string startError_;
    const RenderFrame* pending_ = nullptr; // built, not painted yet
    float pendingScale_ = 1;
    bool painted_ = false;
    bool videoInit_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
};

} // namespace kestrune::engine
