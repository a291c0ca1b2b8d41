#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// The record of one check point: its number in the check-point parent's order and what
// passing it means. No behaviour: the boy's sensor and the death controller read it.
class LEVAL_CHACK_Points : public kestrune::engine::Component {
public:
    int _leval = 0;              // set by LevelCreater at the parent's creation
    bool MainLeval = false;      // this check point starts a main level
    int MainLeval_For_Save = 0;  // the main level 1..19 saved when the boy passes it
    bool newGame = false;        // the new-game check point
    bool LevelComplete = false;  // read by the check-point rewind of the path walker
};

} // namespace Kestrune_456
