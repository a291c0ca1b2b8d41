#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

// The pusher's record of the current push: where the boy stands relative to the stand point, how
// far the placement may reach this frame, and the object he holds.
struct ObjectInfo {
    kestrune::engine::Vector2 divaid_pos;
    kestrune::engine::Vector2 thisPosition;
    float times = 0;
    float deltaTime = 0;
    kestrune::engine::Ref<kestrune::engine::Transform> hit_object;
    kestrune::engine::Vector2 for_ik_arme;
    float smoothStart = 0;

    // Ends a push; the boy's position and the frame time stay.
    void Reset() {
        divaid_pos = kestrune::engine::Vector2();
        times = 0;
        hit_object = kestrune::engine::Ref<kestrune::engine::Transform>();
        for_ik_arme = kestrune::engine::Vector2();
        smoothStart = 0;
    }

    template <class L>
    static void reflect(L& f) {
        f.field("divaid_pos", &ObjectInfo::divaid_pos);
        f.field("thisPosition", &ObjectInfo::thisPosition);
        f.field("times", &ObjectInfo::times);
        f.field("deltaTime", &ObjectInfo::deltaTime);
        f.field("for_ik_arme", &ObjectInfo::for_ik_arme);
        f.field("smoothStart", &ObjectInfo::smoothStart);
    }
};

} // namespace Kestrune_456
