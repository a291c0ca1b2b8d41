#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class SingleMove;

// A zone that speeds its mover up (its drop flag) once the boy's sensor has left it.
class SingleMoveTrigger : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<SingleMove> SingleMove_;
    bool Work = false; // set: the zone does nothing

    void ZoneExit(kestrune::engine::Object& other);
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
