#include "frame/SmoothMoveCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

using kestrune::engine::Vector3;

namespace Kestrune_456 {

void SmoothMoveCamera::onFrame() {
    if (!MoveCamera) {
        moveFrame = false;
        return;
    }
    if (!moveFrame) {
        transform().setPosition(StartPosition);
        moveFrame = true;
    }
    transform().setPosition(Vector3::MoveTowards(transform().position(), EndPosition, 5 * time().deltaTime()));
}

KESTRUNE_COMPONENT(SmoothMoveCamera, t) {
    t.field("MoveCamera", &SmoothMoveCamera::MoveCamera);
    t.field("StartPosition", &SmoothMoveCamera::StartPosition);
    t.field("EndPosition", &SmoothMoveCamera::EndPosition);
}

} // namespace Kestrune_456
