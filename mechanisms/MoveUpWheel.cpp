/*
 * Turns the wheel's z angle into two offsets each frame: one moves this object up or down, the
 * other shifts its partner along x. Both are placed from recorded starts instead of being moved in
 * steps, so the pose depends on the current angle alone. The starts are captured once, by
 * whichever entry point runs first.
 */
#include "mechanisms/MoveUpWheel.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void MoveUpWheel::onStart() { firstEnable(); }

void MoveUpWheel::firstEnable() {
    if (ready_) return;
    ready_ = true;
    const auto p = transform().position();
    oldPosition = {p.x, p.y};
    if (kestrune::engine::Transform* m = MoveOject.get()) {
        const auto q = m->position();
        oldMoveOject = {q.x, q.y};
    }
    if (!RotatObject)
        kestrune::engine::Log::warning("MoveUpWheel on '" + gameObject().name() +
                                       "': no RotatObject; please add the wheel. Nothing moves");
}

void MoveUpWheel::onFrame() {
    firstEnable();
    kestrune::engine::Transform* wheel = RotatObject.get();
    if (!wheel) return;
    // The wheel's rest angle is 55 degrees.
    xValue = wheel->eulerAngles().z - 55.0f;
    // With the default factors, a wheel at 75 degrees gives xValue 20: this object sits 0.1 above
    // its start and the partner 2 along x.
    transform().setPosition({oldPosition.x, oldPosition.y + xValue * posi, 0.0f});
    if (kestrune::engine::Transform* m = MoveOject.get())
        m->setPosition({oldMoveOject.x + xValue * movePosi, oldMoveOject.y, 0.0f});
}

void MoveUpWheel::RefreshScript() {
    firstEnable();
    // The wheel itself is not turned back.
    transform().setPosition({oldPosition.x, oldPosition.y, 0.0f});
    if (kestrune::engine::Transform* m = MoveOject.get()) m->setPosition({oldMoveOject.x, oldMoveOject.y, 0.0f});
}

KESTRUNE_COMPONENT(MoveUpWheel, t) {
    KESTRUNE_FIELD(t, RotatObject);
    KESTRUNE_FIELD(t, MoveOject);
    KESTRUNE_FIELD(t, posi);
    KESTRUNE_FIELD(t, movePosi);
    KESTRUNE_FIELD(t, xValue);
    KESTRUNE_FIELD(t, oldPosition);
    KESTRUNE_FIELD(t, oldMoveOject);
    t.method("RefreshScript", &MoveUpWheel::RefreshScript);
}

} // namespace Kestrune_456
