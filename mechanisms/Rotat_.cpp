/*
 * Advances the object's local z angle by Speed times the frame time while _start is set, leaving x
 * and y as read.
 */
#include "mechanisms/Rotat_.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void Rotat_::onStart() { smoothStart = _start ? 1.0f : 0.0f; }

void Rotat_::onFrame() {
    if (!_start) {
        smoothStart = 0.0f;
        return;
    }
    auto e = transform().localEulerAngles();
    // Repeat wraps both directions into one turn: 361 becomes 1, and -1 becomes 359.
    e.z = kestrune::engine::Mathf::Repeat(e.z + Speed * time().deltaTime(), 360.0f);
    transform().setLocalEulerAngles(e);
}

KESTRUNE_COMPONENT(Rotat_, t) {
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, _start);
    KESTRUNE_FIELD(t, smoothStart);
}

} // namespace Kestrune_456
