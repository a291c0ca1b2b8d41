// The mechanism classes that were built before the reset order, joined to their rows here. A class
// built later joins with its KESTRUNE_RESET_ORDER line next to its own registration instead.
#include "hazards/ResetOrder.h"
#include "mechanisms/GearRotat.h"
#include "mechanisms/Gear_And_Switch.h"

namespace Kestrune_456 {

KESTRUNE_RESET_ORDER(Gear_And_Switch, ResetValue);
KESTRUNE_RESET_ORDER(GearRotat, ResetValue);

} // namespace Kestrune_456
