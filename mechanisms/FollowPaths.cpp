/*
 * Leads a walker along way points by means of a separate leader object. In each step the leader
 * moves toward the current point, and the walker closes part of the gap to it and turns to face
 * it, which rounds off the corners. StartMove, SlowDown and StopForBlock decide whether the leader
 * moves, brakes or waits at a point. The step then works the chase sound and carries out a
 * requested reset last. FixedUpdateMe and both resets call firstEnable first, since the leader and
 * the saved start values come from there.
 */
#include "mechanisms/FollowPaths.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "hazards/ResetOrder.h"
#include "hazards/Scorpian.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::Transform;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {
// The way point after which the one chase of the demo world is over.
constexpr int kChaseEndIndex = 56;

Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
} // namespace

void FollowPaths::onStart() { firstEnable(); }

// Returns false for an index outside the path and for an unset point, and leaves out untouched, so
// callers must test the result.
bool FollowPaths::pointAt(int i, Vector3& out) const {
    if (i < 0 || i >= static_cast<int>(_pathFollow.size())) return false;
    const Transform* t = _pathFollow[static_cast<size_t>(i)].pathObjects.get();
    if (!t) return false;
    out = t->position();
    return true;
}

float FollowPaths::speedOf(int i) const {
    if (i < 0 || i >= static_cast<int>(_pathFollow.size())) return 0.0f;
    return _pathFollow[static_cast<size_t>(i)].speed;
}

void FollowPaths::firstEnable() {
    if (ready_) return;
    ready_ = true;
    const std::string who = "FollowPaths on '" + gameObject().name() + "'";
    if (defaltSpeed < 1.0f) defaltSpeed = 1.0f;
    // The start values are saved before SetIndex moves the walker, so ResetValue goes back to the
    // scene position and point 1, not to SetIndex.
    oldPosition = transform().position();
    oldRotation = transform().rotation();
    oldSlowDown = SlowDown;
    oldOneStepMove = OneStepMove;
    oldStartMove = StartMove;
    if (AccessGetScript* access = AccessGetScript::Of(*this)) sounds = access->Camera_;
    if (_pathFollow.empty()) {
        // A walker without way points has nowhere to go; it stands where the scene put it.
        Log::warningOnce(who + " _pathFollow", who + ": field '_pathFollow' is empty; the walker does not move");
        valid_ = false;
    }
    for (size_t i = 0; i < _pathFollow.size(); ++i)
        if (!_pathFollow[i].pathObjects)
            Log::warningOnce(who + " point " + std::to_string(i),
                             who + ": field '_pathFollow[" + std::to_string(i) + "].pathObjects' is not set; the leader waits there");
    // At the start, point 0 only supplies the first speed; the leader heads for point 1.
    index = 1;
    Transform* parent = transform().parent();
    // A parent mirrored in x gives -1, which face uses to turn the heading round.
    FlipStation = (parent ? parent->localScale().x : 1.0f) >= 0.0f ? 1 : -1;
    speedTimer = speedOf(0);
    stopPathArray = !StopPath.empty();
    if (transform().childCount() > 0) scorpian_ = transform().child(0)->gameObject().getComponent<Scorpian>();
    if (SetIndex != 0) {
        index = SetIndex;
        Vector3 p;
        if (pointAt(index, p)) transform().setPosition({p.x, p.y, 0.0f});
    }
    // Created after the SetIndex jump, so leader and walker begin at the same place.
    auto& l = world().createObject("leader", parent);
    l.transform().setPosition(transform().position());
    leader = &l.transform();
    getSpeed = defaltSpeed;
    face();
}

void FollowPaths::face() {
    Transform* l = leader.get();
    if (!l) return;
    const float f = static_cast<float>(FlipStation);
    // With f = -1 both points are negated, which reverses the direction between them: (0, 0) to
    // (3, 0) becomes (0, 0) to (-3, 0).
    transform().setRotation(PointRotation(flat(transform().position()) * f, flat(l->position()) * f));
}

void FollowPaths::chaseChannel(bool on) {
    if (Camera_Zoom* hub = sounds.get()) hub->ScorpionChasingSound = on;
}

void FollowPaths::clearScorpion() {
    if (Scorpian* s = scorpian_.get()) {
        s->killbyHand = false;
        s->Hunt = false;
        s->HuntPlayer = nullptr;
    }
}

