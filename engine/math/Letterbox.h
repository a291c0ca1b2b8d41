#pragma once
#include <algorithm>

namespace kestrune::engine {

// Where a picture sits in a window of another shape: as large as fits, centred, bars on two sides.
// The window draws with it and the window's input maps back through it, so a click lands where it is seen.
struct Letterbox {
    float x = 0;     // picture's top-left corner in the window
    float y = 0;
    float scale = 1; // window units per picture pixel

    static Letterbox fit(float windowWidth, float windowHeight, float pictureWidth, float pictureHeight) {
        Letterbox b;
        if (!(windowWidth > 0) || !(windowHeight > 0) || !(pictureWidth > 0) || !(pictureHeight > 0)) return b;
        b.scale = std::min(windowWidth / pictureWidth, windowHeight / pictureHeight);
        b.x = (windowWidth - pictureWidth * b.scale) * 0.5f;
        b.y = (windowHeight - pictureHeight * b.scale) * 0.5f;
        return b;
    }
    // A window point (top-left origin) as a picture point (top-left origin); may fall outside the picture.
    void toPicture(float wx, float wy, float& px, float& py) const {
        px = (wx - x) / scale;
        py = (wy - y) / scale;
    }
};

} // namespace kestrune::engine
