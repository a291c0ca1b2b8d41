/*
 * Applies the scene's start-up switches, sets the torch intensity on enable and lets a sun flash
 * decay. SetSunPowerFlash puts in a starting value; onAfterFrame then moves it back to
 * SunPowerValueDefalt and copies the result to SunValue.
 */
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

// Each enable puts BoyLightValue back, replacing any intensity set through BoyLightPower before.
void MyGameTargetFPS::onEnable() { BoyLightPower(BoyLightValue); }

void MyGameTargetFPS::onAfterFrame() {
    if (sunPowerFlash != SunPowerValueDefalt) {
        // Closes a share of the remaining gap each frame: at a 0.02 s frame that is 4%, so a flash
        // of 1 over a default of 0 becomes 0.96.
        sunPowerFlash += (SunPowerValueDefalt - sunPowerFlash) * 2.0f * time().deltaTime();
        // A proportional step only creeps toward its goal, so the last 0.01 is snapped to end the
        // easing.
        if (std::fabs(sunPowerFlash - SunPowerValueDefalt) <= 0.01f) sunPowerFlash = SunPowerValueDefalt;
    }
    SunValue = sunPowerFlash;
}

KESTRUNE_COMPONENT(MyGameTargetFPS, t) {
    KESTRUNE_FIELD(t, BoyLight);
    KESTRUNE_FIELD(t, BoyLightValue);
    KESTRUNE_FIELD(t, BoyLightOffAndOn);
    KESTRUNE_FIELD(t, DefaultCameraZoomValue);
    KESTRUNE_FIELD(t, SunPowerValueDefalt);
    KESTRUNE_FIELD(t, sunPowerFlash);
    KESTRUNE_FIELD(t, SunValue);
    KESTRUNE_FIELD(t, TouchObject);
    KESTRUNE_FIELD(t, testLight);
    KESTRUNE_FIELD(t, LevalPrefabOnPlay);
    KESTRUNE_FIELD(t, DustObject);
    t.method("SetSunPowerFlash", &MyGameTargetFPS::SetSunPowerFlash);
    t.method("BoyLightPower", &MyGameTargetFPS::BoyLightPower);
    t.method("SunRiceValue", &MyGameTargetFPS::SunRiceValue);
}

} // namespace Kestrune_456
