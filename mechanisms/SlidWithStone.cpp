/*
 * Drives the alpha of a black sprite: onAfterFrame raises it while track is false and lowers it
 * once track is set, by the ten-second limit or by ZoneExit, then destroys the object.
 */
#include "mechanisms/SlidWithStone.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void SlidWithStone::onStart() {
    if (!image) image = gameObject().getComponent<kestrune::engine::SpriteRenderer>();
}

void SlidWithStone::onTriggerExit(kestrune::engine::Collider2D& other) { ZoneExit(other.gameObject()); }

void SlidWithStone::ZoneExit(kestrune::engine::Object& other) {
    if (other.compareTag("GameController")) track = true;
}

void SlidWithStone::onAfterFrame() {
    const float dt = time().deltaTime();
    if (!track) {
        if (smooth < 1.0f) smooth = smooth + dt < 1.0f ? smooth + dt : 1.0f;
        // The limit counts from the first frame, so it takes in the one-second rise.
        distroyTime += dt;
        if (distroyTime >= 10.0f) track = true;
    } else {
        // Full alpha takes two seconds to go; a mark left at 0.4 starts from there and takes 0.8.
        smooth -= 0.5f * dt;
        if (smooth < 0.0f) {
            world().destroy(&gameObject());
            return;
        }
    }
    if (auto* s = image.get()) s->color = {0.0f, 0.0f, 0.0f, smooth};
}

KESTRUNE_COMPONENT(SlidWithStone, t) {
    KESTRUNE_FIELD(t, image);
    KESTRUNE_FIELD(t, smooth);
    KESTRUNE_FIELD(t, distroyTime);
    KESTRUNE_FIELD(t, track);
}

} // namespace Kestrune_456
