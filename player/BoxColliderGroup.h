#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/FieldList.h"

namespace Kestrune_456 {

// The box a body part collides with while it is a ragdoll.
struct BoxColliderGroup {
    kestrune::engine::Vector2 Offset;
    kestrune::engine::Vector2 size{0.1f, 0.1f};

    static void reflect(kestrune::engine::FieldList<BoxColliderGroup>& f) {
        KESTRUNE_FIELD(f, Offset);
        KESTRUNE_FIELD(f, size);
    }
};

} // namespace Kestrune_456
