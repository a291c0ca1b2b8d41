#pragma once
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace kestrune::engine {

// Numbers from data files that end up in floats. JSON numbers are doubles: 1e39 is finite
// there but has no float (the conversion is undefined and gives inf in practice), so a value
// must be finite and within float range to be taken.
class JsonNumber {
public:
    static constexpr const char* floatRangeText = "a finite number within float range (magnitude at most 3.4e38)";

    static bool fitsFloat(double d) {
        return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
    }
    // False (out untouched) when j is not a number or does not fit a float.
    static bool toFloat(const nlohmann::json& j, float& out) {
        if (!j.is_number()) return false;
        const double d = j.get<double>();
        if (!fitsFloat(d)) return false;
        out = static_cast<float>(d);
        return true;
    }
};

} // namespace kestrune::engine
