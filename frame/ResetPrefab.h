#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hazards/RefreshScript.h"

namespace Kestrune_456 {

// On the root of every level piece: its reset hubs, reset in array order.
class ResetPrefab : public kestrune::engine::Component {
public:
    std::vector<kestrune::engine::Ref<RefreshScript>> RefreshScript_;

    // Resets the hubs whose level is at or after the check point number.
    void ResetPrifab(int _leval);
    // Resets every hub, whatever its level.
    void ResetPrifabAll();
};

} // namespace Kestrune_456
