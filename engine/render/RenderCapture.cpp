/*
 * Passes a screenshot request to the world's RenderSystem and logs the reason when it fails.
 */
#include "engine/render/RenderCapture.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace kestrune::engine {

bool RenderCapture::saveScreenshot(const std::filesystem::path& file) {
    RenderSystem* system = world_.system<RenderSystem>();
    // This text stands when the world has no RenderSystem.
    std::string error = "cannot write " + file.string() + ": there is no drawing system";
    if (system && system->saveScreenshot(file, error)) return true;
    Log::error(error);
    return false;
}

} // namespace kestrune::engine
