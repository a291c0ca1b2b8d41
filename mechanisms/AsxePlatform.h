#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "frame/FixedStepped.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class Big_Dust_Runner;
class RefreshScript;

// Two platforms on one axle: when the boy steps on, the first rises by `move` while the second sinks
// as far, then both come back, brake and stop just below level until the reset. Stepped late.
class AsxePlatform : public kestrune::engine::Component, public FixedStepped {
public:
    // Scene-set.
    float setPositionY = 0.0f;
    float speed = 1.0f;
    kestrune::engine::Ref<DropDust> particle_1;
    kestrune::engine::Ref<DropDust> particle_2;
    kestrune::engine::Ref<Big_Dust_Runner> Dust_Runner;

    // State.
    bool Swift = false;
    float move = 0.0f;
    float smoothMove = 0.0f;
    float clickTime = 0.0f;
    bool revarse = false;
    bool bounse = false;
    bool dustParticles = false;
    bool cameraShake = false;
    kestrune::engine::Ref<kestrune::engine::Transform> platform1;
    kestrune::engine::Ref<kestrune::engine::Transform> platform2;
    kestrune::engine::Vector2 oldPlatformPosition1{};
    kestrune::engine::Vector2 oldPlatformPosition2{};

    void FixedUpdateMe() override;
    void ResetValue();
    void Entry();

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    bool firstEnable();
    bool ready_ = false;
    bool laidOut_ = false;
    kestrune::engine::Ref<Camera_Zoom> shakingCamera;
    kestrune::engine::Ref<RefreshScript> refreshScript_;
};

} // namespace Kestrune_456
