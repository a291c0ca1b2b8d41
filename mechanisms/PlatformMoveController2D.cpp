/*
 * Moves a platform between way points, or spins it, on each frame while a tagged collider has
 * raised trigger. onFrame serves a pending reset from the RefreshScript on the same object first,
 * then lets Optiuon choose between spin and movement, and applies one displacement at the end.
 * CalculatePlatformMovement advances the leg state but only returns a displacement. Restart
 * rebuilds that state from startPosition, so firstEnable has to capture the position before it
 * calls Restart.
 */
#include "mechanisms/PlatformMoveController2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RefreshScript.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::Vector3;

void PlatformMoveController2D::onStart() { firstEnable(); }

void PlatformMoveController2D::firstEnable() {
    // Both onStart and onFrame come through here; a second pass would take an already moved
    // platform's place as its start.
    if (ready_) return;
    ready_ = true;
    refreshScript_ = gameObject().getComponent<RefreshScript>();
    startPosition = transform().position();
    if (Optiuon == choice::Move && localWaypoints.size() < 2)
        Log::warning("PlatformMoveController2D on '" + gameObject().name() + "': localWaypoints has " +
                     std::to_string(localWaypoints.size()) + " way point(s), at least 2 are needed; it stands");
    Restart();
}

void PlatformMoveController2D::Restart() {
    globalWaypoints.clear();
    // Way points are offsets from the start: start (2, 1, 0) with offset (0, 5, 0) gives (2, 6,
    // 0). Rebuilding the list also undoes the reversal made at the end of an open route.
    for (const Vector3& p : localWaypoints) globalWaypoints.push_back(p + startPosition);
    times = 0.0f;
    fromWaypointIndex = 0;
    percentBetweenWaypoints = 0.0f;
    nextMoveTime = 0.0f;
    firstStart = false;
}

void PlatformMoveController2D::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("TIRGGER OTHER SCRIPT")) trigger = true;
}

void PlatformMoveController2D::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("TIRGGER OTHER SCRIPT")) trigger = false;
}

float PlatformMoveController2D::Ease(float x) const {
    x = Mathf::Clamp01(x);
    const float a = easeAmount + 1.0f;
    const float p = std::pow(x, a);
    // With easeAmount 1 the exponent is 2, so x = 0.25 gives 0.0625 / (0.0625 + 0.5625) = 0.1. The
    // values 0, 0.5 and 1 map to themselves, and easeAmount 0 gives plain linear motion.
    return p / (p + std::pow(1.0f - x, a));
}

void PlatformMoveController2D::CalculatePlatformRotate() {
    Vector3 e = transform().localEulerAngles();
    e.z += RotatValue * 0.5f; // per frame: the spin follows the frame rate
    transform().setLocalEulerAngles(e);
}

Vector3 PlatformMoveController2D::CalculatePlatformMovement() {
    const float dt = time().deltaTime();
    // This clock runs only while this method is called, so a wait between legs stands still while
    // trigger is down.
    times += dt;
    const int n = static_cast<int>(globalWaypoints.size());
    if (n < 2) return {}; // logged at first enable: too few points to walk between
    Vector3 target;
    if (!firstStart) {
        // Until the first raised Switch the platform is held at point 0.
        target = globalWaypoints[0];
    } else {
        // Returning before the percentage advances keeps the platform in place for waitTime.
        if (times < nextMoveTime) return {};
        const int from = fromWaypointIndex % n;
        const int to = (from + 1) % n;
        const float leg = Vector3::Distance(globalWaypoints[static_cast<size_t>(from)],
                                            globalWaypoints[static_cast<size_t>(to)]);
        // A leg of no length ends at once instead of dividing by zero.
        percentBetweenWaypoints = leg > 0.0f ? Mathf::Clamp01(percentBetweenWaypoints + dt * speed / leg) : 1.0f;
        const Vector3 a = globalWaypoints[static_cast<size_t>(from)];
        const Vector3 b = globalWaypoints[static_cast<size_t>(to)];
        target = a + (b - a) * Ease(percentBetweenWaypoints);
    }
    // Switch is read only at rest: raised in mid-leg, it stays up until the leg ends and then
    // starts the next one.
    if (Switch) {
        if (!firstStart) {
            if (!AutoCircle) Switch = false;
        } else if (percentBetweenWaypoints >= 1.0f) {
            ++fromWaypointIndex;
            percentBetweenWaypoints = 0.0f;
            // An open route of 3 points runs 0 to 1 and 1 to 2; the index then reaches 2, the list
            // is reversed and the next leg leads back. With Circle the index keeps growing and the
            // modulo above closes the loop.
            if (!Circle && fromWaypointIndex >= n - 1) {
                fromWaypointIndex = 0;
                std::reverse(globalWaypoints.begin(), globalWaypoints.end());
            }
            if (!AutoCircle) Switch = false;
            nextMoveTime = times + waitTime;
        }
        firstStart = true;
    }
    // The target was computed before the index stepped on, so the frame that ends a leg still
    // lands exactly on its end point.
    return target - transform().position();
}

void PlatformMoveController2D::onFrame() {
    firstEnable();
    Vector3 displacement{};
    bool reset = false;
    if (RefreshScript* hub = refreshScript_.get(); hub && hub->ResetScript) {
        Restart();
        hub->ResetScript = false;
        if (!globalWaypoints.empty()) displacement = globalWaypoints[0] - transform().position();
        // Keeps the movement step from overwriting the way back to point 0 in this frame.
        reset = true;
    }
    if (trigger) {
        if (Optiuon == choice::Rotat) CalculatePlatformRotate();
        else if (!reset) displacement = CalculatePlatformMovement();
    }
    // The reset's way back is applied with or without the trigger, so the platform is home after a respawn.
    if (displacement.x != 0.0f || displacement.y != 0.0f || displacement.z != 0.0f)
        transform().translate(displacement);
}

KESTRUNE_COMPONENT(PlatformMoveController2D, t) {
    KESTRUNE_FIELD(t, Optiuon);
    KESTRUNE_FIELD(t, RotatValue);
    KESTRUNE_FIELD(t, localWaypoints);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, easeAmount);
    KESTRUNE_FIELD(t, waitTime);
    KESTRUNE_FIELD(t, Switch);
    KESTRUNE_FIELD(t, Circle);
    KESTRUNE_FIELD(t, AutoCircle);
    KESTRUNE_STATE(t, fromWaypointIndex);
    KESTRUNE_STATE(t, percentBetweenWaypoints);
    KESTRUNE_STATE(t, nextMoveTime);
    KESTRUNE_STATE(t, times);
    KESTRUNE_STATE(t, firstStart);
    KESTRUNE_STATE(t, trigger);
    t.method("Restart", &PlatformMoveController2D::Restart);
}

} // namespace Kestrune_456
