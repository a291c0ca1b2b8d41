/*
 * Drives two pairs of buckets toward their end points at one shared speed, which ramps up while
 * OnEleveator is set and down otherwise. In each pair the buckets take turns jumping back to the
 * start, and chenger and chengerR remember whose turn it is. ResetSript restores the staggered
 * layout that this alternation relies on.
 */
#include "mechanisms/PathFounding.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

namespace {
void put(Transform* t, Vector2 p) {
    if (t) t->setPosition({p.x, p.y, 0.0f});
}
void moveToward(Transform* t, Vector2 target, float step) {
    if (!t) return;
    const Vector2 p = Vector2::MoveTowards({t->position().x, t->position().y}, target, step);
    put(t, p);
}
} // namespace

Transform* PathFounding::bucket(int i) const { return R_Buckets[static_cast<std::size_t>(i)].get(); }

void PathFounding::onStart() {
    usable_ = R_Buckets.size() == 4;
    if (!usable_)
        Log::warning("PathFounding on '" + gameObject().name() + "': R_Buckets holds " +
                     std::to_string(R_Buckets.size()) + " buckets, not 4; the conveyor does not run");
    ResetSript();
}

void PathFounding::ResetSript() {
    // bucket does not check its index, so it may be called only when the list holds four entries.
    if (usable_) {
        put(bucket(0), MiddlePosition);
        put(bucket(1), StartPosition);
        put(bucket(2), RightMiddlePosition);
        put(bucket(3), RightStartPosition);
    }
    chenger = chengerR = false;
    Speed = 0.0f;
    OnEleveator = false;
}

void PathFounding::onFrame() {
    if (Reset) {
        ResetSript();
        Reset = false;
    }
    const float dt = time().deltaTime();
    if (OnEleveator) {
        // Gaining 0.25 per second, the speed needs about four seconds from rest to reach 1.
        if (Speed <= 1.0f) Speed += 0.25f * dt;
    } else if (Speed > 0.0f) {
        Speed -= 0.25f * dt;
        if (Speed < 0.0f) Speed = 0.0f;
    }
    if (!usable_) return;
    Transform* b0 = bucket(0);
    Transform* b1 = bucket(1);
    Transform* b2 = bucket(2);
    Transform* b3 = bucket(3);
    if (!b0 || !b1 || !b2 || !b3) return;
    const float step = Speed * dt;
    // When both buckets are past the middle, the leading one returns to the start. Bucket 0 begins
    // at the middle, ahead of bucket 1, so a cleared chenger means bucket 0 goes first.
    const bool leftAbove = b0->position().y > MiddlePosition.y && b1->position().y > MiddlePosition.y;
    if (!chenger && leftAbove) {
        put(b0, StartPosition);
        chenger = true;
    } else if (chenger && leftAbove) {
        put(b1, StartPosition);
        chenger = false;
    }
    moveToward(b0, endPosition, step);
    moveToward(b1, endPosition, step);
    // The right pair mirrors this downward. With the default heights, bucket 2 goes back up to
    // 57.66 once bucket 3 has also sunk below 23.73.
    const bool rightBelow = b2->position().y < RightMiddlePosition.y && b3->position().y < RightMiddlePosition.y;
    if (!chengerR && rightBelow) {
        put(b2, RightStartPosition);
        chengerR = true;
    } else if (chengerR && rightBelow) {
        put(b3, RightStartPosition);
        chengerR = false;
    }
    const Vector2 rightEnd{RightEndPosition.x, RightEndPosition.y};
    moveToward(b2, rightEnd, step);
    moveToward(b3, rightEnd, step);
}

KESTRUNE_COMPONENT(PathFounding, t) {
    KESTRUNE_FIELD(t, R_Buckets);
    KESTRUNE_FIELD(t, StartPosition);
    KESTRUNE_FIELD(t, MiddlePosition);
    KESTRUNE_FIELD(t, endPosition);
    KESTRUNE_FIELD(t, RightStartPosition);
    KESTRUNE_FIELD(t, RightMiddlePosition);
    KESTRUNE_FIELD(t, RightEndPosition);
    KESTRUNE_FIELD(t, ElevatorVolumeOb);
    KESTRUNE_STATE(t, Speed);
    KESTRUNE_STATE(t, OnEleveator);
    KESTRUNE_STATE(t, chenger);
    KESTRUNE_STATE(t, chengerR);
    KESTRUNE_STATE(t, Reset);
}

} // namespace Kestrune_456
