/*
 * Moves the boy during a scripted scene in one of two ways, chosen each physics step. While
 * controlFromAnimator is set and changeIndex names a point, a marker runs to that point and the
 * boy is drawn after it; otherwise LittleMove walks him straight to a fixed x. The flags and the
 * index are set from outside, and ResetValues puts them and the marker back.
 */
#include "hazards/PlayerAttackAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Vector3;

namespace {
constexpr float kMarkerStartX = 3010.09f;
constexpr float kLittleMoveX = 3012.0f;
} // namespace

void PlayerAttackAnimation::onStart() { firstEnable(); }

void PlayerAttackAnimation::firstEnable() {
    if (ready_) return;
    ready_ = true;
    if (PlayerPositions.empty()) {
        // Without points the animator-driven walk has nowhere to go: the component stays off.
        Log::warningOnce("PlayerAttackAnimation PlayerPositions " + gameObject().name(),
                         "PlayerAttackAnimation on '" + gameObject().name() +
                             "': field 'PlayerPositions' is empty; the hand-over walk is off");
        usable_ = false;
    }
    changeIndex = kNone;
    // The setup also runs from the physics step, so the marker is in place before the first walk,
    // whichever call comes first.
    if (kestrune::engine::Transform* m = playerFollower.get()) m->setPosition({kMarkerStartX, kGroundY, 0});
}

void PlayerAttackAnimation::ResetValues() {
    changeIndex = kNone;
    if (kestrune::engine::Transform* m = playerFollower.get()) m->setPosition({kMarkerStartX, kGroundY, 0});
    controlFromAnimator = false;
    getFromPlayer = 0;
    LittleMove = false;
}

void PlayerAttackAnimation::onPhysicsStep() {
    firstEnable();
    const float dt = time().fixedDeltaTime();
    Play_Boy* boy = BOY.get();
    if (controlFromAnimator && changeIndex != kNone && boy) {
        if (!usable_) return;
        kestrune::engine::Transform* marker = playerFollower.get();
        if (!marker) return;
        const int last = static_cast<int>(PlayerPositions.size()) - 1;
        int i = changeIndex + 1;
        // The point used is the one after changeIndex, and anything outside the list becomes the
        // last point. With four points, changeIndex 1 gives point 2 and changeIndex 5 gives point
        // 3.
        if (i > last || i < 0) i = last;
        const kestrune::engine::Vector2 point = PlayerPositions[static_cast<size_t>(i)];
        // The y of the point is a speed factor, not a height: 1.5 makes the marker run at 3 units
        // per second.
        const Vector3 m = Vector3::MoveTowards(marker->position(), {point.x, kGroundY, marker->position().z},
                                               2.0f * point.y * dt);
        marker->setPosition(m);
        kestrune::engine::Transform& b = boy->transform();
        const Vector3 p = b.position();
        const float distance = Vector3::Distance(p, m);
        // The step grows with the gap, so the boy closes a tenth of it per 0.02 s step and eases
        // in behind the marker.
        const Vector3 q = Vector3::MoveTowards(p, m, 5.0f * dt * distance);
        b.setPosition({q.x, q.y, 0});
    } else if (LittleMove && boy) {
        kestrune::engine::Transform& b = boy->transform();
        const Vector3 p = b.position();
        const Vector3 target{kLittleMoveX, kGroundY, 0};
        // Arrival is judged before the move, so he still takes a last step toward the target in
        // the step that clears LittleMove.
        const bool arrived = Vector3::Distance(p, target) <= 0.05f;
        const Vector3 q = Vector3::MoveTowards(p, target, speed * dt);
        b.setPosition({q.x, q.y, 0});
        if (arrived) LittleMove = false;
    }
}

KESTRUNE_COMPONENT(PlayerAttackAnimation, t) {
    KESTRUNE_FIELD(t, BOY);
    KESTRUNE_FIELD(t, playerFollower);
    KESTRUNE_FIELD(t, PlayerPositions);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, changeIndex);
    KESTRUNE_FIELD(t, controlFromAnimator);
    KESTRUNE_FIELD(t, LittleMove);
    KESTRUNE_FIELD(t, getFromPlayer);
    t.method("ResetValues", &PlayerAttackAnimation::ResetValues);
}

} // namespace Kestrune_456
