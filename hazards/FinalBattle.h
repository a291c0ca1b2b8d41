#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light2D.h"

namespace Kestrune_456 {

class Camera_Zoom;
class Queen;

// The finale's beam from the stick to the boy, and the camera follower that sits between them while
// it burns, then drifts to the boy's body and later to the Queen, whose waking it sends.
class FinalBattle : public kestrune::engine::Component {
public:
    template <class T>
    using Ref = kestrune::engine::Ref<T>;

    Ref<kestrune::engine::Transform> targetPoint;
    Ref<kestrune::engine::Transform> CameraFollower;
    Ref<kestrune::engine::Transform> queen;
    Ref<kestrune::engine::Transform> newLaser;
    Ref<kestrune::engine::Transform> SpritMaskForLaser;
    Ref<kestrune::engine::ParticleSystem> LaserParticle1;
    Ref<kestrune::engine::ParticleSystem> LaserParticle2;

    // Found when first enabled.
    Ref<kestrune::engine::ParticleSystem> hitParticle;
    Ref<kestrune::engine::ParticleSystem> backHitParticle;
    Ref<Camera_Zoom> ShackCamera;
    Ref<kestrune::engine::Transform> stickPoint;
    Ref<kestrune::engine::Transform> hitPoint;
    Ref<kestrune::engine::Transform> LightRazer;
    Ref<kestrune::engine::Light2D> RezerLight;
    float oldRazerLight = 0;
    kestrune::engine::Vector3 oldCameraPosition;

    // Written by the Queen.
    bool Flash = false;
    Ref<kestrune::engine::Transform> stickBall;
    Ref<kestrune::engine::Transform> flashhitPoint;
    int CameraChanger = 0;

    bool frame = false;
    bool BlinkingLight1 = false;
    bool waikupQuween = false;
    float sizeLight = 0;

    void ResetValue();
    void onStart() override;
    void onPhysicsStep() override;

    // Whether the laser object has its three children; without them the component is off.
    bool usable() const { return usable_; }

private:
    void firstEnable();
    void beam(float dt);
    void idle(float dt);
    kestrune::engine::Sequence flicker();
    kestrune::engine::Sequence wakeQueen();
    bool ready_ = false;
    bool usable_ = false;
    bool idleFrame_ = false;
};

} // namespace Kestrune_456
