#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class Scorpian;

// The claw's zone: the claws snap while the boy's sensor is in it.
class ScopionHand : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<Scorpian> parantScopion;

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
