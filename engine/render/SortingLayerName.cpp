/*
 * Accepts a layer name from scene data only if the world's RenderSettings, or a default
 * RenderSettings when there is no world or no such service, lists that layer.
 */
#include "engine/render/SortingLayerName.h"

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

namespace kestrune::engine {

bool FieldCodec<SortingLayerName>::read(const nlohmann::json& j, SortingLayerName& v, LoadContext& ctx) {
    if (!j.is_string()) return ctx.fail("expected a sorting layer name");
    const std::string name = j.get<std::string>();
    const RenderSettings fallback;
    const RenderSettings* settings = ctx.world ? ctx.world->service<RenderSettings>() : nullptr;
    if (!settings) settings = &fallback;
    if (settings->sortingLayerIndex(name) < 0)
        return ctx.fail("unknown sorting layer '" + name + "' (the scene's layers: " + settings->sortingLayerList() +
                        ")");
    // Assigned only after every check, so a failed read leaves v as it was.
    v.name = name;
    return true;
}

} // namespace kestrune::engine
