#pragma once
#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"

namespace kestrune::engine {

// What a sprite draws as, since there is no art: a shaded shape of the sprite's size.
// In scene data a name ("box", "circle", "capsule", "triangle", "ramp") or its number 0..4.
// A triangle has its apex up; a ramp has its right angle at the lower right, rising to the right.
enum class SpriteShape { Box = 0, Circle = 1, Capsule = 2, Triangle = 3, Ramp = 4 };

template <>
struct FieldCodec<SpriteShape> {
    static bool read(const nlohmann::json& j, SpriteShape& v, LoadContext& ctx);
    static nlohmann::json write(const SpriteShape& v);
};

} // namespace kestrune::engine
