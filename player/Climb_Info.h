#pragma once
#include "engine/math/Vector2.h"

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
        f.field("dont_climb", &Climb_Info::dont_climb);
        f.field("hitClimbingGroundWall", &Climb_Info::hitClimbingGroundWall);
        f.field("rotation_centar", &Climb_Info::rotation_centar);
    }
};

} // namespace Kestrune_456
