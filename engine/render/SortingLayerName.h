#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/FieldCodec.h"

namespace kestrune::engine {

// The name of a sorting layer. In scene data it must name a layer of the scene's "render"
// section (or "Default"); anything else is a load error.
struct SortingLayerName {
    std::string name = "Default";

    SortingLayerName() = default;
    SortingLayerName(std::string n) : name(std::move(n)) {}
    SortingLayerName(const char* n) : name(n) {}
};

inline bool operator==(const SortingLayerName& a, const SortingLayerName& b) { return a.name == b.name; }

template <>
struct FieldCodec<SortingLayerName> {
    static bool read(const nlohmann::json& j, SortingLayerName& v, LoadContext& ctx);
    static nlohmann::json write(const SortingLayerName& v) { return v.name; }
};

} // namespace kestrune::engine
