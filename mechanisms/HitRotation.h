#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace kestrune::engine {
class Rigidbody2D;
}

namespace Kestrune_456 {

class Big_Dust_Runner;
class Camera_Zoom;
class DropDust;

// The last door over the climb boxes: held open at 140 degrees until struck, then it swings shut 7 degrees a
// step to 182 and reports itself closed.
class HitRotation : public kestrune::engine::Component {
public:
    bool StartRotat = false;
    kestrune::engine::Vector3 rotat{};
    float rotater = 0.0f;
    bool setBricksPosition = false;
    bool shaking = false;
    kestrune::engine::Ref<Big_Dust_Runner> Dust_Runner;
    kestrune::engine::Ref<DropDust> particle_1;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> ClimbBox1, ClimbBox2;
    kestrune::engine::Ref<Camera_Zoom> ShakingCamera;

    bool RotatLastDoor();
    void ResetValue();

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;

private:
    void firstEnable();
    void struck(const kestrune::engine::Object& other);
    bool ready_ = false;
    bool held_ = false; // held open at 140 degrees
};

} // namespace Kestrune_456
