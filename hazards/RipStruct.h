#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/FieldList.h"

namespace Kestrune_456 {

// The boy's position as the death controller took it this frame.
struct RipStruct {
    kestrune::engine::Vector3 Position;

    static void reflect(kestrune::engine::FieldList<RipStruct>& f) { KESTRUNE_FIELD(f, Position); }
};

} // namespace Kestrune_456
