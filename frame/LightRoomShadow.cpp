/*
 * Sets the alpha of its own object's sprite from the position of a marker that stays in the
 * trigger. onStart finds the sprite, onTriggerStay works out Darknuss, and setAlpha writes it or
 * does nothing without a sprite. Darknuss carries over between stay events, and leaving the
 * trigger changes the alpha but not Darknuss.
 */
#include "frame/LightRoomShadow.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/StateDump.h"

namespace Kestrune_456 {

void LightRoomShadow::onStart() {
    sprite = gameObject().getComponent<kestrune::engine::SpriteRenderer>();
    if (!sprite)
        kestrune::engine::Log::warningOnce("LightRoomShadow.sprite:" + std::to_string(serial()),
                                           "LightRoomShadow on '" +
                                               kestrune::engine::StateDump::pathOf(gameObject()) +
                                               "': This Object Need to add SpriteRenderer");
}

void LightRoomShadow::setAlpha(float a) {
    if (kestrune::engine::SpriteRenderer* s = sprite.get()) s->color.a = a;
}

void LightRoomShadow::onTriggerStay(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag(kMarkerTag)) return;
    const auto m = other.transform().position();
    const auto p = transform().position();
    // With thisDistance 2, a marker 0.5 to the side and 1 above gives 0.5 / 2 = 0.25, mostly
    // clear. At 3 to the side the distance test fails and the previous Darknuss is applied again.
    const float a = std::fabs(m.x - p.x);
    const float vertical = std::fabs(m.y - p.y);
    // a < thisDistance also keeps a distance of 0 or below from dividing.
    if (vertical < 2.25f && a < 10 && a < thisDistance) Darknuss = a / thisDistance;
    if (vertical >= 2.25f) Darknuss = 1;
    setAlpha(Darknuss);
}

void LightRoomShadow::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag(kMarkerTag)) setAlpha(1);
}

KESTRUNE_COMPONENT(LightRoomShadow, t) {
    KESTRUNE_FIELD(t, Darknuss);
    KESTRUNE_FIELD(t, thisDistance);
    KESTRUNE_STATE(t, sprite);
}

} // namespace Kestrune_456
