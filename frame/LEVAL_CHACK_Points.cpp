#include "frame/LEVAL_CHACK_Points.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

KESTRUNE_COMPONENT(LEVAL_CHACK_Points, t) {
    t.field("_leval", &LEVAL_CHACK_Points::_leval);
    t.field("MainLeval", &LEVAL_CHACK_Points::MainLeval);
    t.field("MainLeval_For_Save", &LEVAL_CHACK_Points::MainLeval_For_Save);
    t.field("newGame", &LEVAL_CHACK_Points::newGame);
    t.field("LevelComplete", &LEVAL_CHACK_Points::LevelComplete);
}

} // namespace Kestrune_456
