#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

// One bucket of the roller machine: once the machine runs, dust reaching it fades it in and slides its mask.
class TriggerForRoller : public kestrune::engine::Component {
public:
    bool reset = false;
    kestrune::engine::Ref<kestrune::engine::ParticleSystem> Particles;
    kestrune::engine::Ref<kestrune::engine::Transform> _spritMask;
    kestrune::engine::Ref<kestrune::engine::Transform> distancePosition;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> _renderer;
    bool parentOrder = false;
    kestrune::engine::Color rendrerColors{1, 1, 1, 0};
    bool _trigger = false;
    kestrune::engine::Vector2 LoclePosition{};
    kestrune::engine::Vector2 setVector{0.89f, 0.52f};
    float timrs = 0.0f;

    void ParticleOparetor(bool enable);

    void onStart() override;
    void onFrame() override;

private:
    void setUp();
};

} // namespace Kestrune_456
