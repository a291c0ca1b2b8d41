/*
 * Validates display settings before storing them.
 */
#include "engine/io/Display.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace kestrune::engine {

void Display::setScalingFactor(float factor) {
    // NaN compares false with both bounds, so clamp would let it through. Infinities do clamp, to
    // 0.1 or 4.
    if (std::isnan(factor)) {
        Log::warning("display: scaling factor NaN ignored");
        return;
    }
    scalingFactor_ = std::clamp(factor, minScaling, maxScaling);
}

void Display::setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : unlimitedFrameRate; }

} // namespace kestrune::engine
