/*
 * Converts between a bar's value and the place of its handle, in both directions. Pointer events
 * go through along, which turns a screen point into a share of the bar, and then into a value;
 * layoutHandle turns the value back into the handle's anchors. A press must come first, since
 * drags are ignored until it has set the pressed flag and the grab offset. The direction codec at
 * the end lets scene data use names or numbers.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

void Scrollbar::setValue(float v) {
    // std::clamp lets NaN through, and it would spread from the value into the handle's anchors.
    if (std::isnan(v)) return;
    value = std::clamp(v, 0.0f, 1.0f);
}

float Scrollbar::handleStart() const {
    const float s = std::clamp(size, 0.0f, 1.0f);
    // The handle can travel only the part of the bar it does not cover: value 0.5 with size 0.2
    // starts it at 0.5 * 0.8 = 0.4.
    return std::clamp(value, 0.0f, 1.0f) * (1.0f - s);
}

void Scrollbar::layoutHandle() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    const float s = std::clamp(size, 0.0f, 1.0f);
    float a = handleStart(), b = a + s;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) {
        // Mirrors the span for reversed directions: 0.2..0.4 becomes 0.6..0.8. The old a is needed
        // for b, hence the temporary.
        const float ra = 1.0f - b;
        b = 1.0f - a;
        a = ra;
    }
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    h->anchorMin = horizontal ? Vector2(a, 0) : Vector2(0, a);
    h->anchorMax = horizontal ? Vector2(b, 1) : Vector2(1, b);
    // With no extra size or offset the handle covers exactly the span between its anchors.
    h->sizeDelta = {0, 0};
    h->anchoredPosition = {0, 0};
}

bool Scrollbar::along(Vector2 screen, float& t) const {
    const RectTransform* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return false;
    const Rect r = rt->screenRect();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float len = horizontal ? r.width : r.height;
    if (!(len > 0)) return false;
    // Not clamped: a pointer dragged past an end gives a share below 0 or above 1, and setValue
    // limits the result.
    t = horizontal ? (screen.x - r.x) / len : (screen.y - r.y) / len;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    return std::isfinite(t);
}

void Scrollbar::onPointerDown(const PointerEventData& event) {
    if (!interactable) return;
    // Must be set before the onDrag call below, which ignores a bar that is not pressed.
    pressed_ = true;
    float t;
    if (!along(event.position, t)) return;
    const float s = std::clamp(size, 0.0f, 1.0f);
    const float start = handleStart();
    if (t >= start && t <= start + s) grab_ = t - (start + s * 0.5f);
    else {
        grab_ = 0;
        onDrag(event);
    }
}

void Scrollbar::onDrag(const PointerEventData& event) {
    if (!interactable || !pressed_) return;
    float t;
    if (!along(event.position, t)) return;
    const float s = std::clamp(size, 0.0f, 1.0f);
    // A handle as long as the bar has no room to move, and the division below would be by zero.
    if (s >= 1.0f) {
        value = 0;
        return;
    }
    // Inverts handleStart. With size 0.2 and value 0.5 the handle's centre is 0.5; grabbed at
    // 0.45, grab_ is -0.05, and a drag to 0.65 gives (0.65 + 0.05 - 0.1) / 0.8 = 0.75.
    setValue((t - grab_ - s * 0.5f) / (1.0f - s));
}

void Scrollbar::onPointerUp(const PointerEventData&) { pressed_ = false; }

namespace {
// Indexed by the enum's number, so the order must follow Direction.
constexpr const char* kDirections[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
} // namespace

bool FieldCodec<Scrollbar::Direction>::read(const nlohmann::json& j, Scrollbar::Direction& v, LoadContext& ctx) {
    if (j.is_number_integer()) {
        const auto n = j.get<int64_t>();
        if (n < 0 || n > 3) return ctx.fail("direction number out of range 0..3");
        v = static_cast<Scrollbar::Direction>(n);
        return true;
    }
    if (j.is_string())
        for (int i = 0; i < 4; ++i)
            if (j.get<std::string>() == kDirections[i]) {
                v = static_cast<Scrollbar::Direction>(i);
                return true;
            }
    return ctx.fail("expected a direction: LeftToRight, RightToLeft, BottomToTop or TopToBottom");
}

nlohmann::json FieldCodec<Scrollbar::Direction>::write(const Scrollbar::Direction& v) {
    const int i = static_cast<int>(v);
    // A value outside the table is written as its bare number, which read then rejects.
    return i >= 0 && i <= 3 ? nlohmann::json(kDirections[i]) : nlohmann::json(i);
}

KESTRUNE_COMPONENT(Scrollbar, t) {
    t.base<Selectable>();
    KESTRUNE_FIELD(t, value);
    KESTRUNE_FIELD(t, size);
    KESTRUNE_FIELD(t, direction);
    KESTRUNE_FIELD(t, handleRect);
}

} // namespace kestrune::engine
