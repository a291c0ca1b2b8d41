// Switches, stones and arrow rows with a piece of their chain missing: each gap is logged once, the part it
// feeds is skipped, and nothing else breaks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "hazards/RIP.h"
#include "mechanisms/AcssesOtherScript.h"
#include "mechanisms/ArrowsContoler.h"
#include "mechanisms/HitDo.h"
#include "mechanisms/JustForLevel12.h"
#include "mechanisms/JustSwitch.h"
#include "mechanisms/LightTrigger.h"
#include "mechanisms/RotatByTrigger.h"
#include "mechanisms/TriggerForArrows.h"
#include "mechanisms/TriggerForDorpPlatform.h"
#include "mechanisms/TriggerForName.h"
#include "mechanisms/TriggerForSwitch.h"
#include "tests/mechanisms/MoverRig.h"
#include "tests/support/SceneBuilder.h"

namespace {

using namespace kestrune;
using Kestrune_456::TriggerForSwitch;

// Makes an object with a tag and a collider, and returns the collider because that is what the
// handlers take. Without a parent it stands at (50, 50), away from the parts under test, so
// contact comes from the handler calls in the cases and not from the physics step.
engine::BoxCollider2D& tagged(test::MoverRig& r, const char* name, const char* tag, engine::Object* parent = nullptr) {
    auto& o = parent ? r.world().createObject(name, &parent->transform()) : r.make(name, {50, 50, 0});
    o.setTag(tag);
    return o.addComponent<engine::BoxCollider2D>();
}

// With relay false the plate lacks its AcssesOtherScript, which is one of the gaps tested.
// triggeringName matches the tag given to the sensors, so that their touch counts as a press.
TriggerForSwitch& plate(test::MoverRig& r, TriggerForSwitch::forScript action, bool relay) {
    auto& o = r.make("Plate");
    o.addComponent<engine::BoxCollider2D>();
    if (relay) o.addComponent<Kestrune_456::AcssesOtherScript>();
    auto& sw = o.addComponent<TriggerForSwitch>();
    sw.CreateObject.name = "switch-plate";
    sw.thisIsFor = action;
    sw.triggeringName = "PalyerTrigger";
    return sw;
}

// Presses a plate twice, with a step after each press.
void pressTwice(test::MoverRig& r, TriggerForSwitch& sw) {
    auto& boy = tagged(r, "Sensor", "PalyerTrigger");
    // Two presses, because a warning given on each press instead of once would then be found
    // twice.
    for (int i = 0; i < 2; ++i) {
        r.frames(1);
        sw.onTriggerEnter(boy);
        r.frames(2);
        sw.onTriggerExit(boy);
    }
}

// build makes the scene and may already drive it; the test runs more frames afterwards. logged is
// matched as a part of the text, so it has to be distinct enough to tell this warning from others
// in the same scene.
struct BadCase {
    const char* name;
    std::function<void(test::MoverRig&)> build;
    const char* logged; // a part of the one warning
};

const std::vector<BadCase> kBad = {
    {"SwitchWithoutRelay",
     [](test::MoverRig& r) { pressTwice(r, plate(r, TriggerForSwitch::forScript::moveAndRopeCut, false)); },
     "TriggerForSwitch on 'Plate': no AcssesOtherScript on its object"},
    {"CrankSwitchWithoutCrank",
     [](test::MoverRig& r) {
         auto& sw = plate(r, TriggerForSwitch::forScript::operatingGearDoor, true);
         auto& boy = tagged(r, "Sensor", "PalyerTrigger");
         for (int i = 0; i < 2; ++i) {
             r.frames(1);
             sw.onTriggerEnter(boy);
             r.frames(2);
             sw.gearFrame = false; // as after a reset: the crank is asked for again
         }
     },
     "AcssesOtherScript on 'Plate': no crank in _gearRotat"},
    {"DropStoneWithoutTriggers",
     [](test::MoverRig& r) {
         auto& stone = r.make("Stone").addComponent<Kestrune_456::RotatByTrigger>();
         // These flags put the stone in drop mode and set it going. The frames run by the test
         // then bring out the missing piece.
         stone.DropDoor = true;
         stone.run = true;
     },
     "RotatByTrigger on 'Stone': drop mode without a TriggerForName"},
    {"StoneSwitchWithoutItsZone",
     [](test::MoverRig& r) {
         auto& relay = r.make("Relay").addComponent<Kestrune_456::LightTrigger>();
         relay._justSwitch = &r.make("Switch").addComponent<Kestrune_456::JustSwitch>();
         // The relay is put in the driver's slot, and the switch is reached through the relay's
         // _justSwitch. The relay may also report its own missing RIP_, but that text differs and
         // is not counted here.
         r.driver->SetSlot(Kestrune_456::Shadow_Material::Slot::LightTrigger, &relay);
     },
     "JustSwitch on 'Switch': no TriggerForName on its object"},
    {"SlabWithoutShakeCamera",
     [](test::MoverRig& r) {
         auto& d = r.make("Slab Switch").addComponent<Kestrune_456::TriggerForDorpPlatform>();
         d.rotatPlatform = &r.make("Slab").transform();
         d.Drop = true;
     },
     "TriggerForDorpPlatform on 'Slab Switch': no object tagged \"Shake Camera\""},
    {"SlabWhoseShakeCameraHasNoHub",
     [](test::MoverRig& r) {
         // The camera can now be found by its tag, so the search gets one step further than in the
         // case before and ends at the missing Camera_Zoom.
         r.make("Camera").setTag("Shake Camera");
         auto& d = r.make("Slab Switch").addComponent<Kestrune_456::TriggerForDorpPlatform>();
         d.rotatPlatform = &r.make("Slab").transform();
         d.Drop = true;
     },
     "('Camera') has no Camera_Zoom"},
    {"RowSensorWithoutRipAbove",
     [](test::MoverRig& r) {
         auto& row = r.make("Row").addComponent<Kestrune_456::ArrowsContoler>();
         // The sensor is made without a parent, so no RIP stands above it. Three stays must still
         // give one warning, and the row has to set Glidge all the same.
         auto& sensor = tagged(r, "Loose Sensor", "PalyerTrigger");
         for (int i = 0; i < 3; ++i) {
             row.onTriggerStay(sensor);
             r.frames(1);
             row.FixedUpdateMe();
         }
         EXPECT_TRUE(row.Glidge) << "the row still shoots";
     },
     "ArrowsContoler on 'Row': the grandparent of 'Loose Sensor' has no RIP"},
    {"RelayWithoutDeathController",
     [](test::MoverRig& r) { r.make("Relay").addComponent<Kestrune_456::LightTrigger>(); },
     "LightTrigger on 'Relay': the level root gives no RIP_"},
    {"RelayWithoutChildSwitch",
     [](test::MoverRig& r) {
         // A RIP is supplied here so that this case gets past the gap of the one before it and
         // reaches the check point.
         r.access->RIP_ = &r.make("Boy").addComponent<Kestrune_456::RIP>();
         auto& relay = r.make("Relay").addComponent<Kestrune_456::LightTrigger>();
         relay.LevelTrigger = true;
         auto& point = tagged(r, "Check Point", "CHAKING Points Trigger");
         r.frames(1);
         // Entered twice: the check point stays enabled and so can be met again, but the warning
         // must still be given once.
         relay.onTriggerEnter(point);
         relay.onTriggerEnter(point);
         EXPECT_TRUE(point.enabled()) << "a check point with nowhere to go is not taken";
     },
     "LightTrigger on 'Relay': the check point 'Check Point' is not held back"},
    {"ArrowRoomPlateWithoutMover",
     [](test::MoverRig& r) {
         auto& plate = r.make("Room Plate").addComponent<Kestrune_456::TriggerForArrows>();
         auto& boy = tagged(r, "Sensor", "PalyerTrigger");
         r.frames(1);
         // One press and three direct updates run against the empty moveTarget_, and together they
         // may log it just once.
         plate.onTriggerEnter(boy);
         for (int i = 0; i < 3; ++i) plate.FixedUpdateMe();
     },
     "TriggerForArrows on 'Room Plate': no mover in moveTarget_"},
    {"WobbleWithoutJoint",
     [](test::MoverRig& r) {
         auto& hit = r.make("Platform").addComponent<Kestrune_456::HitDo>();
         auto& boy = tagged(r, "Boy", "Player");
         r.frames(1);
         // The hit and the reset both concern the joint, so the one warning has to cover the two
         // calls together.
         hit.onTriggerEnter(boy);
         hit.Resetpsoition();
     },
     "HitDo on 'Platform': no FixedJoint2D on its object"},
};

TEST(SwitchesBadInput, EachMissingPieceIsLoggedOnceAndNothingBreaks) {
    for (const BadCase& c : kBad) {
        SCOPED_TRACE(c.name);
        // Messages meant to appear once are remembered beyond a single scene, so that memory is
        // emptied for each case. Otherwise a text already given would stay silent.
        engine::Log::resetOnce();
        engine::LogCapture log;
        {
            // The inner block destroys the rig before the entries are counted, while the capture
            // lives on, so anything logged during teardown is included.
            test::MoverRig rig;
            c.build(rig);
            // 60 more frames would turn a warning repeated on each frame into dozens of hits.
            rig.frames(60);
        }
        int hits = 0;
        for (const auto& e : log.entries())
            if (e.text.find(c.logged) != std::string::npos) ++hits;
        EXPECT_EQ(hits, 1);
        // On a wrong count the whole log is printed, since the number alone does not tell what was
        // logged instead.
        if (hits != 1)
            for (const auto& e : log.entries()) ADD_FAILURE() << e.text;
    }
}

TEST(SwitchesBadInput, AFloorStripWithoutAPositiveProbeKeepsItsColliderAndSaysSoOnce) {
    // NaN fails every ordering comparison, so a check for xRay <= 0 alone would let it through.
    // Infinity is above 0 and still has to be refused.
    for (float xRay : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(xRay);
        engine::Log::resetOnce();
        engine::LogCapture log;
        test::MoverRig r;
        auto& floor = r.make("Floor", {0.5f, -1, 0});
        floor.setLayer(23);
        floor.addComponent<engine::BoxCollider2D>().setSize({4, 0.2f});
        auto& o = r.make("Strip");
        auto& box = o.addComponent<engine::BoxCollider2D>();
        box.setSize({0.5f, 0.5f});
        auto& strip = o.addComponent<Kestrune_456::JustForLevel12>();
        // The mask picks the floor's layer, 23, so there is a floor that a probe could find. The
        // unchanged size and offset then come from the refused xRay and not from an empty scene.
        strip.mask = 1 << 23;
        strip.xRay = xRay;
        // 30 frames, so that a message repeated per frame would break the count of 1 below.
        r.frames(30);
        EXPECT_FLOAT_EQ(box.size().x, 0.5f);
        EXPECT_FLOAT_EQ(box.size().y, 0.5f);
        EXPECT_FLOAT_EQ(box.offset().x, 0.0f);
        EXPECT_EQ(log.count("JustForLevel12 on 'Strip': xRay must be above 0"), 1);
    }
}

TEST(SwitchesBadInput, AnUnknownActionInSceneDataIsALoadErrorNamingTheField) {
    test::SceneBuilder s;
    // 7 matches none of the known actions. The load has to fail instead of falling back to some
    // action, and the error must lead to the spot by naming the file, the object and the field.
    s.object(1, "Plate").component("TriggerForSwitch", {{"thisIsFor", 7}});
    engine::SceneRunner runner;
    std::string error;
    EXPECT_FALSE(runner.loadSceneText(s.text(), "plates.json", error));
    EXPECT_NE(error.find("plates.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Plate"), std::string::npos) << error;
    EXPECT_NE(error.find("thisIsFor"), std::string::npos) << error;
}

} // namespace
