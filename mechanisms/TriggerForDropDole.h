#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace kestrune::engine {
class Object;
class ParticleSystem;
class SpriteRenderer;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class RefreshScript;

// A slab that tips down while drop is set (the finale's sequences set it) and swings back up with
// a gear sound once drop is cleared; its sprites fade out while it is down.
class TriggerForDropDole : public kestrune::engine::Component {
public:
    bool drop = false;
    std::vector<kestrune::engine::Ref<kestrune::engine::SpriteRenderer>> renderer_;
    kestrune::engine::Ref<kestrune::engine::Object> SunLightViwe;
    float smoothDrop = 0.0f;
    float SetDropValue = 90.0f;
    float DropSpeed = 1.0f;
    float OnShadow = 0.0f;
    float CameraShakeValue = 1.0f;
    float gravity = 0.0f;
    kestrune::engine::Ref<kestrune::engine::ParticleSystem> particle_1;
    kestrune::engine::Ref<kestrune::engine::ParticleSystem> particle_2;
    bool BigDust = false;
    bool reset = false;
    bool renderAdd = false;
    bool randerBool = false;
    kestrune::engine::Color renderVector{1, 1, 1, 1}; // the sprites' colour
    float renderFloat = 1.0f;
    kestrune::engine::Ref<Camera_Zoom> shakingCamera;
    float sountTime = 0.0f;
    kestrune::engine::Ref<RefreshScript> refreshScript_;

    void ResetValue();
    void RenderShadow(bool set);

    void onStart() override;
    void onPhysicsStep() override;

private:
    void firstEnable();
    void setTilt();
    void paint();
    void showSunLight(bool on);
    bool ready_ = false;
};

} // namespace Kestrune_456
