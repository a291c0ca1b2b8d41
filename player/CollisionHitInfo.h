#pragma once

namespace Kestrune_456 {

// Result of a body's box cast: whether it hit and how far away.
struct CollisionHitInfo {
    float distance = 0;
    bool collitionHit = false;

    void Reset() {
        distance = 0;
        collitionHit = false;
    }
};

} // namespace Kestrune_456
