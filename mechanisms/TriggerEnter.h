#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class TriggerExit;
class ScorpionShaduls;

// The stage zone that moves the encounter on: from the entrance scorpion to the blocking one,
// and from the blocking one to the chase, as its partner zone has seen the boy.
class TriggerEnter : public kestrune::engine::Component {
public:
    bool BlockScorpionTrigger = false;
    kestrune::engine::Ref<TriggerExit> _triggerExit;
    kestrune::engine::Ref<ScorpionShaduls> _scorpionShaduls;

    void Refresh();
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
