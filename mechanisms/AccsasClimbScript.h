#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class RayCastsClimb;

// Lifts the boy's climbing block while he is in its zone.
class AccsasClimbScript : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<RayCastsClimb> climb_;

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
