#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldList.h"

namespace Kestrune_456 {

// Ray start points of a ray-box body, a skin inside its collider. `center` is the middle of the
// bottom edge, not the middle of the box.
struct RaycastOrigins {
    kestrune::engine::Vector2 topLeft;
    kestrune::engine::Vector2 topRight;
    kestrune::engine::Vector2 bottomLeft;
    kestrune::engine::Vector2 bottomRight;
    kestrune::engine::Vector2 center;

    static void reflect(kestrune::engine::FieldList<RaycastOrigins>& f) {
        KESTRUNE_FIELD(f, topLeft);
        KESTRUNE_FIELD(f, topRight);
        KESTRUNE_FIELD(f, bottomLeft);
        KESTRUNE_FIELD(f, bottomRight);
        KESTRUNE_FIELD(f, center);
    }
};

} // namespace Kestrune_456
