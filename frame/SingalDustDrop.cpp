#include "frame/SingalDustDrop.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

using kestrune::engine::Quaternion;
using kestrune::engine::SpriteRenderer;
using kestrune::engine::Vector3;

namespace Kestrune_456 {

// Set up at start rather than at creation: the emitter writes Speed, scale and Limit right
// after it makes the puff, and creation calls run inside that instantiate.
void SingalDustDrop::onStart() {
    spriteRenderer = gameObject().getComponent<SpriteRenderer>();
    if (SpriteRenderer* s = spriteRenderer.get()) color = s->color;
    transform().setLocalScale(Vector3(scale.x, scale.y, 0));
    const int degrees = world().random().Range(-35, 35);
    transform().setRotation(Quaternion::Euler(Vector3(0, 0, static_cast<float>(degrees))));
}

void SingalDustDrop::onPhysicsStep() {
    const float dt = time().deltaTime();
    // Sinks along its own tilted down direction.
    transform().translate(transform().transformDirection(Vector3(0, -Speed * dt, 0)));
    if (!braitAndDeme) {
        color.a += 0.6f * dt;
        if (color.a > Limit) braitAndDeme = true;
    } else {
        color.a -= 0.3f * Limit * dt;
        // A peak of 0 or less would never fade out and the puff would stay for good.
        if (color.a <= 0 || Limit <= 0) world().destroy(&gameObject());
    }
    if (SpriteRenderer* s = spriteRenderer.get()) s->color = color;
}

KESTRUNE_COMPONENT(SingalDustDrop, t) {
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, Limit);
    KESTRUNE_FIELD(t, scale);
}

} // namespace Kestrune_456
