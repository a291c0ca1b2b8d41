/*
 * A step reads the lever, raises the door and lowers its counter-weight until dropTimer passes
 * targetTime, then fires the effects at the top once and sets the walker going. Open, dropTimer,
 * oneFrame and opened_ carry that progress from step to step. ResetValue clears them and puts door
 * and weight back at the rest positions which firstEnable recorded.
 */
#include "mechanisms/WightDoor.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Big_Dust_Runner.h"
#include "frame/Camera_Zoom.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/FollowPaths.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/RotatingWheels.h"

namespace Kestrune_456 {

using kestrune::engine::PeerLink;

using kestrune::engine::Log;
using kestrune::engine::Vector2;

void WightDoor::onStart() { firstEnable(); }

void WightDoor::firstEnable() {
    if (ready_) return;
    ready_ = true;
    if (AccessGetScript* access = AccessGetScript::Require(*this, "WightDoor")) ShakingCamera = access->Camera_;
    // The rest position has to be read before the door first moves, which is why both the step and
    // the reset call this method first.
    const auto p = transform().position();
    oldPosition = {p.x, p.y};
    if (kestrune::engine::Transform* weight = BalanceDoor.get()) {
        const auto b = weight->position();
        oldBalancePosition = {b.x, b.y};
    }
    const std::string me = "WightDoor on '" + gameObject().name() + "': ";
    if (!gear_) Log::warning(me + "no lever in gear_; please add one. The door does not open");
    walkerLinked_ = _followPaths && _followPaths->getComponent<FollowPaths>() != nullptr;
    if (!walkerLinked_)
        Log::warning(me + "_followPaths holds no FollowPaths; please add the walker. Nothing sets off "
                          "when the door is open");
}

void WightDoor::FixedUpdateMe() {
    firstEnable();
    Gear_And_Switch* lever = gear_.get();
    if (lever) {
        // Open latches: a lever that goes off again does not stop the rise. Only the lever's reset
        // flag below or ResetValue clears it.
        if (lever->ON_OFF) Open = true;
        if (Open) {
            Camera_Zoom* hub = ShakingCamera.get();
            if (dropTimer <= targetTime) {
                const float dt = time().deltaTime();
                dropTimer += dt;
                const auto p = transform().position();
                // The rate is multiplied by the elapsed time, so the door speeds up as it rises
                // and travels about TargetPosition * targetTime * targetTime / 2 in all. A rate of
                // 2 over a time of 1 lifts it by roughly 1 unit, a little more with coarse steps.
                const Vector2 next = Vector2{p.x, p.y} + TargetPosition * (dropTimer * dt);
                transform().setPosition({next.x, next.y, 0.0f});
                // The counter-weight sinks as far as the door has risen.
                if (kestrune::engine::Transform* weight = BalanceDoor.get())
                    weight->setPosition({oldBalancePosition.x, oldBalancePosition.y - (next.y - oldPosition.y), 0.0f});
                if (!oneFrame) {
                    oneFrame = true;
                    if (hub) {
                        hub->Play(114);
                        hub->Play(179);
                    }
                }
            } else if (!opened_) {
                // dropTimer stays above targetTime from now on, so without this flag the walker,
                // the sounds and the dust would be set off again on each step.
                opened_ = true;
                if (walkerLinked_) {
                    if (auto* walker = _followPaths ? _followPaths->getComponent<FollowPaths>() : nullptr) {
                        walker->StopForBlock = false;
                        walker->StartMove = true;
                    }
                }
                if (hub) {
                    hub->clock = 1.5f;
                    hub->Play(181);
                    hub->Play(75);
                    hub->DelyStop(179, 0.1f);
                }
                if (Big_Dust_Runner* dust = Dust_Runner.get()) dust->Play_Gameobject();
            }
        }
        if (lever->ResetAcssesOtherScript) {
            // dropTimer and the door's position are kept, so opening it again carries on the same
            // rise instead of starting from the bottom.
            Open = false;
            lever->ResetAcssesOtherScript = false;
        }
    }
    // The wheels show the door's travel whether it is moving or not.
    if (RotatingWheels* wheels = rotatingWheels_.get()) wheels->FixedUpdateMe();
}

void WightDoor::ResetValue() {
    firstEnable();
    // A lever that still shows ON_OFF sets Open again on the next step, and the door then rises
    // from its rest position.
    Open = oneFrame = opened_ = false;
    dropTimer = 0.0f;
    // Resetting dropTimer and the position belongs together: the timer gives the speed and the end
    // of the rise, so a door put back with an old timer would stop short or not move.
    transform().setPosition({oldPosition.x, oldPosition.y, 0.0f});
    if (kestrune::engine::Transform* weight = BalanceDoor.get())
        weight->setPosition({oldBalancePosition.x, oldBalancePosition.y, 0.0f});
    if (Big_Dust_Runner* dust = Dust_Runner.get()) dust->Play_Gameobject_Reset();
}

KESTRUNE_COMPONENT(WightDoor, t) {
    KESTRUNE_RESET_ORDER(WightDoor);
    KESTRUNE_FIELD(t, gear_);
    KESTRUNE_FIELD(t, BalanceDoor);
    KESTRUNE_FIELD(t, TargetPosition);
    KESTRUNE_FIELD(t, targetTime);
    KESTRUNE_FIELD(t, _followPaths);
    KESTRUNE_FIELD(t, Dust_Runner);
    KESTRUNE_FIELD(t, rotatingWheels_);
    KESTRUNE_FIELD(t, Open);
    KESTRUNE_FIELD(t, dropTimer);
    KESTRUNE_FIELD(t, oneFrame);
    KESTRUNE_FIELD(t, oldPosition);
    KESTRUNE_FIELD(t, oldBalancePosition);
    t.method("FixedUpdateMe", &WightDoor::FixedUpdateMe);
    t.method("ResetValue", &WightDoor::ResetValue);
}

} // namespace Kestrune_456
