#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "player/AxisOptions.h"

namespace kestrune::engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace kestrune::engine

namespace Kestrune_456 {

// An on-screen drag pad: a background rectangle with a handle inside. It reports the finger's
// raw offset from the background's centre in screen pixels; the boy's controller scales it and
// applies its own trailing anchor, so there is deliberately no dead zone and no clamp here.
class Joystick : public kestrune::engine::Component,
                 public kestrune::engine::PointerDownHandler,
                 public kestrune::engine::PointerUpHandler,
                 public kestrune::engine::DragHandler {
public:
    using Vector2 = kestrune::engine::Vector2;
    using PointerEventData = kestrune::engine::PointerEventData;
    template <class T>
    using Ref = kestrune::engine::Ref<T>;

    float handleRange = 1;
    float deadZone = 0; // kept with the pad's settings; the controller applies its own
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<kestrune::engine::RectTransform> background;
    Ref<kestrune::engine::RectTransform> handle;
    Ref<kestrune::engine::RectTransform> baseRect;
    Ref<kestrune::engine::Canvas> canvas;
    Ref<kestrune::engine::Camera> cam;
    Vector2 input;

    float Horizontal() const;
    float Vertical() const;
    float SnapFloat(float value, AxisOptions snapAxis) const;

    void onStart() override;
    void onDrag(const PointerEventData& event) override { OnDrag(event); }
    void onPointerDown(const PointerEventData& event) override { OnPointerDown(event); }
    void onPointerUp(const PointerEventData& event) override { OnPointerUp(event); }

    void OnDrag(const PointerEventData& event);
    virtual void OnPointerDown(const PointerEventData& event);
    virtual void OnPointerUp(const PointerEventData& event);
};

} // namespace Kestrune_456
