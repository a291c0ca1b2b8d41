#pragma once
#include "engine/scene/FieldList.h"

namespace Kestrune_456 {

// The world-x lines where the death controller changes the boy's look and dust: they belong to
// the level layout, so a world sets its own; the defaults are those of the full world.
struct RipZones {
    float darkStartEnd = 2;      // below: the dark sitting start
    float footDustGrayEnd = 19.5f; // below: the gray foot dust
    float darkAreaEnd = 33;      // from here on: full body brightness
    float slideBlockStart = 331; // the slide block zone is open between these two
    float slideBlockEnd = 360;
    float yellowDustStart = 905; // from here on: the yellow dust

    static void reflect(kestrune::engine::FieldList<RipZones>& f) {
        KESTRUNE_FIELD(f, darkStartEnd);
        KESTRUNE_FIELD(f, footDustGrayEnd);
        KESTRUNE_FIELD(f, darkAreaEnd);
        KESTRUNE_FIELD(f, slideBlockStart);
        KESTRUNE_FIELD(f, slideBlockEnd);
        KESTRUNE_FIELD(f, yellowDustStart);
    }
};

} // namespace Kestrune_456
