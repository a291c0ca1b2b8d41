/*
 * Converts sprite shapes to and from scene data, reading a name or an integer and writing the
 * name. The name table is indexed by the enum's value, so its order must match SpriteShape.
 */
#include "engine/render/SpriteShape.h"

namespace kestrune::engine {
namespace {
constexpr const char* kNames[] = {"box", "circle", "capsule", "triangle", "ramp"};
constexpr int kCount = 5;
} // namespace

bool FieldCodec<SpriteShape>::read(const nlohmann::json& j, SpriteShape& v, LoadContext& ctx) {
    if (j.is_number_integer()) {
        const auto n = j.get<int64_t>();
        // Checked on the 64-bit value before the cast, so 4294967296 cannot be cut down to 0.
        if (n < 0 || n >= kCount) return ctx.fail("shape number out of range 0..4");
        v = static_cast<SpriteShape>(n);
        return true;
    }
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        for (int i = 0; i < kCount; ++i)
            if (s == kNames[i]) {
                v = static_cast<SpriteShape>(i);
                return true;
            }
        return ctx.fail("unknown shape '" + s + "' (box, circle, capsule, triangle, ramp)");
    }
    return ctx.fail("expected a shape name (box, circle, capsule, triangle, ramp)");
}

nlohmann::json FieldCodec<SpriteShape>::write(const SpriteShape& v) {
    const int i = static_cast<int>(v);
    // A value outside the table is written as its number instead of indexing past the names.
    return i >= 0 && i < kCount ? nlohmann::json(kNames[i]) : nlohmann::json(i);
}

} // namespace kestrune::engine
