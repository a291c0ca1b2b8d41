/*
 * Declares the tipping slab's component, whose public fields hold the scene references and the
 * running state of the fall, while the private flags guard one-time work.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Transform;
}

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class ShadowObjectHidder;

// A floor slab that tips down, faster and faster, once the boy steps on its switch plate, and
// lands with a shake and dust.
class TriggerForDorpPlatform : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> rotatPlatform;
    kestrune::engine::Ref<kestrune::engine::Transform> SwitchPlatform;
    bool Drop = false;
    kestrune::engine::Ref<ShadowObjectHidder> objectHidder;
    kestrune::engine::Ref<DropDust> Particle_1;
    kestrune::engine::Ref<DropDust> Particle_2;
    kestrune::engine::Ref<Camera_Zoom> shakeCamera;
    // Local z angle of the slab in degrees, as last read or set.
    float smoothDrop = 0.0f;
    // Degrees added to the angle per physics step; 0 means the drop has not begun to move.
    float gravity = 0.0f;
    bool shadow = false;
    // True while the slab is falling; landing clears it.
    bool shakeFrame = false;
    bool frame = false;
    bool LastShadow = false;
    bool lastShadoeFarme = false;

    void ResetValue();

    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

    // Both angles are in degrees, so a full fall covers 19.68.
    static constexpr float kDownAngle = 27.55f;
    static constexpr float kRestAngle = 7.87f;

private:
    void firstEnable();
    void setSlab(float angle);
    void setPlate(float angle);
    bool ready_ = false;
    bool firstStep_ = true;
};

} // namespace Kestrune_456
