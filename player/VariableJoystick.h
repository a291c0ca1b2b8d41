#pragma once
#include "player/Joystick.h"
#include "player/JoystickType.h"

namespace Kestrune_456 {

// A drag pad whose background either stays put or appears under the finger, and which tells
// whether a finger is down on it.
class VariableJoystick : public Joystick {
public:
    bool DefauldTouch = false;
    float moveThreshold = 1; // kept with the pad's settings; the background never follows the finger
    JoystickType joystickType = JoystickType::Fixed;
    Vector2 fixedPosition;

    void onStart() override;
    void SetMode(JoystickType type);
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
};

} // namespace Kestrune_456
