/*
 * Turns a finger's place on a pad into a direction: a press or drag stores the offset from the
 * background's centre in input and moves the handle, and a release zeroes both. Horizontal and
 * Vertical read input on demand, either as the raw pixel offset or, with snapping on, as -1, 0 or
 * 1 from SnapFloat.
 */
#include "player/Joystick.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Kestrune_456 {

using kestrune::engine::Canvas;
using kestrune::engine::Log;
using kestrune::engine::RectTransform;

void Joystick::onStart() {
    baseRect = gameObject().getComponent<RectTransform>();
    canvas = gameObject().getComponentInParent<Canvas>();
    if (!canvas) Log::error("The Joystick is not placed inside a canvas");
    const Vector2 middle(0.5f, 0.5f);
    if (auto* bg = background.get()) bg->pivot = middle;
    if (auto* h = handle.get()) {
        h->anchorMin = middle;
        h->anchorMax = middle;
        h->pivot = middle;
        h->anchoredPosition = Vector2(0, 0);
    }
}

void Joystick::OnDrag(const PointerEventData& event) {
    // The user interface draws in screen space, so there is no camera to convert through.
    cam = nullptr;
    const RectTransform* bg = background.get();
    const Vector2 centre = bg ? bg->screenCenter() : Vector2(0, 0);
    input = event.position - centre;
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    if (auto* h = handle.get()) {
        const Vector2 size = bg ? bg->rect().size() : Vector2(0, 0);
        h->anchoredPosition = Vector2(size.x * 0.5f * input.x * handleRange, size.y * 0.5f * input.y * handleRange);
    }
}

// A press is handled as a drag, so input is set before the finger has moved at all.
void Joystick::OnPointerDown(const PointerEventData& event) { OnDrag(event); }

void Joystick::OnPointerUp(const PointerEventData&) {
    input = Vector2(0, 0);
    if (auto* h = handle.get()) h->anchoredPosition = Vector2(0, 0);
}

float Joystick::Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }

float Joystick::Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }

// With both axes open, the angle from straight up (0 to 180) picks one of eight directions. An
// input of (10, 100) is about 6 degrees off, so x snaps to 0 and y to 1; (100, 100) is at 45
// degrees and gives 1 on both.
float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    // A released pad must stay 0: the sign below would make it -1.
    if (value == 0) return value;
    const float sign = value > 0 ? 1.0f : -1.0f;
    if (axisOptions == AxisOptions::Both) {
        const float angle = Vector2::Angle(input, Vector2::up());
        if (snapAxis == AxisOptions::Horizontal) return (angle < 22.5f || angle > 157.5f) ? 0.0f : sign;
        if (snapAxis == AxisOptions::Vertical) return (angle > 67.5f && angle < 112.5f) ? 0.0f : sign;
        return value;
    }
    return sign;
}

KESTRUNE_COMPONENT(Joystick, t) {
    KESTRUNE_FIELD(t, handleRange);
    KESTRUNE_FIELD(t, deadZone);
    KESTRUNE_FIELD(t, axisOptions);
    KESTRUNE_FIELD(t, snapX);
    KESTRUNE_FIELD(t, snapY);
    KESTRUNE_FIELD(t, background);
    KESTRUNE_FIELD(t, handle);
    KESTRUNE_FIELD(t, input);
}

} // namespace Kestrune_456
