#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace kestrune::engine {

// A point light at its object: it brightens the world within outerRadius (world units), most at
// its centre, by its colour times intensity. Intensity 0 (or a disabled light) gives no light.
class Light2D : public Component {
public:
    float intensity = 1.0f;
    float outerRadius = 3.0f;
    Color color = Color::white();
};

} // namespace kestrune::engine
