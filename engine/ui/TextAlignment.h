#pragma once
#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"

namespace kestrune::engine {

// Horizontal placement of a text in its rectangle (it is centred vertically).
// In scene data "left", "center", "right" or 0..2.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

template <>
struct FieldCodec<TextAlignment> {
    static bool read(const nlohmann::json& j, TextAlignment& v, LoadContext& ctx);
    static nlohmann::json write(const TextAlignment& v);
};

} // namespace kestrune::engine
