#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class TriggerEnter;

// The partner stage zone: it remembers that the entrance is on, and that the boy came back
// after the blocking scorpion appeared.
class TriggerExit : public kestrune::engine::Component {
public:
    bool EntrensScorpionTrigger = true;
    bool BlockScorpionTrigger = false;
    kestrune::engine::Ref<TriggerEnter> _triggerEnter;

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
