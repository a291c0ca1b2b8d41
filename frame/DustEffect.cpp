/*
 * Moves each linked sprite a fraction of the way to its own target on every physics step while
 * Plays is set, and draws a new random target once the sprite is close. Targets are in local
 * coordinates, and the first is the parent's origin unless it has been changed.
 */
#include "frame/DustEffect.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistry.h"

using kestrune::engine::Mathf;
using kestrune::engine::Transform;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace Kestrune_456 {

void DustEffect::onPhysicsStep() {
    if (!Plays) return;
    // Clamping to 1 keeps a large Speed or a long step from overshooting the target.
    const float t = Mathf::Clamp01(Speed * time().deltaTime());
    drift(Dust1.get(), dustposition1, t);
    drift(Dust2.get(), dustposition2, t);
    drift(Dust3.get(), dustposition3, t);
    drift(Dust4.get(), dustposition4, t);
}

void DustEffect::drift(Transform* dust, Vector2& target, float t) {
    if (!dust) return;
    const Vector3 at = dust->localPosition();
    const Vector3 next(at.x + (target.x - at.x) * t, at.y + (target.y - at.y) * t, 0);
    dust->setLocalPosition(next);
    // Each step covers only a share of the remaining distance, so arrival is judged by a radius of
    // 0.5.
    if (Vector2::Distance(Vector2(next.x, next.y), target) <= 0.5f) {
        auto& random = world().random();
        const float x = static_cast<float>(random.Range(-Range, Range));
        const float y = static_cast<float>(random.Range(-Range, Range));
        target = Vector2(x, y);
    }
}

KESTRUNE_COMPONENT(DustEffect, t) {
    KESTRUNE_FIELD(t, Plays);
    KESTRUNE_FIELD(t, Dust1);
    KESTRUNE_FIELD(t, Dust2);
    KESTRUNE_FIELD(t, Dust3);
    KESTRUNE_FIELD(t, Dust4);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, Range);
}

} // namespace Kestrune_456
