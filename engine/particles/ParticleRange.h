#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/Random.h"
#include "engine/scene/FieldCodec.h"

namespace kestrune::engine {

// A particle value: one constant, or a random pick between two constants per particle.
// In scenes a number is a constant and [min, max] a random range.
struct ParticleRange {
    float constantMin = 0;
    float constantMax = 0; // the constant when randomBetween is off
    bool randomBetween = false;

    static constexpr ParticleRange constant(float value) { return {value, value, false}; }
    static constexpr ParticleRange between(float min, float max) { return {min, max, true}; }

    float evaluate(Random& random) const {
        return randomBetween ? constantMin + (constantMax - constantMin) * random.value() : constantMax;
    }
};

template <>
struct FieldCodec<ParticleRange> {
    static bool read(const nlohmann::json& j, ParticleRange& v, LoadContext& ctx) {
        if (j.is_number()) {
            float f = 0;
            if (!FieldCodec<float>::read(j, f, ctx)) return false;
            v = ParticleRange::constant(f);
            return true;
        }
        float pair[2];
        if (!detail::readFloats(j, pair, 2, 2, ctx)) return ctx.fail("expected a number or [min, max]");
        v = ParticleRange::between(pair[0], pair[1]);
        return true;
    }
    static nlohmann::json write(const ParticleRange& v) {
        if (!v.randomBetween) return v.constantMax;
        return nlohmann::json::array({v.constantMin, v.constantMax});
    }
};

} // namespace kestrune::engine
