#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

// What the riding component remembers of one platform it follows (under the feet, or above the
// head while the boy hangs): where it was and how it was turned last frame, and how far it moved.
struct TransformTarget {
    kestrune::engine::Vector2 delta_Position;
    kestrune::engine::Vector3 NewPosition;
    kestrune::engine::Vector3 OldPosition;
    kestrune::engine::Quaternion NewRotation;
    kestrune::engine::Quaternion OldRotation;
    kestrune::engine::Ref<kestrune::engine::Transform> hitTarnsform;
    float distance = 0;

    // Positions zero, rotations identity (the platform is kept).
    void RestManagemant() {
        NewPosition = OldPosition = kestrune::engine::Vector3();
        NewRotation = OldRotation = kestrune::engine::Quaternion();
    }
    // Deltas and positions zero, rotations identity, no platform.
    void ResetAll() {
        delta_Position = kestrune::engine::Vector2();
        RestManagemant();
        hitTarnsform = kestrune::engine::Ref<kestrune::engine::Transform>();
    }

    template <class L>
    static void reflect(L& f) {
        f.field("delta_Position", &TransformTarget::delta_Position);
        f.field("NewPosition", &TransformTarget::NewPosition);
        f.field("OldPosition", &TransformTarget::OldPosition);
        f.field("distance", &TransformTarget::distance);
    }
};

} // namespace Kestrune_456
