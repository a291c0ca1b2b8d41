/*
 * Raises a light at 0.4 per second while OnLight is set and cuts it to 0 at once when it is
 * cleared.
 */
#include "hazards/LastCebin.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "hazards/Queen.h"

namespace Kestrune_456 {

void LastCebin::onPhysicsStep() {
    const float dt = time().fixedDeltaTime();
    if (OnLight && smoothDim < 1.5f) {
        smoothDim += 0.4f * dt;
        if (WayLight) WayLight->intensity = smoothDim;
        // Reached after about 3.5 s from 0; the flag is set again each step until smoothDim gets
        // to 1.5.
        if (smoothDim >= 1.4f)
            if (Queen* q = queen_.get()) q->StartMove = true;
    } else if (!OnLight && smoothDim > 0.0f) {
        smoothDim = 0;
        if (WayLight) WayLight->intensity = 0;
    }
}

KESTRUNE_COMPONENT(LastCebin, t) {
    KESTRUNE_FIELD(t, WayLight);
    KESTRUNE_FIELD(t, queen_);
    KESTRUNE_FIELD(t, OnLight);
    KESTRUNE_FIELD(t, smoothDim);
}

} // namespace Kestrune_456
