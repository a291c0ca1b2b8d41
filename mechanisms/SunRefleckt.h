#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace kestrune::engine {
class Object;
class SpriteRenderer;
} // namespace kestrune::engine

namespace Kestrune_456 {

// The turning mirror: while the boy stands at it, its beam follows it at twice its angle and its glow flickers.
class SunRefleckt : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Object> lightRotat; // the beam
    bool trigger = false;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> LightReflectAnimation;
    kestrune::engine::Color color_{1, 1, 1, 0};
    float animationTimer = 0.0f;
    float lightBlinkingSpeed = 0.0f; // the flicker's current target

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
