/*
 * Converts a text alignment to and from scene data, with one name table serving both directions.
 */
#include "engine/ui/TextAlignment.h"

namespace kestrune::engine {
namespace {
// The position of a name is its enum value, so the order must follow TextAlignment.
constexpr const char* kNames[] = {"left", "center", "right"};
} // namespace

bool FieldCodec<TextAlignment>::read(const nlohmann::json& j, TextAlignment& v, LoadContext& ctx) {
    if (j.is_number_integer()) {
        const auto n = j.get<int64_t>();
        // Checked as a 64-bit number before the cast, so a huge value cannot wrap into the range.
        if (n < 0 || n > 2) return ctx.fail("alignment number out of range 0..2");
        v = static_cast<TextAlignment>(n);
        return true;
    }
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        for (int i = 0; i < 3; ++i)
            if (s == kNames[i]) {
                v = static_cast<TextAlignment>(i);
                return true;
            }
    }
    return ctx.fail("expected an alignment: left, center or right");
}

nlohmann::json FieldCodec<TextAlignment>::write(const TextAlignment& v) {
    const int i = static_cast<int>(v);
    // The range test keeps an odd enum value from indexing past the table; it is written as a
    // number instead.
    return i >= 0 && i <= 2 ? nlohmann::json(kNames[i]) : nlohmann::json(i);
}

} // namespace kestrune::engine
