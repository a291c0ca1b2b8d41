#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// An edge sensor of a pushable box: knocks once (one of sounds 14-18) when its edge meets a wall or
// the ground (layer 23), unless its box holds the knocks back.
class BoxSoundEdge : public kestrune::engine::Component {
public:
    static constexpr int kWallLayer = 23;
    bool FreezSounds = true;
    bool stage = false;

    void onTriggerStay(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
