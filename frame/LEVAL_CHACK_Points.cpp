/*
 * Binds the check point record's five fields, _leval included, although LevelCreater numbers it at
 * creation.
 */
#include "frame/LEVAL_CHACK_Points.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(LEVAL_CHACK_Points, t) {
    KESTRUNE_FIELD(t, _leval);
    KESTRUNE_FIELD(t, MainLeval);
    KESTRUNE_FIELD(t, MainLeval_For_Save);
    KESTRUNE_FIELD(t, newGame);
    KESTRUNE_FIELD(t, LevelComplete);
}

} // namespace Kestrune_456
