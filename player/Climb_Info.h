#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/FieldBinding.h"

namespace Kestrune_456 {

// What the down probe found under a ledge corner.
struct Climb_Info {
    bool dont_climb = false;
    // The down probe met something (ground or wall) below the corner.
    bool hitClimbingGroundWall = false;
    // The body turns about this point while it climbs down over the edge.
    kestrune::engine::Vector2 rotation_centar{};

    template <class L>
    static void reflect(L& f) {
        KESTRUNE_FIELD(f, dont_climb);
        KESTRUNE_FIELD(f, hitClimbingGroundWall);
        KESTRUNE_FIELD(f, rotation_centar);
    }
};

} // namespace Kestrune_456
