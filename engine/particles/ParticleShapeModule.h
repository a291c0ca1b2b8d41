#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/FieldList.h"

namespace kestrune::engine {

// Where particles are born and which way they start, before the shape's own placement
// (position, rotation in degrees, scale) and then the system's transform.
//   Cone:   along a base line 2 x radius wide, heading up (+y), tilted up to `angle` degrees
//           outward the farther from the centre they start.
//   Circle: inside a disc of the radius, heading outward from the centre.
//   Box:    inside a unit square (sized by the scale), heading up.
struct ParticleShapeModule {
    enum class Kind { Cone = 0, Circle = 1, Box = 2 };

    bool enabled = true;
    Kind kind = Kind::Cone;
    float angle = 25;
    float radius = 1;
    Vector3 position{0, 0, 0};
    Vector3 rotation{0, 0, 0};
    Vector3 scale{1, 1, 1};

    static void reflect(FieldList<ParticleShapeModule>& f) {
        KESTRUNE_FIELD(f, enabled);
        KESTRUNE_FIELD(f, kind);
        KESTRUNE_FIELD(f, angle);
        KESTRUNE_FIELD(f, radius);
        KESTRUNE_FIELD(f, position);
        KESTRUNE_FIELD(f, rotation);
        KESTRUNE_FIELD(f, scale);
    }
};

} // namespace kestrune::engine
