#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "frame/FixedStepped.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;

// Two platforms on one axle and a follower picked up part-way: the pair rises when the boy comes from
// the left, holds, and comes back down; from the right it lowers. Stepped late.
class DubbleAsxePlatform : public kestrune::engine::Component, public FixedStepped {
public:
    // Scene-set.
    float setPositionY = 0.0f;
    float Speed = 1.0f;
    float waitTime = 0.0f;
    float getColliderPlatformPos = 0.0f;
    kestrune::engine::Ref<DropDust> particle_1;
    kestrune::engine::Ref<DropDust> particle_2;
    kestrune::engine::Ref<DropDust> particle_3;

    // State.
    bool Swift = false;
    int moveLoceat = 0;
    float copyWaitTime = 0.0f;
    float move = 0.0f;
    float SmoothSpeed = 1.0f;
    float clickTime = 0.0f;
    float collZero = 0.0f;
    bool dust = false;
    bool dust_2 = false;
    bool shake = false;
    bool collingPlatFrame = false;
    kestrune::engine::Ref<kestrune::engine::Transform> platform1;
    kestrune::engine::Ref<kestrune::engine::Transform> platform2;
    kestrune::engine::Ref<kestrune::engine::Transform> collidingPlatform;
    kestrune::engine::Vector2 oldPlatformPos1{};
    kestrune::engine::Vector2 oldPlatformPos2{};
    kestrune::engine::Vector2 oldOllidingPlatform{};

    void FixedUpdateMe() override;
    void ResetValue();
    // The boy's sensor entered with its x.
    void Entry(float enteringX);

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    bool firstEnable();
    void rise(float dt, Camera_Zoom* hub);
    void lower(float dt, Camera_Zoom* hub);
    bool ready_ = false;
    bool laidOut_ = false;
    kestrune::engine::Ref<Camera_Zoom> ShakingCemara;
};

} // namespace Kestrune_456
