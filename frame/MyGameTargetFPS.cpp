#include "frame/MyGameTargetFPS.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void MyGameTargetFPS::BoyLightPower(float value) {
    if (BoyLight) BoyLight->intensity = value;
}

void MyGameTargetFPS::onCreate() {
    if (LevalPrefabOnPlay) LevalPrefabOnPlay->setActive(false);
    if (testLight) testLight->setActive(false);
    for (auto& o : TouchObject)
        if (o) o->setActive(true);
    if (DustObject)
        DustObject->setActive(true);
    else
        kestrune::engine::Log::warning("MyGameTargetFPS on '" + gameObject().name() + "': DustObject is not set");
}

void MyGameTargetFPS::onEnable() { BoyLightPower(BoyLightValue); }

void MyGameTargetFPS::onAfterFrame() {
    if (sunPowerFlash != SunPowerValueDefalt) {
        sunPowerFlash += (SunPowerValueDefalt - sunPowerFlash) * 2.0f * time().deltaTime();
        if (std::fabs(sunPowerFlash - SunPowerValueDefalt) <= 0.01f) sunPowerFlash = SunPowerValueDefalt;
    }
    SunValue = sunPowerFlash;
}

KESTRUNE_COMPONENT(MyGameTargetFPS, t) {
    t.field("BoyLight", &MyGameTargetFPS::BoyLight);
    t.field("BoyLightValue", &MyGameTargetFPS::BoyLightValue);
    t.field("BoyLightOffAndOn", &MyGameTargetFPS::BoyLightOffAndOn);
    t.field("DefaultCameraZoomValue", &MyGameTargetFPS::DefaultCameraZoomValue);
    t.field("SunPowerValueDefalt", &MyGameTargetFPS::SunPowerValueDefalt);
    t.field("sunPowerFlash", &MyGameTargetFPS::sunPowerFlash);
    t.field("SunValue", &MyGameTargetFPS::SunValue);
    t.field("TouchObject", &MyGameTargetFPS::TouchObject);
    t.field("testLight", &MyGameTargetFPS::testLight);
    t.field("LevalPrefabOnPlay", &MyGameTargetFPS::LevalPrefabOnPlay);
    t.field("DustObject", &MyGameTargetFPS::DustObject);
    t.method("SetSunPowerFlash", &MyGameTargetFPS::SetSunPowerFlash);
    t.method("BoyLightPower", &MyGameTargetFPS::BoyLightPower);
    t.method("SunRiceValue", &MyGameTargetFPS::SunRiceValue);
}

} // namespace Kestrune_456
