#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "frame/FixedStepped.h"

namespace Kestrune_456 {

class Camera_Zoom;
class SingleMove;

// A heavy wall that slides on a roller when the boy steps in: it speeds up toward its target, tips its
// stopper over, starts its linked mover and lands with a crash. Stepped late.
class SlidePlatform : public kestrune::engine::Component, public FixedStepped {
public:
    // Scene-set.
    float Speed = 1.0f;
    kestrune::engine::Vector2 targetPosition{};
    kestrune::engine::Ref<kestrune::engine::Transform> RolerPlatform;
    kestrune::engine::Vector2 rolerTargetPosition{};
    kestrune::engine::Ref<kestrune::engine::Transform> Blocker;
    kestrune::engine::Ref<SingleMove> singleMove_;

    // State.
    bool slid = false;
    float slidSmooth = 0.0f;
    float speedUp = 0.0f;
    float blockerStick = 5.6f;
    bool hit = false;
    bool singleMoveActivet = true;
    bool soundFrame1 = false, soundFrame2 = false, soundFrame3 = false;
    kestrune::engine::Vector2 oldPosition{};
    kestrune::engine::Vector2 oldRolerPosition{};

    void FixedUpdateMe() override;
    void ResetValue();
    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    void firstEnable();
    bool ready_ = false;
    bool rolerWallRaised_ = false;
    kestrune::engine::Ref<Camera_Zoom> audioSorse;
};

} // namespace Kestrune_456
