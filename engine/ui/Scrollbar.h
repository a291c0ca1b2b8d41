#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace kestrune::engine {

// A scroll bar: value 0..1 along its rectangle, set by dragging (the handle keeps the offset it
// was grabbed at; a press beside the handle puts its centre under the pointer) or by code.
// size is the handle's share of the bar. held() says a pointer is down on it.
class Scrollbar : public Selectable, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float value = 0.0f;
    float size = 0.2f;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> handleRect;

    // Clamped to 0..1; NaN is ignored.
    void setValue(float v);
    bool held() const { return pressed_ && interactable; }
    // Puts the handle's anchors where the value says (the user interface does it every frame).
    void layoutHandle();

    void onPointerDown(const PointerEventData& event) override;
    void onDrag(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;
    void onDisable() override { pressed_ = false; }

private:
    // The pointer's place along the bar, 0..1 in the bar's direction; false off any canvas.
    bool along(Vector2 screen, float& t) const;
    float handleStart() const;
    float grab_ = 0.0f; // pointer's offset from the handle's centre, as a share of the bar
};

// In scene data a direction's name ("LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom") or its number 0..3.
template <>
struct FieldCodec<Scrollbar::Direction> {
    static bool read(const nlohmann::json& j, Scrollbar::Direction& v, LoadContext& ctx);
    static nlohmann::json write(const Scrollbar::Direction& v);
};

} // namespace kestrune::engine
