#pragma once
#include <vector>

#include "engine/ui/ButtonCall.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/Selectable.h"

namespace kestrune::engine {

// A button: a pointer pressed and released over it (while interactable) calls its onClick
// list in order. Its rectangle is its object's; a graphic there (an image) catches the pointer.
class Button : public Selectable, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    std::vector<ButtonCall> onClick;

    // Runs the calls, as a click does; nothing when not interactable. A call whose target is gone
    // or has no such method any more is skipped with a warning.
    void click();

    void onPointerDown(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;
    void onPointerClick(const PointerEventData& event) override;
    void onDisable() override { pressed_ = false; }
};

} // namespace kestrune::engine
