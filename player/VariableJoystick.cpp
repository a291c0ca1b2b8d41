/*
 * Shows, hides and places the joystick's background, and passes each press and release on to the
 * Joystick base. In Fixed mode the background stays visible at the place read in onStart; in the
 * other modes it is inactive until OnPointerDown puts it under the touch, and OnPointerUp hides it
 * again.
 */
#include "player/VariableJoystick.h"

#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Kestrune_456 {

using kestrune::engine::RectTransform;

void VariableJoystick::onStart() {
    Joystick::onStart();
    // Read before SetMode, which in Fixed mode writes fixedPosition back to the background and
    // would otherwise move it to the stored value.
    if (const RectTransform* bg = background.get()) fixedPosition = bg->anchoredPosition;
    SetMode(joystickType);
}

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    RectTransform* bg = background.get();
    if (!bg) return;
    if (type == JoystickType::Fixed) {
        bg->anchoredPosition = fixedPosition;
        bg->gameObject().setActive(true);
    } else {
        bg->gameObject().setActive(false);
    }
}

void VariableJoystick::OnPointerDown(const PointerEventData& event) {
    if (joystickType != JoystickType::Fixed) {
        RectTransform* bg = background.get();
        const RectTransform* base = baseRect.get();
        Vector2 local;
        if (bg && base && base->screenPointToLocal(event.position, local)) {
            // From the pad's own space (pivot at 0, 0) to the background's anchored position.
            const Vector2 size = base->rect().size();
            // With a pad 400 wide, a base pivot of 0.5 and anchorMax 0, a local x of -50 becomes
            // -50 + 200 - 0 = 150.
            bg->anchoredPosition = Vector2(local.x + base->pivot.x * size.x - bg->anchorMax.x * size.x,
                                           local.y + base->pivot.y * size.y - bg->anchorMax.y * size.y);
        }
        if (bg) bg->gameObject().setActive(true);
    }
    Joystick::OnPointerDown(event);
    DefauldTouch = true;
}

void VariableJoystick::OnPointerUp(const PointerEventData& event) {
    if (joystickType != JoystickType::Fixed)
        if (RectTransform* bg = background.get()) bg->gameObject().setActive(false);
    Joystick::OnPointerUp(event);
    DefauldTouch = false;
}

KESTRUNE_COMPONENT(VariableJoystick, t) {
    t.base<Joystick>();
    KESTRUNE_FIELD(t, DefauldTouch);
    KESTRUNE_FIELD(t, moveThreshold);
    KESTRUNE_FIELD(t, joystickType);
    KESTRUNE_FIELD(t, fixedPosition);
}

} // namespace Kestrune_456
