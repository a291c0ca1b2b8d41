#include "player/CharacterStats.h"

#include <cmath>

namespace Kestrune_456 {

float CharacterStats::moveInput(float inputValue, float& outputValue, float speed, float stopSpeed) const {
    if (inputValue > 0) {
        // The step may pass the input by up to one increment; the next call brings it back.
        if (outputValue < inputValue)
            outputValue += speed;
        else if (outputValue > inputValue)
            outputValue = inputValue;
        // Coming from the other side: turn round faster.
        if (outputValue < 0) outputValue += speed;
    } else if (inputValue < 0) {
        if (outputValue > inputValue)
            outputValue -= speed;
        else if (outputValue < inputValue)
            outputValue = inputValue;
        if (outputValue > 0) outputValue -= speed;
    } else {
        if (std::fabs(outputValue) <= 2 * stopSpeed)
            outputValue = 0;
        else
            outputValue += outputValue > 0 ? -stopSpeed : stopSpeed;
    }
    return outputValue;
}

} // namespace Kestrune_456
