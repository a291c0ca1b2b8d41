#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class Play_Boy;
class Rops_D;

// On the hook's climbing box: counts the boy's hard landings on it.
class HookTrigger : public kestrune::engine::Component {
public:
    int ropeBrokenHits = 0;
    kestrune::engine::Ref<Play_Boy> playar;
    kestrune::engine::Ref<Rops_D> Rope;

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
