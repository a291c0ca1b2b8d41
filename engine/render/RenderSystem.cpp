/*
 * Builds a frame from the world's cameras, renderers, lights and overlay sources and hands it to
 * the backend. One view, the main camera's or a default, turns world positions into pixels for
 * renderers and lights alike. Overlays are collected after them, and the frame is sorted once
 * everything is in. The frame and the collecting vectors are members, refilled on each draw.
 * Reading a pixel or saving a screenshot goes to the backend, which holds the picture.
 */
#include "engine/render/RenderSystem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/EngineSetup.h"
#include "engine/core/World.h"
#include "engine/io/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/OverlaySource.h"
#include "engine/render/detail/Rasterizer.h"
#include "engine/render/RenderCapture.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"

namespace kestrune::engine {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    // A null argument becomes the null backend, since the drawing code uses backend_ without a
    // check.
    if (!backend_) backend_ = std::make_unique<NullRenderBackend>();
}

Camera* RenderSystem::mainCamera(const World& world) {
    // The first enabled camera of the first active object that has one, in object creation order.
    Camera* best = nullptr;
    for (Component* c : world.componentsOf(ComponentClass::slotOf<Camera>())) {
        auto* cam = c->componentClass().cast<Camera>(c);
        if (!cam->enabled() || cam->isDestroying()) continue;
        const Object& o = cam->gameObject();
        if (!o.activeInHierarchy() || o.isDestroying()) continue;
        // The lowest object serial wins whatever order componentsOf gives; the strict comparison
        // keeps the first camera met when one object has two.
        if (!best || o.serial() < best->gameObject().serial()) best = cam;
    }
    return best;
}

void RenderSystem::onFrameEnd(World& world) { draw(world); }

void RenderSystem::draw(World& world) {
    RenderSettings& settings = world.serviceOrDefault<RenderSettings>();
    const int w = settings.screenWidth(), h = settings.screenHeight();

    // Cameras move once per frame of the loop, even if the frame is drawn again.
    cameras_.clear();
    world.findAll<Camera>(cameras_);
    // A second draw within the same loop frame finds the same count and skips advance, so
    // deltaTime is not applied twice. The starting value -1 makes frame 0 count as new.
    const bool newFrame = world.time().frameCount() != lastCameraFrame_;
    lastCameraFrame_ = world.time().frameCount();
    if (newFrame)
        for (Camera* c : cameras_)
            if (c->isActiveAndEnabled()) c->advance(world.time().deltaTime());
    // Chosen after the cameras have advanced, so the view is taken from this frame's state.
    Camera* main = mainCamera(world);
    View view;
    view.width = static_cast<float>(w);
    view.height = static_cast<float>(h);
    // Without a camera the screen is 10 world units high: 720 pixels give 72 pixels per unit.
    view.pixelsPerUnit = view.height / 10.0f;
    if (main) view = main->view(w, h);

    frame_.reset(w, h, main ? main->backgroundColor : Color(0.08f, 0.09f, 0.11f, 1.0f), settings.darkness());

    renderers_.clear();
    world.findAll<Renderer>(renderers_);
    for (const Renderer* r : renderers_) {
        if (!r->isActiveAndEnabled()) continue;
        RenderFrame::SortKey key;
        key.pass = RenderFrame::Pass::World;
        int layer = settings.sortingLayerIndex(r->sortingLayer.name);
        if (layer < 0) {
            Log::warningOnce("RenderSystem.layer." + r->sortingLayer.name,
                             "drawing: '" + r->gameObject().name() + "' names the unknown sorting layer '" +
                                 r->sortingLayer.name + "'; drawn on Default");
            // This lookup succeeds because setSortingLayers puts Default into every list that
            // lacks it.
            layer = settings.sortingLayerIndex(RenderSettings::defaultLayer);
        }
        key.group = layer;
        key.order = r->sortingOrder;
        key.serial = r->serial();
        r->emit(frame_, view, key);
    }

    lights_.clear();
    world.findAll<Light2D>(lights_);
    for (const Light2D* l : lights_) {
        // Written as !(x > 0) so that NaN is rejected too; x <= 0 would let it through.
        if (!l->isActiveAndEnabled() || !(l->intensity > 0) || !(l->outerRadius > 0)) continue;
        const Vector3 p = l->transform().position();
        const View::Pixel at = view.toPixel(p.x, p.y);
        RenderFrame::Light light;
        light.x = at.x;
        light.y = at.y;
        light.radius = l->outerRadius * view.pixelsPerUnit;
        light.r = l->color.r * l->intensity;
        light.g = l->color.g * l->intensity;
        light.b = l->color.b * l->intensity;
        // Keeps a light when the square around it touches the screen. With its centre at x = -50,
        // a radius of 60 reaches x = 10 and stays, while a radius of 40 ends at -10 and is
        // dropped.
        if (std::isfinite(light.x) && std::isfinite(light.y) && std::isfinite(light.radius) &&
            at.x + light.radius >= 0 && at.y + light.radius >= 0 && at.x - light.radius <= view.width &&
            at.y - light.radius <= view.height)
            frame_.addLight(light);
    }

    // Must come before the sort, which has to see the overlay's shapes as well. The sources are
    // not owned, so each must outlive the drawing.
    for (OverlaySource* o : overlays_) o->collectOverlay(world, frame_);
    frame_.sort();

    const Display* display = world.service<Display>();
    backend_->frameReady(frame_, display ? display->scalingFactor() : 1.0f);
}

std::optional<uint32_t> RenderSystem::pixel(int x, int y) {
    const Rasterizer* p = backend_->picture();
    if (!p || x < 0 || y < 0 || x >= p->width() || y >= p->height()) return std::nullopt;
    // The mask drops the top byte: 0xFF204060 comes back as 0x204060.
    return p->pixel(x, y) & 0xFFFFFFu;
}

bool RenderSystem::saveScreenshot(const std::filesystem::path& file, std::string& error) {
    return backend_->saveScreenshot(file, error);
}

// Headless worlds paint on demand without a window; the game's window is opened by the game
// itself (it has to decide what to do when there is no display).
void RenderSystem::install(World& world, const EngineSetup& setup) {
    // The frame takes its size from these settings on each draw, while the width and height in the
    // options below size only the window.
    world.serviceOrDefault<RenderSettings>().setScreenSize(setup.screenWidth, setup.screenHeight);
    SdlRenderBackend::Options options;
    options.window = !setup.headless;
    options.width = setup.screenWidth;
    options.height = setup.screenHeight;
    world.addSystem(std::make_unique<RenderSystem>(std::make_unique<SdlRenderBackend>(options)));
    world.setService<ScreenCapture>(std::make_shared<RenderCapture>(world));
}

} // namespace kestrune::engine
