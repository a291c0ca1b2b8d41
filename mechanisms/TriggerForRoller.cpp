/*
 * Fades a bucket's sprite in and then slides its mask, once dust has been requested.
 * ParticleOparetor raises _trigger if parentOrder allows it; onFrame then spends about a second on
 * the alpha before it moves the mask. The slide depends on the distance to distancePosition and
 * ends when that is large enough. Setting reset restores the mask and the alpha on the next frame.
 */
#include "mechanisms/TriggerForRoller.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void TriggerForRoller::onStart() {
    // Has to be read before setUp, which writes LoclePosition back to the mask.
    if (Transform* m = _spritMask.get()) LoclePosition = {m->localPosition().x, m->localPosition().y};
    setUp();
}

void TriggerForRoller::setUp() {
    setVector = {0.89f, 0.52f};
    if (Transform* m = _spritMask.get()) m->setLocalPosition({LoclePosition.x, LoclePosition.y, 0.0f});
    rendrerColors.a = 0.0f;
    if (auto* r = _renderer.get()) {
        // Keeps the sprite's own red, green and blue, so the fade changes alpha only.
        rendrerColors = Color(r->color.r, r->color.g, r->color.b, 0.0f);
        r->color = rendrerColors;
    }
}

void TriggerForRoller::ParticleOparetor(bool enable) {
    if (!parentOrder) return;
    if (auto* p = Particles.get()) p->play(enable);
    // A call with false is passed to the particles but does not stop a fade or slide under way.
    if (enable) _trigger = true;
}

void TriggerForRoller::onFrame() {
    // Handled before the _trigger test, so an idle bucket can be reset too.
    if (reset) {
        setUp();
        _trigger = false;
        timrs = 0.0f;
        reset = false;
    }
    if (!_trigger) return;
    const float dt = time().deltaTime();
    // timrs doubles as the alpha, and the early return holds the slide back until it reaches 1.
    if (timrs < 1.0f) {
        timrs += dt;
        rendrerColors.a = Mathf::Clamp01(timrs);
        if (auto* r = _renderer.get()) r->color = rendrerColors;
        return;
    }
    Transform* mask = _spritMask.get();
    Transform* from = distancePosition.get();
    if (!mask || !from) return;
    // Distance sets the rate: at 5 units t is 0.6, so this frame closes 60% of the remaining gap,
    // and from about 7.5 units t reaches 0.9 and the slide ends.
    const float t = 0.12f * Vector3::Distance(from->position(), transform().position());
    const Vector3 here = mask->localPosition();
    const Vector3 to{setVector.x, setVector.y, 0.0f};
    const float f = Mathf::Clamp01(t);
    mask->setLocalPosition({here.x + (to.x - here.x) * f, here.y + (to.y - here.y) * f, 0.0f});
    if (t >= 0.9f) {
        // Back to 0 so that the next trigger fades in from the beginning.
        timrs = 0.0f;
        _trigger = false;
    }
}

KESTRUNE_COMPONENT(TriggerForRoller, t) {
    KESTRUNE_FIELD(t, Particles);
    KESTRUNE_FIELD(t, _spritMask);
    KESTRUNE_FIELD(t, distancePosition);
    KESTRUNE_FIELD(t, _renderer);
    KESTRUNE_STATE(t, reset);
    KESTRUNE_STATE(t, parentOrder);
    KESTRUNE_STATE(t, _trigger);
    KESTRUNE_STATE(t, LoclePosition);
    KESTRUNE_STATE(t, timrs);
}

} // namespace Kestrune_456
