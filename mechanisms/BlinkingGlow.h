#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace Kestrune_456 {

// The flicker of a lit glow: a target redrawn in [0.5, 1] every 0.2 s, the alpha easing toward it.
struct BlinkingGlow {
    // One frame: returns the new alpha. timer and target are the glow's own state.
    static float step(float alpha, float& timer, float& target, float dt, kestrune::engine::Random& random) {
        timer += dt;
        if (timer > 0.2f) {
            target = random.Range(0.5f, 1.0f);
            timer = 0.0f;
        }
        return alpha + (target - alpha) * kestrune::engine::Mathf::Clamp01(5.0f * dt);
    }
};

} // namespace Kestrune_456
