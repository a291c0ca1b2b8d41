/*
 * Writes the stored LocalePosition back to the transform when SetLocalePosition is called,
 * directly or through its registered method name.
 */
#include "player/CharectorSpritPosition.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(CharectorSpritPosition, t) {
    KESTRUNE_FIELD(t, LocalePosition);
    t.method("SetLocalePosition", &CharectorSpritPosition::SetLocalePosition);
}

void CharectorSpritPosition::SetLocalePosition() { transform().setLocalPosition(LocalePosition); }

} // namespace Kestrune_456
