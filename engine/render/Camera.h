#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/View.h"

namespace kestrune::engine {

// An orthographic camera at its object's position. The first active camera draws the frame.
// orthographicSize is half the height of the view in world units. It can follow a target with
// damping, shake through a noise channel (amplitude and frequency gains, as the game writes them,
// times the noise profile of the scene), and roll about the view axis.
// Screen points are pixels with the origin at the bottom left, y up (as pointer events are).
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.08f, 0.09f, 0.11f, 1.0f};
    float roll = 0.0f;          // degrees, counter-clockwise, on top of the object's own rotation
    float amplitudeGain = 0.0f; // noise channel; 0 is still
    float frequencyGain = 0.0f;
    float noiseAmplitude = 0.25f; // world units of shake at amplitude gain 1
    float noiseFrequency = 2.0f;  // shake cycles per second at frequency gain 1
    Ref<Transform> follow;        // moved towards each frame, after every update
    Vector2 followOffset{0, 0};
    float followDamping = 0.0f; // seconds to close most of the distance; 0 snaps

    // Current shake displacement in world units.
    Vector2 shakeOffset() const { return shake_; }
    Vector2 worldToScreen(const Vector3& world) const;
    Vector3 screenToWorld(const Vector2& screen) const;
    // The view as drawn, for a screen of the given size in pixels.
    View view(int screenWidth, int screenHeight) const;
    // Engine: follow the target and advance the noise by the frame time (the drawing calls it).
    void advance(float deltaTime);

private:
    View currentView() const;
    double noisePhase_ = 0;
    Vector2 shake_{0, 0};
};

} // namespace kestrune::engine
