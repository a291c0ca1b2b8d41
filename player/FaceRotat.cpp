/*
 * Picks a sideways target offset, 0.18 or 0, by a timer and eases the local x position toward it
 * after each frame.
 */
#include "player/FaceRotat.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::Mathf;

void FaceRotat::onAfterFrame() {
    const float dt = time().deltaTime();
    if (RotatFace) {
        if (timerx < static_cast<float>(faceTimes)) {
            timerx += dt;
        } else {
            // A new phase: out to the side, or back to the middle.
            faceTimes = world().random().RangeInclusive(3, 6);
            // The sign alternates the phases. Starting from 1, the first flip gives -1 and target
            // 0.18, the next gives 1 and target 0. As faceTimes starts at 0, the first glance
            // begins at once.
            divaids = -divaids;
            getMoves = divaids < 0 ? 0.18f : 0.0f;
            timerx = 0;
        }
    } else if (faceTimes != 0) {
        // Runs once after RotatFace drops, since faceTimes is then 0; the next glance starts
        // outward again.
        getMoves = 0;
        timerx = 0;
        faceTimes = 0;
        divaids = 1;
    }
    // At Speed 5 and dt 0.02 this closes a tenth of the gap; the clamp stops a long frame from
    // overshooting.
    moves = Mathf::LerpAngle(moves, getMoves, Mathf::Clamp01(Speed * dt));
    if (moves != getMoves) transform().setLocalPosition({moves, 0, 0});
}

KESTRUNE_COMPONENT(FaceRotat, t) {
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_STATE(t, RotatFace);
    KESTRUNE_STATE(t, getMoves);
    KESTRUNE_STATE(t, moves);
    KESTRUNE_STATE(t, faceTimes);
    KESTRUNE_STATE(t, divaids);
    KESTRUNE_STATE(t, timerx);
}

} // namespace Kestrune_456
