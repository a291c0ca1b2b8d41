#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace kestrune::engine {
class BoxCollider2D;
class Light2D;
class ParticleSystem;
class SpriteRenderer;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class EnableChackPoint;

// A surface the sun beam lights: its glow rises for 1.5 s, then flickers, opens its passage (the collider)
// and may enable a check point; without the beam it fades back and the passage closes.
// Children: the glow sprite first; the line sprite second, with its light first and its particles second.
class LightReflect : public kestrune::engine::Component {
public:
    bool LightFace = false;
    bool Sound = false; // sound 235 when lit
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> LightAbsorSprit;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> LightLine;
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> box2D;
    kestrune::engine::Ref<kestrune::engine::Light2D> Light2D;
    kestrune::engine::Ref<kestrune::engine::ParticleSystem> particle;
    kestrune::engine::Color LightAbsorColor{1, 1, 1, 0};
    float smoothReflect = 0.0f;
    float animationTimer = 0.0f;
    float lightBlinkingSpeed = 0.0f;
    bool oneFrame = false;
    bool soundFrame = false;
    kestrune::engine::Ref<EnableChackPoint> ChackPoint;
    bool enableChackPoint = false;
    kestrune::engine::Ref<Camera_Zoom> sounds;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void paint();
    void setPassage(bool open);
    bool wasLit_ = false; // the fade's first frame still has the passage to close
};

} // namespace Kestrune_456
