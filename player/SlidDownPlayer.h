#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "player/SlidInfo.h"

namespace kestrune::engine {
class Animator;
class BoxCollider2D;
} // namespace kestrune::engine

namespace Kestrune_456 {

class ObjectController;
class Play_Boy;
class RayCastsClimb;

// Measures the head-room above the boy every boy step with a fan of 14 line casts; under a low
// ceiling it crouches him (a shorter collider whose bottom stays at his feet), slows his walk
// and forbids the jump.
class SlidDownPlayer : public kestrune::engine::Component {
public:
    using Vector2 = kestrune::engine::Vector2;

    static constexpr int kRays = 14;
    static constexpr float kFree = 2.5f; // head-room reported when no ceiling is in reach

    kestrune::engine::Ref<kestrune::engine::Animator> animator;
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> BoxCollider;
    kestrune::engine::Ref<Play_Boy> BOY;
    kestrune::engine::Ref<ObjectController> Object_;
    kestrune::engine::Ref<RayCastsClimb> climb;
    int mask = 0;
    Vector2 size{0.35f, 2.15f};
    Vector2 offset{0, 0};
    Vector2 sizeFrame{-1, -1};
    Vector2 offsetFrame{-1, -1};
    float senderySizeX = 0.35f;
    float senderySizeY = 0;
    float SlidDownValue = kFree;
    float smooth = kFree;
    float SlideSlopeSpeed = 1;
    float PlayerSpeed = 0;
    bool OnSlide = false;
    bool inUnderGrundNoJump = false;
    bool checkeFrame = false;
    int SizeBoxCollider = 0;
    float jumpRay = kFree;
    float frameSlidDownValue = 0;
    float smoothFrame = -1;
    bool onSlideFrame = false;
    bool playerFrame = false;
    float SlidDownValueFrame = 0;
    bool OnLadderFrame = false;
    bool climbFrame = false;
    SlidInfo Info_slid;

    // The head-room step, called by the boy step; returns the crouch speed penalty.
    float SlidingPlayer(Vector2 bottomRight, Vector2 bottomLeft, bool gruond, bool itsReadyToOpen, int face);

    void onEnable() override;

private:
    void fan(Vector2 bottomRight, Vector2 bottomLeft, int face);
    void ChangeBoxColliderValues();
    void BoxColiderControler();
    bool looked_ = false;
    int hashSlidDown_ = 0;
    int hashJumpUpWallHit_ = 0;
};

} // namespace Kestrune_456
