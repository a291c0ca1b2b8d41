#pragma once
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldList.h"

namespace kestrune::engine {

// Surface values of a collider or of every collider of a body.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;

    static void reflect(FieldList<PhysicsMaterial2D>& f) {
        KESTRUNE_FIELD(f, friction);
        KESTRUNE_FIELD(f, bounciness);
    }
    bool operator==(const PhysicsMaterial2D& o) const { return friction == o.friction && bounciness == o.bounciness; }
};

} // namespace kestrune::engine
