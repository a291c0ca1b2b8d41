#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class SingleMove;

// A zone that gives its mover the boy-carrying speed (farstMove) when the boy's sensor enters it.
class TriggerForSingleMove : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<SingleMove> singleMove_;

    void ZoneEnter(kestrune::engine::Object& other);
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
