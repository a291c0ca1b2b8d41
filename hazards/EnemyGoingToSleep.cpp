/*
 * Moves an enemy between listed points and sets the closing scene going. AnimationMove picks a
 * target and a speed, and onPhysicsStep heads there while StartAnimation is true. CloseTooms
 * starts the camera point's final approach at once and the lid two seconds later. The lid does not
 * step itself, so onPhysicsStep also drives it while CloseTomeBool is set.
 */
#include "hazards/EnemyGoingToSleep.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "hazards/CameraLook.h"
#include "hazards/CloseTome.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Vector3;

void EnemyGoingToSleep::onStart() {
    const Vector3 p = transform().position();
    // The first target is where the enemy stands, so starting before a point is chosen leaves x
    // and y unchanged.
    movePosition = {p.x, p.y};
}

void EnemyGoingToSleep::AnimationMove(int velue) {
    if (velue < 0 || velue >= static_cast<int>(PosAnimation.size())) {
        Log::warningOnce("EnemyGoingToSleep AnimationMove " + gameObject().name(),
                         "EnemyGoingToSleep on '" + gameObject().name() + "': AnimationMove(" + std::to_string(velue) +
                             ") is outside field 'PosAnimation' (" + std::to_string(PosAnimation.size()) +
                             " points); such moves are ignored");
        return;
    }
    // z carries the speed, not a depth: (5, -2, 3) means go to x 5, y -2 at 3 units a second.
    const Vector3 point = PosAnimation[static_cast<size_t>(velue)];
    movePosition = {point.x, point.y};
    speed = point.z;
}

kestrune::engine::Sequence EnemyGoingToSleep::closeLater() {
    co_await kestrune::engine::WaitForSeconds{2.0};
    if (CloseTome* lid = closeTome_.get()) lid->Close = true;
    // Has to stay true through the lid's stops as well, because their timer only counts inside
    // FixedUpdateMe.
    CloseTomeBool = true;
}

void EnemyGoingToSleep::CloseTooms() {
    if (CameraLook* look = cameraLook_.get()) look->level = 1;
    startSequence(closeLater());
}

void EnemyGoingToSleep::ScriptReset() {
    // Cancels a close still waiting out its two seconds, which would otherwise shut the lid after
    // the reset.
    stopAllSequences();
    StartAnimation = false;
    speed = 0;
    // The origin is not a destination here: with speed 0 each step has no length until the next
    // AnimationMove.
    movePosition = {0, 0};
    if (CameraLook* look = cameraLook_.get()) look->ScriptReset();
    if (CloseTome* lid = closeTome_.get()) lid->ResetValue();
    CloseTomeBool = false;
}

void EnemyGoingToSleep::onPhysicsStep() {
    const float dt = time().fixedDeltaTime();
    if (StartAnimation) {
        const Vector3 p = transform().position();
        transform().setPosition(Vector3::MoveTowards(p, {movePosition.x, movePosition.y, 0}, speed * dt));
    }
    if (CloseTomeBool)
        if (CloseTome* lid = closeTome_.get()) lid->FixedUpdateMe();
}

KESTRUNE_COMPONENT(EnemyGoingToSleep, t) {
    KESTRUNE_FIELD(t, PosAnimation);
    KESTRUNE_FIELD(t, closeTome_);
    KESTRUNE_FIELD(t, cameraLook_);
    KESTRUNE_FIELD(t, StartAnimation);
    KESTRUNE_FIELD(t, movePosition);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, CloseTomeBool);
    t.method("AnimationMove", &EnemyGoingToSleep::AnimationMove);
    t.method("CloseTooms", &EnemyGoingToSleep::CloseTooms);
    t.method("ScriptReset", &EnemyGoingToSleep::ScriptReset);
}

} // namespace Kestrune_456
