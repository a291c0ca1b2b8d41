#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// Starts the dust of a roller whose particle trigger passes through it.
class TriggerForDustDrops : public kestrune::engine::Component {
public:
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
