/*
 * Runs a button's call list when the pointer clicks it or when the registered "Click" method is
 * invoked, both through click(). Pointer down and up only maintain the pressed state, which
 * click() does not consult.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // Copied: a call may change this button's list.
    const std::vector<ButtonCall> calls = onClick;
    for (const ButtonCall& call : calls) {
        // Looked up just before each call, so a target lost to an earlier call in the same click
        // is caught. interactable is not checked again: a call that turns it off does not stop the
        // rest.
        Object* target = call.target.get();
        if (!target) {
            Log::warning("button '" + gameObject().name() + "': the target of '" + call.method + "' is gone");
            continue;
        }
        if (!ComponentRegistry::instance().invoke(*target, call.method, call.argument))
            Log::warning("button '" + gameObject().name() + "': '" + target->name() + "' has no method '" +
                         call.method + "'");
    }
}

void Button::onPointerDown(const PointerEventData&) { pressed_ = interactable; }
void Button::onPointerUp(const PointerEventData&) { pressed_ = false; }
void Button::onPointerClick(const PointerEventData&) { click(); }

KESTRUNE_COMPONENT(Button, t) {
    t.base<Selectable>();
    KESTRUNE_FIELD(t, onClick);
    t.method("Click", &Button::click);
}

} // namespace kestrune::engine
