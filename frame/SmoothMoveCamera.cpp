/*
 * Moves its object between two points while a flag is set, with moveFrame marking that the jump to
 * the start was made.
 */
#include "frame/SmoothMoveCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

using kestrune::engine::Vector3;

namespace Kestrune_456 {

void SmoothMoveCamera::onFrame() {
    if (!MoveCamera) {
        // Rearms the jump, so the next time MoveCamera is set the travel begins at StartPosition
        // again.
        moveFrame = false;
        return;
    }
    if (!moveFrame) {
        transform().setPosition(StartPosition);
        moveFrame = true;
    }
    // MoveTowards stops at the target, so a long frame cannot overshoot EndPosition.
    transform().setPosition(Vector3::MoveTowards(transform().position(), EndPosition, 5 * time().deltaTime()));
}

KESTRUNE_COMPONENT(SmoothMoveCamera, t) {
    KESTRUNE_FIELD(t, MoveCamera);
    KESTRUNE_FIELD(t, StartPosition);
    KESTRUNE_FIELD(t, EndPosition);
}

} // namespace Kestrune_456
