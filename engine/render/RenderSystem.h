#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/detail/RenderFrame.h"

namespace kestrune::engine {

class Camera;
class Renderer;
class Light2D;
class OverlaySource;
struct EngineSetup;

// Draws the world at the end of every frame: moves and shakes the cameras, collects the
// renderers, lights and user interface into a RenderFrame, and hands it to the backend.
// Headless worlds get the SDL backend without a window, which paints only when a picture is
// asked for; pure logic tests may switch to the null backend.
class RenderSystem : public WorldSystem {
public:
    // Puts the system and its services into a new world (see EngineRegistry).
    static void install(World& world, const EngineSetup& setup);

    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);

    void onFrameEnd(World& world) override;

    RenderBackend& backend() { return *backend_; }
    void setBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }
    // The frame built at the end of the last frame.
    const RenderFrame& frame() const { return frame_; }
    // Builds and hands over a frame now, without running the loop (the benchmark, tests).
    void draw(World& world);
    void addOverlaySource(OverlaySource* source) { overlays_.push_back(source); }

    // The camera that draws: the first active and enabled one, in creation order.
    static Camera* mainCamera(const World& world);
    // Pixel (x, y) of the last frame's picture, top-left origin, as 0xRRGGBB; empty without one.
    std::optional<uint32_t> pixel(int x, int y);
    bool saveScreenshot(const std::filesystem::path& file, std::string& error);

private:
    std::unique_ptr<RenderBackend> backend_;
    RenderFrame frame_;
    std::vector<OverlaySource*> overlays_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Light2D*> lights_;
    int64_t lastCameraFrame_ = -1;
};

} // namespace kestrune::engine
