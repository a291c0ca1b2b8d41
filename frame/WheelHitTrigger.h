#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// A wheel's strike on a bug (tagged "Iam Bug"): one sound.
class WheelHitTrigger : public kestrune::engine::Component {
public:
    int PlayIndex = 0;
    static constexpr const char* kBugTag = "Iam Bug";

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
