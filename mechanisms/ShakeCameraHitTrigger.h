#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class ParticleSystem;
}

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;

// Pouring sand landing in its zone shakes the camera and raises dust.
class ShakeCameraHitTrigger : public kestrune::engine::Component {
public:
    bool ParticleChanger = false;
    std::vector<kestrune::engine::Ref<kestrune::engine::ParticleSystem>> Particles;
    kestrune::engine::Ref<Kestrune_456::DropDust> DropDust;
    kestrune::engine::Ref<Camera_Zoom> shakeCamera;

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
