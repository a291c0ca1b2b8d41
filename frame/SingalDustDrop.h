#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {
class SpriteRenderer;
}

namespace Kestrune_456 {

// One dust puff: fades in to Limit, then sinks and fades out over about 3.3 s and removes itself.
class SingalDustDrop : public kestrune::engine::Component {
public:
    float Speed = 1;
    float Limit = 1;
    kestrune::engine::Vector2 scale{0, 0};

    // Run-time state.
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> spriteRenderer;
    kestrune::engine::Color color{1, 1, 1, 0};
    bool braitAndDeme = false;

    void onStart() override;
    void onPhysicsStep() override;
};

} // namespace Kestrune_456
