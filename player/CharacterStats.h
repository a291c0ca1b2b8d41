#pragma once

namespace Kestrune_456 {

// The input ramp of the boy: moves a ramped value toward the input by fixed increments and
// snaps it to zero once it is close enough on release.
class CharacterStats {
public:
    // Writes the new value to outputValue and returns it.
    float moveInput(float inputValue, float& outputValue, float speed, float stopSpeed) const;
};

} // namespace Kestrune_456
