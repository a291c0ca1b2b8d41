/*
 * Animates a line from this object to the target, with a sideways wave that dies out as progress
 * goes from 0 to 1. onStart checks the settings once, and onFrame restarts progress on a press,
 * advances it and redraws until it settles. Once settled the line is left as drawn until the next
 * press.
 */
#include "mechanisms/LineRenderRopeWaves.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::Log;

void LineRenderRopeWaves::onStart() {
    if (!line) line = gameObject().getComponent<kestrune::engine::LineRenderer>();
    const std::string me = "LineRenderRopeWaves on '" + gameObject().name() + "': ";
    usable_ = true;
    if (resolution < 1) {
        // The points are spaced by 1/resolution.
        Log::warning(me + "resolution " + std::to_string(resolution) + " is below 1; nothing is drawn");
        usable_ = false;
    }
    if (!line) {
        Log::warning(me + "no line renderer; please add one. Nothing is drawn");
        usable_ = false;
    }
    if (!target) {
        Log::warning(me + "no target; please add one. Nothing is drawn");
        usable_ = false;
    }
    // Must match the loop in draw, which sets exactly this many points.
    if (usable_) line->setPositionCount(resolution);
}

void LineRenderRopeWaves::onFrame() {
    if (!usable_) return;
    if (const auto* input = world().service<kestrune::engine::Input>()) {
        for (const auto& e : input->pointerEvents())
            if (e.id == 0 && e.phase == kestrune::engine::PointerPhase::Down) {
                progress = 0.0f;
                drawn_ = false;
            }
    }
    // Progress starts at 1 with drawn_ false, so the straight line is drawn once before any press.
    if (progress >= 1.0f && drawn_) return;
    // A throw lasts 1 / animSpeed seconds.
    progress = std::fmin(1.0f, progress + animSpeed * time().deltaTime());
    draw();
    drawn_ = progress >= 1.0f;
}

void LineRenderRopeWaves::draw() {
    constexpr float pi = std::numbers::pi_v<float>;
    const auto origin = transform().position();
    const auto to = target->position();
    const float dx = to.x - origin.x, dy = to.y - origin.y;
    const float length = std::sqrt(dx * dx + dy * dy) * progress;
    const float angle = std::atan2(dy, dx);
    const float c = std::cos(angle), s = std::sin(angle);
    const float p = progress;
    const float n = static_cast<float>(resolution);
    for (int i = 0; i < resolution; ++i) {
        // The last point has f = (n - 1) / n, so with 20 points it sits at 0.95 of the length.
        const float f = static_cast<float>(i) / n;
        const float along = f * length;
        // Both sines are zero at p = 1, which leaves a straight line. With the default settings, p
        // = 0.5 and i = 5, the offset is 0.75 * 0.5 * -1 * 1 = -0.375.
        const float side = (1.0f - f) * wavwSize * std::sin((1.0f - p) * wobbleCount * pi) *
                           std::sin((1.0f - p) * static_cast<float>(i) * waveCount / n * 2.0f * pi);
        line->setPosition(i, {origin.x + along * c - side * s, origin.y + along * s + side * c, 0.0f});
    }
}

KESTRUNE_COMPONENT(LineRenderRopeWaves, t) {
    KESTRUNE_FIELD(t, target);
    KESTRUNE_FIELD(t, resolution);
    KESTRUNE_FIELD(t, waveCount);
    KESTRUNE_FIELD(t, wobbleCount);
    KESTRUNE_FIELD(t, wavwSize);
    KESTRUNE_FIELD(t, animSpeed);
    KESTRUNE_FIELD(t, line);
    KESTRUNE_FIELD(t, progress);
}

} // namespace Kestrune_456
