/*
 * Runs a lift between a list of floors, one floor per request. Requests arrive as the Up and down
 * flags, and onFrame takes them only while the lift stands, then picks a target floor, works out
 * the speed and moves. atRest and leaveRest swap the two floor colliders and switch the gear
 * wheels, with flash telling which of the two states holds. onCreate has to run first, since it
 * reads the floor positions that onFrame indexes. A reset flag polled at the end of the frame
 * overrides what the travel step did.
 */
#include "mechanisms/ElevatorDubble.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/ElevatorFloorAnaliser.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/RotetGearWeels.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Vector2;

namespace {
constexpr float kBrakeDistance = 5.0f;
// Braking settles on this speed instead of zero, so the lift still reaches its floor.
constexpr float kCreepSpeed = 0.3f;

void enable(const kestrune::engine::Ref<kestrune::engine::Collider2D>& c, bool on) {
    if (auto* collider = c.get(); collider && collider->enabled() != on) collider->setEnabled(on);
}
} // namespace

void ElevatorDubble::onCreate() {
    if (AccessGetScript* access = AccessGetScript::Require(*this, "ElevatorDubble")) Sounds = access->Camera_;
    if (!EdgeCollider_) EdgeCollider_ = gameObject().getComponent<kestrune::engine::EdgeCollider2D>();
    if (!_RotetGearWeels) _RotetGearWeels = gameObject().getComponent<RotetGearWeels>();
    RefreshScript_ = gameObject().getComponent<RefreshScript>();
    refresh = static_cast<bool>(RefreshScript_);
    readFloors();
    const std::string me = "ElevatorDubble on '" + gameObject().name() + "': ";
    if (!hasFloors()) {
        Log::warning(me + "no floors; please add its floor zones. The lift stands where it is");
        return;
    }
    const int last = static_cast<int>(floorsPosition.size()) - 1;
    // An index outside the list is pulled to the nearest end: with 3 floors, -1 becomes 0 and 7
    // becomes 2.
    if (StayElevatorFloor < 0 || StayElevatorFloor > last) {
        Log::warning(me + "StayElevatorFloor " + std::to_string(StayElevatorFloor) + " is not one of its " +
                     std::to_string(last + 1) + " floors; it starts at floor " +
                     std::to_string(std::clamp(StayElevatorFloor, 0, last)));
        StayElevatorFloor = std::clamp(StayElevatorFloor, 0, last);
    }
    floorsNumber = StayElevatorFloor;
    const Vector2 p = floorsPosition[static_cast<size_t>(floorsNumber)];
    transform().setPosition({p.x, p.y, 0.0f});
    followPosition = p;
    atRest();
}

// Floors and floorsPosition must share indexes, so the list ends at the first empty entry: with
// entry 1 of 4 unset, only floor 0 is kept. Positions are copied here, so a zone moved later
// counts only after the next reset.
void ElevatorDubble::readFloors() {
    floorsPosition.clear();
    for (size_t i = 0; i < Floors.size(); ++i) {
        ElevatorFloorAnaliser* floor = Floors[i].get();
        if (!floor) {
            Log::warning("ElevatorDubble on '" + gameObject().name() + "': floor " + std::to_string(i) +
                         " is empty; please add its zone. The floors after it are left out");
            break;
        }
        floor->Floor = static_cast<int>(i);
        const auto p = floor->transform().position();
        floorsPosition.push_back({p.x, p.y});
    }
}

// The standing floor is switched on before the moving one goes off, so with both colliders set
// there is no moment without a floor under the boy. leaveRest keeps the same order the other way
// round.
void ElevatorDubble::atRest() {
    flash = true;
    enable(edgeCollider, true);
    if (RotetGearWeels* wheels = _RotetGearWeels.get()) wheels->ForLift = false;
    enable(EdgeCollider_, false);
    oparetorEnable = true;
}

void ElevatorDubble::leaveRest() {
    // onFrame calls this on each frame of travel; the flash check lets only the first call
    // through.
    if (!flash) return;
    flash = false;
    if (RotetGearWeels* wheels = _RotetGearWeels.get()) wheels->ForLift = true;
    enable(EdgeCollider_, true);
    enable(edgeCollider, false);
}

// Only raises request flags; the next onFrame takes or drops them. Without FlipGearing, on asks
// for the next higher index and off for the next lower one.
void ElevatorDubble::Oparetor(bool on, bool off) {
    if (FlipGearing) {
        if (on) Up = true;
        if (off) down = true;
    } else {
        if (on) down = true;
        if (off) Up = true;
    }
}

void ElevatorDubble::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }
void ElevatorDubble::onTriggerExit(kestrune::engine::Collider2D& other) { ZoneExit(other.gameObject()); }

void ElevatorDubble::ZoneEnter(kestrune::engine::Object& other) {
    if (!other.compareTag("GEAR")) return;
    if (auto* parent = other.transform().parent())
        if (auto* lever = parent->gameObject().getComponent<Gear_And_Switch>()) lever->NunOparetorElevator = true;
}

void ElevatorDubble::ZoneExit(kestrune::engine::Object& other) {
    if (!other.compareTag("GEAR")) return;
    if (auto* parent = other.transform().parent())
        if (auto* lever = parent->gameObject().getComponent<Gear_And_Switch>()) lever->NunOparetorElevator = false;
}

