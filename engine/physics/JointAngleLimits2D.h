#pragma once
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldList.h"

namespace kestrune::engine {

// Hinge limits in degrees, relative to the bodies' relative angle when the joint was first made.
struct JointAngleLimits2D {
    float min = 0;
    float max = 359;

    static void reflect(FieldList<JointAngleLimits2D>& f) {
        KESTRUNE_FIELD(f, min);
        KESTRUNE_FIELD(f, max);
    }
};

} // namespace kestrune::engine