void FollowPaths::FixedUpdateMe() {
    firstEnable();
    const float dt = time().deltaTime();
    if (Scorpian_Update_Frames)
        if (Scorpian* s = Scorpian_Update.get()) s->FixedUpdateMe();
    // StartMove is raised on each step until the leader arrives and clears both flags.
    if (OneStepMove) StartMove = true;

    if (stopPathArray && !StopForBlock && StopPathIndex < static_cast<int>(StopPath.size()) &&
        index == StopPath[static_cast<size_t>(StopPathIndex)]) {
        // The leader still travels to this point, but index stays there until StopForBlock is
        // cleared. Advancing StopPathIndex keeps the same stop from blocking it again on release.
        StopForBlock = true;
        ++StopPathIndex;
    }

    Transform* l = leader.get();
    if (StartMove && l && valid_) {
        if (distanceKill)
            if (Scorpian* s = scorpian_.get()) s->HuntDistanceKill = true;
        // Braking takes 4 off getSpeed per second, so a speed of 2 is gone in half a second. The
        // default returns only after a full stop; a brake released earlier keeps the lower speed.
        if (SlowDown) getSpeed = Mathf::Max(0.0f, getSpeed - 4.0f * dt);
        else if (getSpeed <= 0.0f) getSpeed = defaltSpeed;
        Vector3 target;
        if (pointAt(index, target)) {
            // getSpeed and the point's factor multiply: 2 times 1.5 gives 3 units per second.
            const Vector3 lp = Vector3::MoveTowards(l->position(), {target.x, target.y, 0.0f}, dt * getSpeed * speedTimer);
            l->setPosition(lp);
            // A point counts as reached 0.2 units early, so an unblocked leader passes it without
            // stopping.
            if (Vector2::Distance(flat(lp), flat(target)) < 0.2f && !StopForBlock && !SlowDown) {
                if (OneStepMove) StartMove = OneStepMove = false;
                const int last = static_cast<int>(_pathFollow.size()) - 1;
                if (index < last) ++index;
                else if (ArowndPath) index = 0;
            }
        }
        // The factor eases toward that of the point now aimed at, so a point whose speed is 0 can
        // leave the leader standing short of it.
        speedTimer = Mathf::MoveTowards(speedTimer, speedOf(index), dt * getSpeed * 2.0f);
        // With getSpeed 2 and a step of 0.02 seconds the walker closes 4 percent of the gap.
        transform().setPosition(Vector3::Lerp(transform().position(), l->position(), Mathf::Clamp01(dt * getSpeed)));
        face();
        if (Chasing) chasingFrame = l->position().x - transform().position().x > 0.02f;
    }

    if (Chasing) {
        if (chasingFrame && !soundFrame) {
            soundFrame = true;
            chaseChannel(true);
        } else if (!chasingFrame && soundFrame) {
            soundFrame = false;
            chaseChannel(false);
        }
        if (index > kChaseEndIndex) {
            Chasing = chasingFrame = false;
            if (soundFrame) chaseChannel(false);
            soundFrame = false;
        }
    }

    if (reset) {
        if (resetPathIndex) ResetPath();
        else ResetValue();
    }
}

void FollowPaths::jumpTo(const Vector3& p) {
    transform().setPosition({p.x, p.y, 0.0f});
    // Leader and walker jump together, or the walker would glide across to the leader.
    if (Transform* l = leader.get()) l->setPosition({p.x, p.y, 0.0f});
}

void FollowPaths::ResetValue() {
    firstEnable();
    transform().setPositionAndRotation({oldPosition.x, oldPosition.y, 0.0f}, oldRotation);
    if (Transform* l = leader.get()) l->setPosition({oldPosition.x, oldPosition.y, 0.0f});
    SlowDown = oldSlowDown;
    OneStepMove = oldOneStepMove;
    StartMove = oldStartMove;
    index = 1;
    getSpeed = defaltSpeed;
    speedTimer = speedOf(0);
    reset = false;
    StopPathIndex = 0;
    StopForBlock = false;
    // The chase sound is lowered on its edge only.
    if (soundFrame) chaseChannel(false);
    soundFrame = chasingFrame = false;
    clearScorpion();
}

void FollowPaths::ResetPath() {
    firstEnable();
    if (StopPath.empty()) {
        // Without a stop point there is nowhere to restart from: a full reset instead.
        Log::warningOnce("FollowPaths ResetPath " + gameObject().name(),
                         "FollowPaths on '" + gameObject().name() +
                             "': restart at a stop point asked for, but field 'StopPath' is empty; reset to the start instead");
        ResetValue();
        return;
    }
    // The walker is put on the first stop point and held there, whichever stop it had reached.
    StopForBlock = true;
    index = StopPath[0];
    Vector3 p;
    if (pointAt(index, p)) jumpTo(p);
    SlowDown = oldSlowDown;
    getSpeed = defaltSpeed;
    speedTimer = speedOf(0);
    clearScorpion();
    reset = false;
    if (soundFrame) chaseChannel(false);
    soundFrame = chasingFrame = false;
}

// leader, scorpian_ and the saved old values are not listed here; firstEnable sets them.
KESTRUNE_COMPONENT(FollowPaths, t) {
    KESTRUNE_RESET_HOOK(FollowPaths, resetPathIndex);
    t.base<ObjectMovements>();
    KESTRUNE_FIELD(t, _pathFollow);
    KESTRUNE_FIELD(t, defaltSpeed);
    KESTRUNE_FIELD(t, SetIndex);
    KESTRUNE_FIELD(t, ArowndPath);
    KESTRUNE_FIELD(t, StartMove);
    KESTRUNE_FIELD(t, OneStepMove);
    KESTRUNE_FIELD(t, SlowDown);
    KESTRUNE_FIELD(t, StopPath);
    KESTRUNE_FIELD(t, distanceKill);
    KESTRUNE_FIELD(t, Chasing);
    KESTRUNE_FIELD(t, Scorpian_Update_Frames);
    KESTRUNE_FIELD(t, Scorpian_Update);
    KESTRUNE_STATE(t, index);
    KESTRUNE_FIELD(t, reset);
    KESTRUNE_FIELD(t, resetPathIndex);
    KESTRUNE_STATE(t, StopForBlock);
    KESTRUNE_STATE(t, StopPathIndex);
    KESTRUNE_STATE(t, FlipStation);
    KESTRUNE_STATE(t, getSpeed);
    KESTRUNE_STATE(t, speedTimer);
    t.method("FixedUpdateMe", &FollowPaths::FixedUpdateMe);
    t.method("ResetValue", &FollowPaths::ResetValue);
    t.method("ResetPath", &FollowPaths::ResetPath);
}

} // namespace Kestrune_456
