#pragma once

namespace Kestrune_456 {

// What the step driver calls on a mechanism held in one of its slots. Every driver-stepped
// mechanism class derives from this next to its component base, so the driver and the
// activation fields can hold and step a mechanism without knowing its concrete class.
class FixedStepped {
public:
    virtual ~FixedStepped() = default;

    // One step of the mechanism (a physics step, or a late frame step for the late slots).
    virtual void FixedUpdateMe() = 0;
    // The fly swarm's slot passes the driver's world position; every other kind ignores it.
    virtual void FixedUpdateAt(float x, float y) {
        (void)x;
        (void)y;
        FixedUpdateMe();
    }
};

} // namespace Kestrune_456
