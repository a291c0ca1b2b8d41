#pragma once

namespace kestrune::engine {

// Display settings the game asks for; the window layer reads them.
class Display {
public:
    static constexpr float minScaling = 0.1f;
    static constexpr float maxScaling = 4.0f;
    static constexpr int unlimitedFrameRate = -1;

    float scalingFactor() const { return scalingFactor_; }
    // Clamped to minScaling..maxScaling; a NaN is ignored with a warning.
    void setScalingFactor(float factor);

    int targetFrameRate() const { return targetFrameRate_; }
    // Any value below 1 means unlimited and is stored as unlimitedFrameRate.
    void setTargetFrameRate(int fps);

private:
    float scalingFactor_ = 1.0f;
    int targetFrameRate_ = unlimitedFrameRate;
};

} // namespace kestrune::engine
