/*
 * Turns an object's motion along one axis into on/off flags on the Camera_Zoom hub. onStart places
 * the follower on the object, so it begins with no lag, and each physics step compares the two
 * again.
 */
#include "frame/ObjectMovingSound.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/Camera_Zoom.h"

namespace Kestrune_456 {

float ObjectMovingSound::own() const {
    const auto p = transform().position();
    return YPositionMoveSound ? p.y : p.x;
}

void ObjectMovingSound::onStart() { followPosition = own(); }

void ObjectMovingSound::setChannel(bool on) {
    Camera_Zoom* hub = Camera_Zoom::For(*this);
    if (!hub) return;
    if (Wood) hub->WoodSlid = on;
    if (Stone) hub->LittleStone = on;
}

void ObjectMovingSound::onPhysicsStep() {
    const float x = own();
    // At Speed 1 and a 0.02 s step, an object moving 0.03 per step pulls 0.01 ahead and counts as
    // moving; one slower than Speed is caught every step.
    followPosition = kestrune::engine::Mathf::MoveTowards(followPosition, x, Speed * time().deltaTime());
    if (std::fabs(x - followPosition) > 0.005f) {
        moving = true;
        setChannel(true);
    } else if (moving) {
        // The flag is cleared once, on stopping, so an object at rest leaves the hub alone.
        moving = false;
        setChannel(false);
    }
}

KESTRUNE_COMPONENT(ObjectMovingSound, t) {
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, YPositionMoveSound);
    KESTRUNE_FIELD(t, Wood);
    KESTRUNE_FIELD(t, Stone);
    KESTRUNE_STATE(t, followPosition);
    KESTRUNE_FIELD(t, moving);
}

} // namespace Kestrune_456
