#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace kestrune::engine {
class SpriteRenderer;
}

namespace Kestrune_456 {

class LightReflect;

// A reflector on a stand: lit by the beam its glow rises for 0.9 s, then flickers and passes the light on to
// the surface it faces.
class StandedLightReflect : public kestrune::engine::Component {
public:
    bool LightFace = false;
    kestrune::engine::Ref<LightReflect> StandLightReflect;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> LightAbsorSprit;
    kestrune::engine::Color LightAbsorColor{1, 1, 1, 0};
    float smoothRiflects = 0.0f;
    float animationTimer = 0.0f;
    float lightBlinkingSpeed = 0.0f;
    bool oneFram = false; // the light has been passed on

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
