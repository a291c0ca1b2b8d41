#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class Rops_D;

// Lets a rope go when the boy or a box enters its zone.
class TriggerForPlayer : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<Rops_D> ropeBeat;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
