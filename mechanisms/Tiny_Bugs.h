#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TemplateName.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class Object;
}

namespace Kestrune_456 {

class Camera_Zoom;
class Little_Fly;
class Shadow_Material;

// A swarm of flies that buzzes louder as the step driver's object comes near. It registers itself in the
// driver's fly-swarm slot while the driver's activation trigger is inside it.
class Tiny_Bugs : public kestrune::engine::Component, public FixedStepped {
public:
    kestrune::engine::TemplateName Defould_Fly_Image;
    int unit_Flys = 10;
    kestrune::engine::Vector2 Fly_Aera{1.0f, 1.0f};
    std::vector<kestrune::engine::Ref<kestrune::engine::Object>> _flys;
    std::vector<kestrune::engine::Ref<Little_Fly>> child_littleFly;
    bool trigger = false;
    bool Push = false; // scattered: written by the drawbridge
    bool pushFrame = false;
    float soundTime = 0.0f;
    int Change = 0;
    kestrune::engine::Ref<Camera_Zoom> Sound;
    kestrune::engine::Ref<Shadow_Material> Shadow_Material_;

    void FixedUpdateMe() override;
    void FixedUpdateAt(float x, float y) override;

    void onEnable() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    bool made_ = false;
    bool driverWarned_ = false;
};

} // namespace Kestrune_456
