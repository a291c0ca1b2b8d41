#pragma once
#include "engine/scene/FieldList.h"

namespace kestrune::engine {

// A number of particles emitted at once at a time of each emission cycle.
struct ParticleBurst {
    float time = 0;
    int count = 30;

    static void reflect(FieldList<ParticleBurst>& f) {
        KESTRUNE_FIELD(f, time);
        KESTRUNE_FIELD(f, count);
    }
};

} // namespace kestrune::engine
