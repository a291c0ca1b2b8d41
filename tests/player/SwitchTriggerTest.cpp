/*
 * Checks how the boy's grip zone changes the camera's target size. The tests call ZoneEnter and
 * ZoneExit directly with objects of a chosen layer, with or without a ZoomTrigger, and read
 * CorentZoomerSize after both calls. A last test makes the same calls in a world that has no
 * camera.
 */
#include "player/SwitchTrigger.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h" // the boy's records need the field codecs first
#include "engine/scene/SceneRunner.h"
#include "frame/Camera_Zoom.h"
#include "frame/ZoomTrigger.h"
#include "player/Play_Boy.h"

namespace {

using namespace kestrune;
using Kestrune_456::Camera_Zoom;
using Kestrune_456::SwitchTrigger;

// The boy's grip zone meeting the camera's zoom zones (layer 18).
struct ZoomZones : ::testing::Test {
    engine::SceneRunner runner;
    Camera_Zoom* camera = nullptr;
    SwitchTrigger* zone = nullptr;

    void SetUp() override {
        auto& w = runner.world();
        camera = &w.createObject("Camera").addComponent<Camera_Zoom>();
        auto& boy = w.createObject("Boy");
        boy.addComponent<Kestrune_456::Play_Boy>().setEnabled(false);
        zone = &w.createObject("Switch Chatch", &boy.transform()).addComponent<SwitchTrigger>();
        // Differs from the 7 set before entering and the 9 of the zone, so the size read back
        // tells which of the three was applied.
        zone->Default_Zooming_Value = 6.5f;
        runner.runFrame(0.02f);
    }
    // Without a trigger the size argument goes unused, which gives a zone that has the right layer
    // but no size to offer.
    engine::Object& zoomZone(const char* name, int layer, float size, bool withTrigger = true) {
        auto& z = runner.world().createObject(name);
        z.setLayer(layer);
        if (withTrigger) z.addComponent<Kestrune_456::ZoomTrigger>().ZoomFocusSize = size;
        return z;
    }
};

TEST_F(ZoomZones, EnteringAZoomZoneSetsTheCameraTargetAndLeavingRestoresTheLevelDefault) {
    struct Case {
        const char* name;
        int layer;
        bool withTrigger;
        float inside; // the camera's target size while the boy is in the zone
        float after;  // and once he has left it
    };
    const Case cases[] = {
        {"ZoomZone", 18, true, 9.0f, 6.5f},
        {"OtherLayer", 17, true, 7.0f, 7.0f},         // not a zoom zone: untouched
        {"ZoomZoneWithoutSize", 18, false, 7.0f, 6.5f}, // reported; leaving still restores
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Set again for each case, because the first one leaves 6.5 behind and the second expects
        // an untouched 7. The third stays at 7 on entry, having no size to apply, and drops to 6.5
        // on exit.
        camera->CorentZoomerSize = 7.0f;
        engine::Object& z = zoomZone(c.name, c.layer, 9.0f, c.withTrigger);
        zone->ZoneEnter(z);
        EXPECT_EQ(camera->CorentZoomerSize, c.inside);
        // Comparing for equality also demands silence from the other two cases: a zone with its
        // trigger, and an object on another layer.
        EXPECT_EQ(log.contains("has no ZoomTrigger"), c.layer == 18 && !c.withTrigger);
        zone->ZoneExit(z);
        EXPECT_EQ(camera->CorentZoomerSize, c.after);
    }
}

TEST(ZoomZonesWithoutCamera, AZoomZoneWithoutACameraIsIgnored) {
    engine::SceneRunner runner;
    auto& boy = runner.world().createObject("Boy");
    boy.addComponent<Kestrune_456::Play_Boy>().setEnabled(false);
    auto& zone = runner.world().createObject("Switch Chatch", &boy.transform()).addComponent<SwitchTrigger>();
    runner.runFrame(0.02f);
    auto& z = runner.world().createObject("Zoom");
    z.setLayer(18);
    z.addComponent<Kestrune_456::ZoomTrigger>();
    // Layer and trigger are both valid here, so the absent camera is the one thing that can stop
    // the zoom. Both calls have to cope with the null camera_ checked below.
    zone.ZoneEnter(z);
    zone.ZoneExit(z);
    EXPECT_EQ(zone.camera_.get(), nullptr);
}

} // namespace
