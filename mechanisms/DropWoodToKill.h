/*
 * Declares the pair of held bodies, with Drop and shake carrying the state from release to
 * landing.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RigidbodyType2D.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class Rigidbody2D;
}

namespace Kestrune_456 {

class Big_Dust_Runner;
class Camera_Zoom;
class DropDust;

// Two logs held up until sand reaches them: then they drop, and their landing shakes the camera.
// Stepped each physics step.
class DropWoodToKill : public kestrune::engine::Component, public FixedStepped {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> RightWood, LeftWood;
    kestrune::engine::Ref<kestrune::engine::Transform> RayObject;
    int Mask = -1;
    kestrune::engine::Ref<Big_Dust_Runner> Dust_Runner;
    kestrune::engine::Ref<DropDust> LittleParticle_1, LittleParticle_2;

    // A request that lasts until the next step, which clears it as it releases the logs.
    bool Drop = false;
    // True from the release until the ray finds the landing or a reset calls the watch off.
    bool shake = false;
    kestrune::engine::Vector3 oldRotationRight{}, oldRotationLeft{};

    void FixedUpdateMe() override;
    void ResetValue();
    void SandEntered();

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    // Callers must stop on false, since the bodies may then be null.
    bool firstEnable();
    void bodies(kestrune::engine::RigidbodyType2D type, bool frozen);
    bool ready_ = false;
    // Kept apart from ready_, so a failed setup is remembered and its warning is not repeated on
    // each step.
    bool logs_ = false;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> RigR, RigL;
    kestrune::engine::Ref<Camera_Zoom> ShakingCamera;
};

} // namespace Kestrune_456
