#pragma once
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

// Writes a remembered pose back to an object after a reset. A dynamic body on the object is
// also brought to rest: otherwise a box that was moving when the boy died slides away from
// the spot it was just put back on.
class PoseRestore {
public:
    // rotation may be null: the position alone is written and the rotation kept.
    static void apply(kestrune::engine::Object& object, const kestrune::engine::Vector3& position,
                      const kestrune::engine::Quaternion* rotation);
};

} // namespace Kestrune_456
