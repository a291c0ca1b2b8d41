/*
 * Spawns the flies once, then moves them and runs their two sounds while trigger is set. When the
 * driver's collider enters, the swarm takes the driver's slot and restarts the sound cycle; when
 * it leaves, the swarm gives the slot up. Change holds the cycle: 0 starts sound 34, 1 waits to
 * start 35, 2 waits to start 34 again.
 */
#include "mechanisms/Tiny_Bugs.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "frame/Shadow_Material.h"
#include "mechanisms/Little_Fly.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void Tiny_Bugs::onEnable() {
    // Enabling the object again must not spawn a second set of flies.
    if (made_) return;
    made_ = true;
    Sound = Camera_Zoom::For(*this);
    if (Defould_Fly_Image.empty() || unit_Flys <= 0) return;
    _flys.reserve(static_cast<std::size_t>(unit_Flys));
    child_littleFly.reserve(static_cast<std::size_t>(unit_Flys));
    for (int i = 0; i < unit_Flys; ++i) {
        Object* fly = world().instantiate(Defould_Fly_Image.name, &transform());
        if (!fly) break;
        fly->transform().setLocalPosition({});
        _flys.emplace_back(fly);
        Little_Fly* f = fly->getComponent<Little_Fly>();
        if (!f) f = &fly->addComponent<Little_Fly>();
        child_littleFly.emplace_back(f);
    }
}

void Tiny_Bugs::onTriggerEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("TIRGGER OTHER SCRIPT")) return;
    if (!Shadow_Material_) Shadow_Material_ = other.gameObject().getComponent<Shadow_Material>();
    Shadow_Material* driver = Shadow_Material_.get();
    if (!driver) {
        if (!driverWarned_)
            Log::warning("Tiny_Bugs on '" + gameObject().name() + "': the entering '" + other.gameObject().name() +
                         "' carries no step driver; the swarm is not registered");
        driverWarned_ = true;
        return;
    }
    driver->SetSlot(Shadow_Material::Slot::Tiny_Bugs, this);
    Change = 0;
    trigger = true;
}

void Tiny_Bugs::onTriggerExit(Collider2D& other) {
    if (!other.gameObject().compareTag("TIRGGER OTHER SCRIPT")) return;
    Shadow_Material* driver = Shadow_Material_.get();
    // Another swarm may have taken the slot since, and its registration must stay.
    if (driver && driver->SlotMechanism(Shadow_Material::Slot::Tiny_Bugs) == this)
        driver->ClearSlot(Shadow_Material::Slot::Tiny_Bugs);
    trigger = false;
    Change = 0;
}

void Tiny_Bugs::FixedUpdateMe() {
    // Passing its own position makes the distance 0, which gives the highest volume, 0.7.
    const Vector3 p = transform().position();
    FixedUpdateAt(p.x, p.y);
}

void Tiny_Bugs::FixedUpdateAt(float x, float) {
    if (!trigger) return;
    Camera_Zoom* hub = Sound.get();
    if (Push) {
        // Stops the sounds once per scatter, on the first pushed step after an unpushed one.
        if (pushFrame) {
            pushFrame = false;
            if (hub) {
                hub->Stop(34);
                hub->Stop(35);
            }
        }
        return;
    }
    pushFrame = true;
    for (auto& f : child_littleFly)
        if (Little_Fly* fly = f.get()) fly->UpdateFly(Fly_Aera);
    const float dx = std::fabs(transform().position().x - x);
    // From 7 units outward the flies still move, but the volumes and soundTime stay as they are.
    if (dx >= 7.0f) return;
    // Only horizontal distance counts: 2 units away gives (7 - 2) * 0.1 = 0.5.
    const float volume = (7.0f - dx) * 0.1f;
    if (hub) {
        hub->Volume(34, volume);
        hub->Volume(35, volume);
    }
    soundTime += time().deltaTime();
    switch (Change) {
    case 0:
        // Overrides the volume just set, so the sound starts silent; the next step in range sets
        // it by distance.
        if (hub) {
            hub->Volume(34, 0.0f);
            hub->Volume(35, 0.0f);
            hub->Play(34);
        }
        soundTime = 0.0f;
        Change = 1;
        break;
    // soundTime grows only in range, so the 11.2 s wait pauses while the distance is 7 or more.
    case 1:
        if (soundTime > 11.2f) {
            if (hub) hub->Play(35);
            soundTime = 0.0f;
            Change = 2;
        }
        break;
    default:
        if (soundTime > 11.2f) {
            if (hub) hub->Play(34);
            soundTime = 0.0f;
            Change = 1;
        }
        break;
    }
}

KESTRUNE_COMPONENT(Tiny_Bugs, t) {
    KESTRUNE_FIELD(t, Defould_Fly_Image);
    KESTRUNE_FIELD(t, unit_Flys);
    KESTRUNE_FIELD(t, Fly_Aera);
    KESTRUNE_FIELD(t, Push);
    KESTRUNE_STATE(t, trigger);
    KESTRUNE_STATE(t, pushFrame);
    KESTRUNE_STATE(t, soundTime);
    KESTRUNE_STATE(t, Change);
    t.method("FixedUpdateMe", &Tiny_Bugs::FixedUpdateMe);
}

} // namespace Kestrune_456
