#pragma once
#include "frame/MechanismKinds.h"

namespace Kestrune_456 {

// The mechanism kinds a reset hub links, valued by the order in which the hub resets them.
// Each value bears the name of the class that fills it.
enum class ResetRow : int {
#define KESTRUNE_RESET_ROW_VALUE(Class, order, link, call) Class = order,
    KESTRUNE_RESET_KINDS(KESTRUNE_RESET_ROW_VALUE)
#undef KESTRUNE_RESET_ROW_VALUE
#define KESTRUNE_RESET_ROW_COUNT(Class, order, link, call) +1
    Count = 0 KESTRUNE_RESET_KINDS(KESTRUNE_RESET_ROW_COUNT)
#undef KESTRUNE_RESET_ROW_COUNT
};

} // namespace Kestrune_456
