#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class SpriteRenderer;
}

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class Gear_And_Switch;

// Two platforms on one axle driven by a lever: pulled, they part; let go, they slide back level.
// A climbing lever switches the set to one-way: it slides out by itself, is wound back by the
// lever, and breaks and falls when the boy steps on it. Stepped each physics step.
class SwiftPlatformWithGearSwitch : public kestrune::engine::Component, public FixedStepped {
public:
    // Scene-set.
    float maxRangeY = -1.0f;
    float PullSpeed = 1.0f;
    float DropSpeed = 1.0f;
    float shake = 1.0f;
    // The left platform's far end in one-way mode: a world position of the level the set stands in.
    kestrune::engine::Vector2 oldEndPosition{2808.4f, -56.57f};
    kestrune::engine::Ref<DropDust> particle1, particle1_2, particle1_3, particle2, particle3, particle3_2,
        particleEnd_1, particleEnd_2, particleEnd_3;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> DownShadow1, downShadow2, upShadow1, upShadow2;

    // State.
    float move = 0.0f;
    float SmoothMove = 0.0f;
    float distance = 0.0f;
    float waitTime = 0.0f;
    bool Shift = false;
    bool slip = false;
    bool revars = false;
    bool revarsTark = false;
    bool frame = false;
    bool rushtFrame = false;
    bool rushtFrame2 = true;
    bool soundChanger = false;
    float soundTime = 0.0f;
    bool Brock = false;
    float BrockendDropTime = 0.0f;
    float borckendMove = 0.0f;
    int frameInt = 0;
    bool stopRunScript = false;
    kestrune::engine::Color renderColor{}, renderColor2{};
    float renderVector = 0.0f;  // the down shadows' alpha
    float renderVector2 = 1.0f; // the up shadows' alpha
    kestrune::engine::Ref<kestrune::engine::Transform> rightPlatform, leftPlatform;
    kestrune::engine::Vector2 oldPositionRightPlatform{}, oldPositionLeftPlatform{};

    void FixedUpdateMe() override;
    void ResetValue();
    // The boy steps on the set.
    void Entry();

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    bool firstEnable();
    void breakStep(float dt, Camera_Zoom* hub);
    void normalStep(float dt, Camera_Zoom* hub);
    void oneWayStep(float dt, Camera_Zoom* hub);
    void shadows(float dt);
    void writeShadows();
    void placeBoth();
    float leftDistanceFrom(kestrune::engine::Vector2 p) const;

    bool ready_ = false;
    bool laidOut_ = false;
    kestrune::engine::Ref<Gear_And_Switch> _Switch;
    kestrune::engine::Ref<Gear_And_Switch> climbSwich;
    kestrune::engine::Ref<Camera_Zoom> ShakingCamera;
};

} // namespace Kestrune_456
