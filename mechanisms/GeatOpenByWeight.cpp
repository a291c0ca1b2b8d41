/*
 * Captures both start positions once, then each frame recomputes the gate's place from them
 * instead of adding steps, so rounding errors do not build up.
 */
#include "mechanisms/GeatOpenByWeight.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void GeatOpenByWeight::onStart() {
    if (ready_) return;
    ready_ = true;
    thisStartPosition = transform().position();
    if (const kestrune::engine::Transform* w = WeightObject.get()) startPosition = w->position();
    else
        kestrune::engine::Log::warning("GeatOpenByWeight on '" + gameObject().name() +
                                       "': no WeightObject; please add the weight. The gate does not move");
}

void GeatOpenByWeight::onFrame() {
    const kestrune::engine::Transform* w = WeightObject.get();
    if (!w) return;
    // With the weight gone from y 5 to y 3, moved.y is -2 and the gate stands 2 above its start.
    // Its z is written as 0.
    const auto moved = w->position() - startPosition;
    transform().setPosition({thisStartPosition.x - moved.x, thisStartPosition.y - moved.y, 0.0f});
}

KESTRUNE_COMPONENT(GeatOpenByWeight, t) {
    KESTRUNE_FIELD(t, WeightObject);
    KESTRUNE_FIELD(t, startPosition);
    KESTRUNE_FIELD(t, thisStartPosition);
}

} // namespace Kestrune_456
