/*
 * Works out what the camera shows and moves it over time. advance() pulls the object toward its
 * follow target and computes a shake offset, which view() then adds to the position, so shake
 * never accumulates in the transform. Screen conversions build the same view from the current
 * screen size, so they include shake and roll.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {
namespace {

constexpr float kMinSize = 1e-3f;
constexpr double kTwoPi = 6.283185307179586;

// Smooth deterministic noise: a few sines at unrelated frequencies, about -1..1.
float wave(double p, double a, double b) {
    // The weights add up to 1, which bounds the sum to -1..1.
    return static_cast<float>(0.55 * std::sin(kTwoPi * p + a) + 0.3 * std::sin(kTwoPi * 2.31 * p + b) +
                              0.15 * std::sin(kTwoPi * 4.73 * p + a * 1.7 + b));
}

} // namespace

View Camera::view(int screenWidth, int screenHeight) const {
    View v;
    const Vector3 p = transform().position();
    v.centerX = p.x + shake_.x;
    v.centerY = p.y + shake_.y;
    v.width = static_cast<float>(std::max(1, screenWidth));
    v.height = static_cast<float>(std::max(1, screenHeight));
    // A negative size counts as its absolute value, and the floor keeps the division below finite.
    // Size 5 on a 720 pixel high screen gives 72 pixels per unit.
    const float size = std::isfinite(orthographicSize) ? std::max(kMinSize, std::fabs(orthographicSize)) : 5.0f;
    v.pixelsPerUnit = v.height / (2.0f * size);
    float angle = transform().eulerAngles().z + roll;
    if (!std::isfinite(angle)) angle = 0;
    const float rad = angle * static_cast<float>(kTwoPi / 360.0);
    v.cosRoll = std::cos(rad);
    v.sinRoll = std::sin(rad);
    if (!std::isfinite(v.centerX) || !std::isfinite(v.centerY)) v.centerX = v.centerY = 0;
    return v;
}

View Camera::currentView() const {
    const RenderSettings* s = world().service<RenderSettings>();
    return view(s ? s->screenWidth() : 1280, s ? s->screenHeight() : 720);
}

Vector2 Camera::worldToScreen(const Vector3& world) const {
    const View v = currentView();
    const View::Pixel p = v.toPixel(world.x, world.y);
    // View pixels count y from the top, screen points from the bottom.
    return {p.x, v.height - p.y};
}

Vector3 Camera::screenToWorld(const Vector2& screen) const {
    const View v = currentView();
    float x, y;
    v.toWorld(screen.x, v.height - screen.y, x, y);
    return {x, y, transform().position().z};
}

void Camera::advance(float dt) {
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    if (Transform* target = follow.get()) {
        const Vector3 at = transform().position();
        const Vector3 goal = target->position();
        // Exponential decay, so splitting a frame into smaller steps closes the same share of the
        // distance. With dt equal to followDamping that is about 63%.
        const float t = followDamping > 0 ? 1.0f - std::exp(-dt / followDamping) : 1.0f;
        const float x = at.x + (goal.x + followOffset.x - at.x) * t;
        const float y = at.y + (goal.y + followOffset.y - at.y) * t;
        if (std::isfinite(x) && std::isfinite(y) && (x != at.x || y != at.y)) transform().setPosition({x, y, at.z});
    }
    const double rate = static_cast<double>(noiseFrequency) * frequencyGain;
    // At the wrap the three sines have run 1,000,000, 2,310,000 and 4,730,000 whole cycles, so the
    // shake does not jump.
    if (std::isfinite(rate)) noisePhase_ = std::fmod(noisePhase_ + rate * dt, 1.0e6);
    const float amp = noiseAmplitude * amplitudeGain;
    // The y channel reads the noise 17.17 cycles further on with other phases, so it does not copy
    // x.
    if (amp == 0 || !std::isfinite(amp)) shake_ = {0, 0};
    else shake_ = {amp * wave(noisePhase_, 0.3, 1.1), amp * wave(noisePhase_ + 17.17, 2.0, 0.4)};
}

KESTRUNE_COMPONENT(Camera, t) {
    KESTRUNE_FIELD(t, orthographicSize);
    KESTRUNE_FIELD(t, backgroundColor);
    KESTRUNE_FIELD(t, roll);
    KESTRUNE_FIELD(t, amplitudeGain);
    KESTRUNE_FIELD(t, frequencyGain);
    KESTRUNE_FIELD(t, noiseAmplitude);
    KESTRUNE_FIELD(t, noiseFrequency);
    KESTRUNE_FIELD(t, follow);
    KESTRUNE_FIELD(t, followOffset);
    KESTRUNE_FIELD(t, followDamping);
}

} // namespace kestrune::engine
