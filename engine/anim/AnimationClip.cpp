/*
 * Samples a clip: localTime folds ever-growing play time into the clip, and evaluate reads one
 * curve at that folded time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace kestrune::engine {

float AnimationClip::Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave only times between the first and last key, so hi has a key before it.
    auto hi = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    auto lo = hi - 1;
    const float span = hi->time - lo->time;
    if (span <= 0) return hi->value;
    return lo->value + (hi->value - lo->value) * ((time - lo->time) / span);
}

float AnimationClip::localTime(double playTime) const {
    if (playTime <= 0 || length <= 0) return 0;
    if (!loop) return playTime >= length ? length : static_cast<float>(playTime);
    // With length 2, play time 5 gives 1 and play time 4 gives 0.
    return static_cast<float>(std::fmod(playTime, static_cast<double>(length)));
}

} // namespace kestrune::engine
