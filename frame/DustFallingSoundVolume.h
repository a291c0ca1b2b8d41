#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// A dust-fall zone: while the boy is inside, the hub's falling-dust loop sounds, its volume taken from
// the listener's x distance to this zone (set when he walks in).
class DustFallingSoundVolume : public kestrune::engine::Component {
public:
    bool inside = false;
    static constexpr const char* kSensorTag = "PalyerTrigger";

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
