#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// A loose plank: counts the boy's steps onto it (from a random start of 0 to 3) and clicks (sound 47)
// on the first of every five.
class WoodClickingSoundTrigger : public kestrune::engine::Component {
public:
    int count = 0;
    static constexpr const char* kSensorTag = "PalyerTrigger";

    void onCreate() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
