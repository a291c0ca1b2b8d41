#pragma once
#include <cmath>

namespace kestrune::engine {

// How the world maps to the screen for one frame: the camera's centre (with shake), its roll and
// the pixels per world unit. Pixel coordinates here are the drawing's: origin top-left, y down.
struct View {
    float centerX = 0.0f;
    float centerY = 0.0f;
    float pixelsPerUnit = 72.0f;
    float cosRoll = 1.0f;
    float sinRoll = 0.0f;
    float width = 1280.0f;
    float height = 720.0f;

    struct Pixel {
        float x;
        float y;
    };

    Pixel toPixel(float wx, float wy) const {
        const float dx = wx - centerX;
        const float dy = wy - centerY;
        const float rx = dx * cosRoll + dy * sinRoll;
        const float ry = -dx * sinRoll + dy * cosRoll;
        return {width * 0.5f + rx * pixelsPerUnit, height * 0.5f - ry * pixelsPerUnit};
    }
    // The inverse of toPixel.
    void toWorld(float px, float py, float& wx, float& wy) const {
        const float rx = (px - width * 0.5f) / pixelsPerUnit;
        const float ry = (height * 0.5f - py) / pixelsPerUnit;
        wx = centerX + rx * cosRoll - ry * sinRoll;
        wy = centerY + rx * sinRoll + ry * cosRoll;
    }
};

} // namespace kestrune::engine
