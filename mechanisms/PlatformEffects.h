#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "frame/AccessGetScript.h"
#include "frame/Big_Dust_Runner.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"

namespace Kestrune_456 {

// What the platform mechanisms share: the sound hub through the level root, optional dust emitters,
// the accelerating ease of linked platforms, and the check of a fixed child layout.
struct PlatformEffects {
    using Vector2 = kestrune::engine::Vector2;
    using Vector3 = kestrune::engine::Vector3;

    // The level root's sound hub, or nullptr (then every sound and shake of the mechanism is skipped).
    static Camera_Zoom* hubOf(const kestrune::engine::Component& c) {
        AccessGetScript* access = AccessGetScript::Of(c);
        return access ? access->Camera_.get() : nullptr;
    }

    static void dust(const kestrune::engine::Ref<DropDust>& d) {
        if (DropDust* p = d.get()) p->Play_Partical();
    }
    static void resetDust(const kestrune::engine::Ref<DropDust>& d) {
        if (DropDust* p = d.get()) p->ResetPrefab();
    }
    static void bigDust(const kestrune::engine::Ref<Big_Dust_Runner>& d) {
        if (Big_Dust_Runner* p = d.get()) p->Play_Gameobject();
    }
    static void resetBigDust(const kestrune::engine::Ref<Big_Dust_Runner>& d) {
        if (Big_Dust_Runner* p = d.get()) p->Play_Gameobject_Reset();
    }

    // One step of the accelerating ease: the travel moves by dt((dt + s) f) in the given direction,
    // then the ease term grows by dt.
    static void ease(float& travel, float& s, float dt, float f, float direction) {
        travel += direction * dt * ((dt + s) * f);
        s += dt;
    }

    // Child i of the object, or nullptr with one warning naming the object and the child.
    static kestrune::engine::Transform* childOf(const kestrune::engine::Component& c, const char* className,
                                                kestrune::engine::Transform* parent, int index,
                                                const char* role) {
        kestrune::engine::Transform* t = parent && index < parent->childCount() ? parent->child(index) : nullptr;
        if (!t)
            kestrune::engine::Log::warning(std::string(className) + " on '" + c.gameObject().name() +
                                           "': no child " + std::to_string(index) + " (" + role +
                                           "); the mechanism stays still");
        return t;
    }

    static Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
    static void place(kestrune::engine::Transform* t, float x, float y) {
        if (t) t->setPosition({x, y, 0.0f});
    }
    // The start position with its height moved by dy.
    static void placeAt(kestrune::engine::Transform* t, Vector2 start, float dy) { place(t, start.x, start.y + dy); }
};

} // namespace Kestrune_456
