#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {
class Camera_Zoom;
}

namespace kestrune::engine {
class Rigidbody2D;
}

namespace Kestrune_456 {

// A body that a lever releases: it takes the released body settings once, may be held and let go
// again after a moment (dropTime), and is put back with its stored settings on a reset.
class RigetbodyTrigger : public kestrune::engine::Component {
public:
    // Body type as stored in scenes: 0 dynamic, 1 kinematic, 2 static.
    int SetBodyType = 0;
    bool SetSimulatrd = true;
    float SetGravityScale = 1.0f;
    bool dropTime = false;

    int thisType = 0;
    bool thisSimulatrd = true;
    float thisGravityScale = 1.0f;
    kestrune::engine::Vector3 position{};
    kestrune::engine::Quaternion rotation = kestrune::engine::Quaternion::identity();
    bool trigger = false;
    float timer = 0.0f;
    bool resetTime = false;
    bool ResetTimeSet = false;

    void Rigidbody2DSetValue();
    void ResetRigidbody();

    void onStart() override;
    void onPhysicsStep() override;
    // A collider tagged "Send" (sand) entering: the landing.
    void LandEnter(kestrune::engine::Object& other);
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;

private:
    void firstEnable();
    kestrune::engine::Sequence holdOffRelease();
    void applyBody(int type, bool simulated, float gravityScale, bool stopMotion);
    // The first sound hub in the scene, looked for again while there is none.
    Camera_Zoom* hub();
    bool ready_ = false;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> body_;
    kestrune::engine::Ref<Camera_Zoom> Sounds;
};

} // namespace Kestrune_456
