#include "mechanisms/RigetbodyTrigger.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void RigetbodyTrigger::onStart() { firstEnable(); }

void RigetbodyTrigger::firstEnable() {
    if (ready_) return;
    ready_ = true;
    position = transform().position();
    rotation = transform().rotation();
    resetTime = dropTime;
}

void RigetbodyTrigger::Rigidbody2DSetValue() {
    firstEnable();
    if (ResetTimeSet || trigger) return;
    trigger = true;
}

void RigetbodyTrigger::onPhysicsStep() {
    if (!(dropTime && trigger && resetTime)) return;
    timer += 0.1f;
    if (timer > 4.0f) dropTime = false;
}

void RigetbodyTrigger::LandEnter(kestrune::engine::Object& other) { (void)other; }

kestrune::engine::Sequence RigetbodyTrigger::holdOffRelease() {
    co_await kestrune::engine::WaitForSeconds{2.0f};
    ResetTimeSet = false;
}

void RigetbodyTrigger::ResetRigidbody() {
    firstEnable();
    transform().setPositionAndRotation({position.x, position.y, 0.0f}, rotation);
    dropTime = resetTime;
    trigger = false;
    timer = 0.0f;
    ResetTimeSet = true;
    startSequence(holdOffRelease());
}

KESTRUNE_REGISTER_COMPONENT(RigetbodyTrigger, t) {
    t.field("SetBodyType", &RigetbodyTrigger::SetBodyType);
    t.field("SetSimulatrd", &RigetbodyTrigger::SetSimulatrd);
    t.field("SetGravityScale", &RigetbodyTrigger::SetGravityScale);
    t.field("dropTime", &RigetbodyTrigger::dropTime);
    t.field("trigger", &RigetbodyTrigger::trigger);
    t.field("timer", &RigetbodyTrigger::timer);
    t.field("ResetTimeSet", &RigetbodyTrigger::ResetTimeSet);
    t.method("Rigidbody2DSetValue", &RigetbodyTrigger::Rigidbody2DSetValue);
    t.method("ResetRigidbody", &RigetbodyTrigger::ResetRigidbody);
}

} // namespace Kestrune_456