void ElevatorDubble::woodVolume(float dt) {
    Camera_Zoom* hub = Sounds.get();
    const kestrune::engine::Transform* boy = hub ? hub->follower.get() : nullptr;
    if (!boy) return;
    const auto b = boy->position();
    const auto l = transform().position();
    const float e = Vector2::Distance({b.x, b.y}, {l.x, l.y});
    if (e > kBrakeDistance) {
        volumeFrame = false;
        // Volume falls with distance: at 10 units e2 is 0.25 and the volume 0.45. From 17 units on
        // e2 reaches 0.6 and the volume fades by 0.1 per second instead.
        const float e2 = (e - 5.0f) * 0.05f;
        if (e2 < 0.6f) hub->SmollWoodLiftVolume = std::fabs(e2 - 0.7f);
        else if (hub->SmollWoodLiftVolume > 0.0f) hub->SmollWoodLiftVolume -= 0.1f * dt;
    } else if (!volumeFrame) {
        volumeFrame = true;
        hub->SmollWoodLiftVolume = 0.6f;
    }
}

void ElevatorDubble::resetPoll() {
    RefreshScript* hub = RefreshScript_.get();
    if (!hub || !hub->ResetScript) return;
    hub->ResetScript = false;
    speed = 0.0f;
    Up = down = Revese = ReveseFrame = false;
    readFloors();
    if (!hasFloors()) return;
    // Back to the floor the boy stands on, so he is not left without his lift.
    int floor = 0;
    // PlayerInFloor is 0 both for nobody and for floor 0, so floor 0 is the fallback; if several
    // zones report the boy, the highest index wins.
    for (size_t i = 0; i < Floors.size() && i < floorsPosition.size(); ++i)
        if (ElevatorFloorAnaliser* f = Floors[i].get(); f && f->PlayerInFloor != 0) floor = static_cast<int>(i);
    floorsNumber = floor;
    const Vector2 p = floorsPosition[static_cast<size_t>(floor)];
    transform().setPosition({p.x, p.y, 0.0f});
    atRest();
}

void ElevatorDubble::onFrame() {
    const float dt = time().deltaTime();
    Camera_Zoom* hub = Sounds.get();
    const auto p3 = transform().position();
    const Vector2 here{p3.x, p3.y};

    // 1. The wooden lift's sound sounds while it moves.
    const bool moved = here != followPosition;
    followPosition = here;
    if (moved != soundFrame) {
        soundFrame = moved;
        if (hub) hub->SmollWoodLiftVolumeBool = moved;
    }
    if (!hasFloors()) {
        Up = down = false;
        return;
    }

    // 2. One floor per request, taken only at rest.
    const int last = static_cast<int>(floorsPosition.size()) - 1;
    // Up is handled before down, so both at once cancel out on a middle floor, while at floor 0
    // the clamp swallows Up and the lift goes to floor 1. A request past either end leaves the
    // target as it was.
    if (oparetorEnable) {
        if (Up) {
            floorsNumber = std::max(0, floorsNumber - 1);
            speed = 0.0f;
            Up = false;
        }
        if (down) {
            floorsNumber = std::min(last, floorsNumber + 1);
            speed = 0.0f;
            down = false;
        }
    } else {
        // Requests made during travel are dropped here, or they would fire on arrival.
        Up = down = false;
    }

    // 3. Its volume by the boy's distance.
    if (soundFrame) woodVolume(dt);

    // 4. Speed.
    const Vector2 target = floorsPosition[static_cast<size_t>(floorsNumber)];
    // Arrival is tested as exactly zero, which relies on MoveTowards ending on the target itself
    // rather than near it.
    const float d = Vector2::Distance(here, target);
    // A hold stops the lift at once. ReveseFrame then skips the braking branch until the speed is
    // back at MaxSpeed, so a lift released near its floor picks up speed again.
    if (Revese) {
        speed = 0.0f;
        ReveseFrame = true;
    } else if (d != 0.0f) {
        if (d < kBrakeDistance && !ReveseFrame) {
            oparetorEnable = false;
            if (speed > kCreepSpeed) speed -= 2.5f * dt;
            // A lift sent between floors closer than the braking distance creeps in instead of standing.
            else if (speed < kCreepSpeed) speed = std::min(kCreepSpeed, speed + smoothStart * dt);
            leaveRest();
        } else {
            if (speed < MaxSpeed) speed += smoothStart * dt;
            oparetorEnable = false;
            leaveRest();
            if (speed >= MaxSpeed) ReveseFrame = false;
        }
    } else if (!flash) {
        atRest();
    }

    // 5. Travel.
    const Vector2 next = Vector2::MoveTowards(here, target, speed * dt);
    if (next != here) transform().setPosition({next.x, next.y, 0.0f});

    // 6. Its reset hub's flag.
    resetPoll();
}

// floorsPosition, RefreshScript_ and Sounds are not listed here; onCreate fills them at run time.
KESTRUNE_COMPONENT(ElevatorDubble, t) {
    KESTRUNE_FIELD(t, Floors);
    KESTRUNE_FIELD(t, MaxSpeed);
    KESTRUNE_FIELD(t, smoothStart);
    KESTRUNE_FIELD(t, StayElevatorFloor);
    KESTRUNE_FIELD(t, edgeCollider);
    KESTRUNE_FIELD(t, FlipGearing);
    KESTRUNE_FIELD(t, Up);
    KESTRUNE_FIELD(t, down);
    KESTRUNE_FIELD(t, Revese);
    KESTRUNE_FIELD(t, floorsNumber);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, flash);
    KESTRUNE_FIELD(t, oparetorEnable);
    KESTRUNE_FIELD(t, ReveseFrame);
    KESTRUNE_FIELD(t, soundFrame);
    KESTRUNE_FIELD(t, volumeFrame);
    KESTRUNE_FIELD(t, followPosition);
    KESTRUNE_FIELD(t, refresh);
    KESTRUNE_FIELD(t, EdgeCollider_);
    KESTRUNE_FIELD(t, _RotetGearWeels);
}

} // namespace Kestrune_456
