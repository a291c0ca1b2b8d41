#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Color.h"
#include "engine/scene/TemplateName.h"

namespace kestrune::engine {
class Light2D;
class Object;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class LightSoundTrigger;

// The light the boy carries in his hand: it follows the hand, and asked to flash it bursts, lights his torch
// and fades away. The level reset puts it back where it lay.
class ResetAndSetPosition : public kestrune::engine::Component {
public:
    kestrune::engine::TemplateName FlashObject;
    kestrune::engine::Ref<kestrune::engine::Object> AnimationClipNumber_; // the object of its AnimationClipNumber
    kestrune::engine::Ref<LightSoundTrigger> lightSound_1, lightSound_2;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> childRender;
    kestrune::engine::Ref<kestrune::engine::Light2D> DropLight;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> GetRigidbody2D_;
    kestrune::engine::Vector3 oldPosition{};
    float myLight_Intensity = 0.0f, myLight_Outer = 0.0f;
    bool move = false;
    kestrune::engine::Ref<kestrune::engine::Transform> followParent;
    bool flash_ = false;
    float lightPower = 0.0f;
    kestrune::engine::Color color{1, 1, 1, 1}; // the child sprite's colour
    bool colorChanger = false;
    bool moveFrame = false;
    float TorchOffLeftOfX = 33.0f; // a reset left of this x puts the boy's torch out
    kestrune::engine::Ref<Camera_Zoom> sounds;

    void SetParentPosition(kestrune::engine::Transform* parent, bool flash);
    void ResetValue();

    void onStart() override;
    void onFrame() override;

private:
    void firstEnable();
    void setLight(float intensity, float outer);
    void setTorchOff(bool off);
    bool ready_ = false;
};

} // namespace Kestrune_456
