#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace kestrune::engine {
class SpriteRenderer;
}

namespace Kestrune_456 {

class BridgeDistroyer;
class Camera_Zoom;
class DropDust;

// A metal plate the beam heats: it whitens, then glows, and heated through it lets its bridge fall.
// Losing the beam before that, it cools back (glow first). Its grandparent carries the BridgeDistroyer.
class LightTriggers : public kestrune::engine::Component {
public:
    float Speed = 1.0f;
    bool trigger = false;
    bool ReadyToDestroy = false;
    bool reset = false;
    kestrune::engine::Ref<DropDust> dropDust_;
    kestrune::engine::Ref<BridgeDistroyer> bridgeDistroyer;
    float colorBlover = 0.2f; // the plate's grey
    float distroyTime = 0.0f; // the glow's alpha
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> renderer_;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> forseLightSprit;
    kestrune::engine::Color colors{0.2f, 0.2f, 0.2f, 1.0f};
    kestrune::engine::Color forseLight{0.81f, 0.63f, 0.17f, 0.0f};
    bool soundFrame = false;
    kestrune::engine::Ref<Camera_Zoom> Sounds;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void lowerHeat();
    void paint();
};

} // namespace Kestrune_456
