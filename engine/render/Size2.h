#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/Vector2.h"
#include "engine/scene/FieldCodec.h"

namespace kestrune::engine {

// A width and height. In scene data both must be zero or more.
struct Size2 : Vector2 {
    constexpr Size2() = default;
    constexpr Size2(float w, float h) : Vector2(w, h) {}
    constexpr Size2(Vector2 v) : Vector2(v) {}
};

template <>
struct FieldCodec<Size2> {
    static bool read(const nlohmann::json& j, Size2& v, LoadContext& ctx) {
        Vector2 raw;
        if (!FieldCodec<Vector2>::read(j, raw, ctx)) return false;
        if (raw.x < 0 || raw.y < 0) return ctx.fail("a size cannot be negative");
        v = Size2(raw);
        return true;
    }
    static nlohmann::json write(const Size2& v) { return FieldCodec<Vector2>::write(v); }
};

} // namespace kestrune::engine
