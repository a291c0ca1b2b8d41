/*
 * Chooses a control's tint from its state; not being interactable outranks a press, so a control
 * switched off while held looks faded.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

Color Selectable::tint() const {
    if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (pressed_) return {0.78f, 0.78f, 0.78f, 1.0f};
    return Color::white();
}

KESTRUNE_COMPONENT(Selectable, t) { KESTRUNE_FIELD(t, interactable); }

} // namespace kestrune::engine
