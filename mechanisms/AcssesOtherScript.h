#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class Rops_D;
class MoveThings;
class GearRotat;

// The relay of a pressure switch: the ropes it cuts, the movers it starts and the crank it turns.
class AcssesOtherScript : public kestrune::engine::Component {
public:
    std::vector<kestrune::engine::Ref<Rops_D>> Ropes;
    std::vector<kestrune::engine::Ref<MoveThings>> _moveThings;
    kestrune::engine::Ref<GearRotat> _gearRotat;

    void DisableRopeHoke(bool cutRope);
    void MoveThingsAcsses(bool move);
    void GearRotater();
};

} // namespace Kestrune_456
