#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Light2D.h"

namespace Kestrune_456 {

// Scene settings: the boy's torch light value, the eased sun-flash value, and the scene objects
// switched on or off at start-up.
class MyGameTargetFPS : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Light2D> BoyLight;
    float BoyLightValue = 2.8f;
    bool BoyLightOffAndOn = false;
    float DefaultCameraZoomValue = 6.0f;
    float SunPowerValueDefalt = 0.0f;
    float sunPowerFlash = 0.0f;
    float SunValue = 0.0f;
    std::vector<kestrune::engine::Ref<kestrune::engine::Object>> TouchObject;
    kestrune::engine::Ref<kestrune::engine::Object> testLight;
    kestrune::engine::Ref<kestrune::engine::Object> LevalPrefabOnPlay;
    kestrune::engine::Ref<kestrune::engine::Object> DustObject;

    void BoyLightPower(float value);
    void SetSunPowerFlash(float value) { sunPowerFlash = value; }
    void SunRiceValue(float power) { (void)power; }

    void onCreate() override;
    void onEnable() override;
    void onAfterFrame() override;
};

} // namespace Kestrune_456
