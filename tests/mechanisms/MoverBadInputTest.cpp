/*
 * Runs mechanisms whose setup lacks a piece or holds a bad value, and checks that each one logs
 * its warning once and keeps running. The first test walks a table: every row builds its scene in
 * a new MoverRig, which runs for 120 frames while the log is captured. The second test steps a
 * looping rope chain by hand and checks that every rope in it is still drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "mechanisms/DropDoor.h"
#include "mechanisms/ElevatorDubble.h"
#include "mechanisms/ElevatorFloorAnaliser.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/LineRenderRope.h"
#include "mechanisms/LineRenderRopeWaves.h"
#include "mechanisms/SingleMove.h"
#include "mechanisms/SingleMoveChild.h"
#include "mechanisms/TriggerForLordDoor.h"
#include "mechanisms/WightDoor.h"
#include "tests/mechanisms/MoverRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::Shadow_Material;

// One row of the table. The name labels failures, and build sets up the scene in the rig it is
// given, before any frame has run.
struct BadCase {
    const char* name;
    std::function<void(test::MoverRig&)> build;
    const char* logged; // a part of the one warning
};

// The line renderer is added before the rope that draws with it. Passing active as false lets a
// test link ropes and give them points before they come alive.
Kestrune_456::LineRenderRope& rope(test::MoverRig& rig, const std::string& name, bool active = true) {
    auto& o = rig.make(name);
    o.setActive(active);
    o.addComponent<engine::LineRenderer>();
    return o.addComponent<Kestrune_456::LineRenderRope>();
}

// To add a row, choose a text that matches a single log entry over the whole run, because two
// matches fail just as none does.
const std::vector<BadCase> kBad = {
    {"DropDoorWithoutLever",
     [](test::MoverRig& rig) {
         auto& d = rig.make("Door").addComponent<Kestrune_456::DropDoor>();
         rig.driver->SetSlot(Shadow_Material::Slot::DropDoor, &d);
     },
     "DropDoor on 'Door': no lever in gear_; please add one"},
    {"WightDoorWithoutWalker",
     [](test::MoverRig& rig) {
         // The door gets a lever that is already on, so the walker is the one piece left out. The
         // object given in its place exists but carries no FollowPaths.
         auto& l = rig.make("Lever").addComponent<Kestrune_456::Gear_And_Switch>();
         l.Gear_List = Kestrune_456::Gear_And_Switch::Gear_Mathurd::Nothig;
         l.ON_OFF = true;
         auto& d = rig.make("Door").addComponent<Kestrune_456::WightDoor>();
         d.gear_ = &l;
         d.TargetPosition = {0, 1};
         d._followPaths = &rig.make("Not A Walker");
         rig.driver->SetSlot(Shadow_Material::Slot::WightDoor, &d);
     },
     "_followPaths holds no FollowPaths; please add the walker"},
    {"ChildWithoutItsWall",
     [](test::MoverRig& rig) { rig.make("Child").addComponent<Kestrune_456::SingleMoveChild>(); },
     "SwiftPlatform holds no SlidePlatform; please add the sliding wall"},
    {"MoverWithoutClimber",
     [](test::MoverRig& rig) {
         auto& m = rig.make("Wall").addComponent<Kestrune_456::SingleMove>();
         m.BoyAnimation = m.ShakeAndDust = m.Move = true;
         m.setPosition = {0, 0.1f};
         m.Speed = 10;
     },
     "BoyAnimation is set but Climb holds no RayCastsClimb; please add"},
    {"ElevatorWithoutFloors",
     [](test::MoverRig& rig) {
         auto& e = rig.make("Lift");
         // The lift is switched off while its fields are filled in, so it first becomes active
         // with Up already set.
         e.setActive(false);
         e.addComponent<Kestrune_456::ElevatorDubble>().Up = true;
         e.setActive(true);
     },
     "ElevatorDubble on 'Lift': no floors; please add its floor zones"},
    {"ElevatorStartFloorOutside",
     [](test::MoverRig& rig) {
         auto& f = rig.make("Floor", {0, 5, 0}).addComponent<Kestrune_456::ElevatorFloorAnaliser>();
         auto& e = rig.make("Lift");
         e.setActive(false);
         auto& lift = e.addComponent<Kestrune_456::ElevatorDubble>();
         // With one floor, 0 is the sole valid index, so 4 lies outside the list and the lift has
         // to fall back to floor 0.
         lift.Floors = {engine::Ref<Kestrune_456::ElevatorFloorAnaliser>(&f)};
         lift.StayElevatorFloor = 4;
         e.setActive(true);
     },
     "StayElevatorFloor 4 is not one of its 1 floors; it starts at floor 0"},
    {"LeverForAMissingElevator",
     [](test::MoverRig& rig) {
         auto& l = rig.make("Lever").addComponent<Kestrune_456::Gear_And_Switch>();
         l.Elevator = true;
         l.MoveUp = true;
         rig.driver->SetSlot(Shadow_Material::Slot::Gear_And_Switch, &l);
     },
     "Elevator is set but ElevatorScript is empty; please add the elevator"},
    {"RopeChainLoop",
     [](test::MoverRig& rig) {
         // The chain runs A, B, C and back to B, so the loop does not pass through its head. The
         // warning names A as the head and B as the first rope met twice.
         auto& a = rope(rig, "A");
         auto& b = rope(rig, "B");
         auto& c = rope(rig, "C");
         a.nextLineRenderRope = &b;
         b.nextLineRenderRope = &c;
         c.nextLineRenderRope = &b;
         a.nextLineRenderRope_Bool = b.nextLineRenderRope_Bool = c.nextLineRenderRope_Bool = true;
         rig.driver->SetSlot(Shadow_Material::Slot::LineRenderRope, &a);
     },
     "LineRenderRope on 'A': its chain of ropes comes back to 'B'"},
    {"WaveLineWithoutResolution",
     [](test::MoverRig& rig) {
         auto& o = rig.make("Waves");
         o.addComponent<engine::LineRenderer>();
         auto& w = o.addComponent<Kestrune_456::LineRenderRopeWaves>();
         w.resolution = 0;
         w.target = &rig.make("Target", {3, 0, 0}).transform();
         w.progress = 0;
     },
     "resolution 0 is below 1; nothing is drawn"},
    {"SandCounterWithoutBody",
     [](test::MoverRig& rig) {
         // The rig's make puts the counter under the level object, which has no Rigidbody2D.
         auto& c = rig.make("Counter").addComponent<Kestrune_456::TriggerForLordDoor>();
         auto& sand = rig.make("Sand");
         sand.setTag("Send");
         c.ZoneEnter(sand);
         // A second entry and then a reset go through the same missing body, and the warning must
         // still appear once.
         c.ZoneEnter(sand);
         c.ResetValue();
     },
     "its parent has no Rigidbody2D; please add one"},
};

TEST(MoverBadInput, EachMissingPieceIsLoggedOnceAndNothingBreaks) {
    for (const BadCase& c : kBad) {
        SCOPED_TRACE(c.name);
        // Each row starts with a clean record of once-only messages, so a warning from an earlier
        // row cannot keep this one from being logged.
        engine::Log::resetOnce();
        // The capture is declared outside the inner block and so outlives the rig, which means
        // messages logged while the scene is torn down are counted too.
        engine::LogCapture log;
        {
            test::MoverRig rig;
            c.build(rig);
            rig.frames(120);
        }
        int hits = 0;
        for (const auto& e : log.entries())
            if (e.text.find(c.logged) != std::string::npos) ++hits;
        EXPECT_EQ(hits, 1);
        // On a wrong count every captured message is added to the failure, which shows whether the
        // text changed or the warning never came.
        if (hits != 1)
            for (const auto& e : log.entries()) ADD_FAILURE() << e.text;
    }
}

TEST(MoverBadInput, AChainThatComesBackIsSteppedOnceThroughEachStep) {
    engine::LogCapture log;
    test::MoverRig rig;
    auto& a = rope(rig, "A", false);
    auto& b = rope(rig, "B", false);
    auto& c = rope(rig, "C", false);
    std::vector<engine::Object*> points;
    for (auto* r : {&a, &b, &c}) {
        auto& p = rig.make("P", {1, 2, 0});
        r->LineRope.emplace_back(&p.transform());
        points.push_back(&p);
    }
    a.nextLineRenderRope = &b;
    b.nextLineRenderRope = &c;
    c.nextLineRenderRope = &b;
    a.nextLineRenderRope_Bool = b.nextLineRenderRope_Bool = c.nextLineRenderRope_Bool = true;
    // The ropes are switched on after all links and points are in place, so none of them starts
    // with half a chain.
    for (auto* r : {&a, &b, &c}) r->gameObject().setActive(true);
    rig.frames(1);
    // Two steps from the head, with no driver slot: the second must neither repeat the warning nor
    // get stuck in the loop.
    a.FixedUpdateMe();
    a.FixedUpdateMe();
    EXPECT_EQ(log.count("LineRenderRope on 'A': its chain of ropes comes back to 'B'; it is stepped only up to there"), 1);
    for (auto* r : {&a, &b, &c}) {
        auto* line = r->gameObject().getComponent<engine::LineRenderer>();
        // An assert, because reading position 0 below makes sense only if the line has a point.
        // The expected height of 2 is that of the single point each rope was given.
        ASSERT_EQ(line->positionCount(), 1);
        EXPECT_FLOAT_EQ(line->getPosition(0).y, 2.0f) << r->gameObject().name() << " is drawn";
    }
}

} // namespace
