#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace kestrune::engine {

// A control the pointer works (buttons, scroll bars). A control that is not interactable takes
// no input. The graphic on its object is tinted by its state: darker while pressed, faded
// while not interactable.
class Selectable : public Component {
public:
    bool interactable = true;

    bool pressed() const { return pressed_ && interactable; }
    // The tint for the object's graphic.
    Color tint() const;

protected:
    bool pressed_ = false;
};

} // namespace kestrune::engine
