/*
 * Gives set-piece mechanisms incomplete or mismatched scenes and checks that the problem is logged
 * once while the frames run on. A row of kBad holds a name, a function that builds the scene and
 * part of the expected message. One parameterized test builds the scene, runs three seconds and
 * counts the message, so a new case needs just a new row. A crash on the missing piece would end
 * the run before the count.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanisms/Gear_And_Switch.h"
#include "frame/DropDust.h"
#include "mechanisms/DistanceLift.h"
#include "mechanisms/DropBoxTriggerDoor.h"
#include "mechanisms/LiftBroken.h"
#include "mechanisms/LightTriggers.h"
#include "mechanisms/MovingClimbBox.h"
#include "mechanisms/PathFounding.h"
#include "mechanisms/RoolerEngin.h"
#include "mechanisms/Tiny_Bugs.h"
#include "mechanisms/TriggerForScriptRun.h"
#include "support/PlatformRig.h"

namespace {

using namespace kestrune;
using test::PlatformRig;

struct BadCase {
    const char* name;
    // Runs inside the test while the log is being captured, not when the table is initialised, so
    // it may already step the mechanism.
    std::function<void(PlatformRig&)> build;
    const char* logged;
};

const std::vector<BadCase> kBad = {
    {"DoorWithOneDust",
     [](PlatformRig& r) {
         auto& d = r.make("Door", 0, 0).addComponent<Kestrune_456::DropBoxTriggerDoor>();
         d.dropDusts = {&r.make("Dust", 0, 0).addComponent<Kestrune_456::DropDust>()};
         d.Firsthit = true;
         // Thirty steps and then a reset go past the missing second dust repeatedly, yet the
         // message may come just once.
         for (int i = 0; i < 30; ++i) d.FixedUpdateMe();
         d.ResetValue(true);
     },
     "dropDusts holds 1 entries, not 2"},
    {"WalkerWithoutPath",
     [](PlatformRig& r) {
         auto& d = r.make("Door", 0, 0).addComponent<Kestrune_456::DropBoxTriggerDoor>();
         // The field is set but its object lacks FollowPaths, so testing the field for null would
         // not be enough.
         d.Scorpion = &r.make("Not A Walker", 0, 0).transform();
         d.Firsthit = true;
         for (int i = 0; i < 30; ++i) d.FixedUpdateMe();
         d.ResetValue(true);
     },
     "the Scorpion object has no FollowPaths"},
    {"ClawWithoutHand",
     [](PlatformRig& r) {
         auto& d = r.make("Door", 0, 0).addComponent<Kestrune_456::DropBoxTriggerDoor>();
         d.ScorpionHand_ = &r.make("Not A Claw", 0, 0).transform();
         // The claw is reached through SecondHit, where the two door cases above use Firsthit.
         d.SecondHit = true;
         for (int i = 0; i < 5; ++i) d.FixedUpdateMe();
         d.ResetValue(false);
     },
     "the ScorpionHand_ object has no ScorpianHand"},
    {"SecondBoxWithoutEdge",
     [](PlatformRig& r) {
         auto& z = r.make("Zone", 0, 0).addComponent<Kestrune_456::TriggerForScriptRun>();
         z.climbBox_2 = &r.make("Box", 0, 0).addComponent<Kestrune_456::MovingClimbBox>();
         z.SetBoxPosition = true;
         z.FixedUpdateMe();
         z.ResetValue();
     },
     "climbBox_2 has no edge collider"},
    {"PushedBoxWithOneWayPoint",
     [](PlatformRig& r) {
         auto& b = r.make("Box", 0, 0).addComponent<Kestrune_456::MovingClimbBox>();
         b.BoxPushValue = &r.make("Shoved", 0, 0).addComponent<engine::Rigidbody2D>();
         b.Joint2D = &r.make("Hook", 0, 1).transform();
         // Travel along a path needs two ends, so a single way point gives the box nowhere to go.
         b.pathFallow = {&r.make("Only Point", 0, 1).transform()};
         b.autoMove = true;
         for (int i = 0; i < 10; ++i) b.ClimbBox(false);
         b.ResetValue();
     },
     "pathFallow holds 1 way points, at least 2 are needed"},
    {"BucketsAndEmittersDiffer",
     [](PlatformRig& r) {
         auto& e = r.make("Drum", 0, 0).addComponent<Kestrune_456::RoolerEngin>();
         e.RolerBucets = {&r.make("Bucket", 0, 0).transform()};
         auto& lever = r.make("Lever", 0, 0).addComponent<Kestrune_456::Gear_And_Switch>();
         lever.Gear_List = Kestrune_456::Gear_And_Switch::Gear_Mathurd::Nothig;
         // The lever is on, so the drum runs during the frames after the build and meets the
         // unequal lists.
         lever.ON_OFF = true;
         e._gear = &lever;
     },
     "1 buckets but 0 emitters in Variants"},
    {"ConveyorWithThreeBuckets",
     [](PlatformRig& r) {
         auto& c = r.make("Conveyor", 0, 0).addComponent<Kestrune_456::PathFounding>();
         // One bucket short of the two pairs that the conveyor recycles.
         for (int i = 0; i < 3; ++i) c.R_Buckets.emplace_back(&r.make("Bucket", 0, 0).transform());
         c.OnEleveator = true;
     },
     "R_Buckets holds 3 buckets, not 4"},
    {"LiftWithoutBlock",
     [](PlatformRig& r) {
         auto& l = r.make("Collapse", 0, 0).addComponent<Kestrune_456::LiftBroken>();
         l.Brig = &r.make("Not A Block", 0, 0).transform();
         // Starts the collapse in the frames after the build. Brig is set here, but its object
         // carries no DistanceLift.
         l.destroy = true;
     },
     "Brig has no DistanceLift"},
    {"PullerWithoutJoint",
     [](PlatformRig& r) {
         auto& l = r.make("Collapse", 0, 0).addComponent<Kestrune_456::LiftBroken>();
         l.BrigPuller = &r.make("Puller", 0, 0).transform();
         l.destroy = true;
     },
     "BrigPuller has no distance joint"},
    {"BridgeWithoutJoint",
     [](PlatformRig& r) {
         auto& l = r.make("Collapse", 0, 0).addComponent<Kestrune_456::LiftBroken>();
         l.Bridg = &r.make("Bridge", 0, 0).transform();
         // As with the puller, the object is there and the joint on it is what is missing.
         l.destroy = true;
     },
     "Bridg has no relative joint"},
    {"PlateWithoutBridge",
     [](PlatformRig& r) {
         // The plate is made without a parent, so it has no grandparent to find a bridge on.
         auto& p = r.make("Plate", 0, 0);
         p.addComponent<engine::SpriteRenderer>();
         auto& plate = p.addComponent<Kestrune_456::LightTriggers>();
         plate.trigger = true;
         plate.Speed = 50;
     },
     "no BridgeDistroyer on the plate's grandparent"},
    {"SwarmEnteredByAnObjectWithoutDriver",
     [](PlatformRig& r) {
         auto& s = r.make("Swarm", 0, 0).addComponent<Kestrune_456::Tiny_Bugs>();
         auto& o = r.make("Stranger", 0, 0);
         o.setTag("TIRGGER OTHER SCRIPT");
         auto& c = o.addComponent<engine::BoxCollider2D>();
         // The swarm gets its first frame before anything enters it.
         r.frames(1);
         s.onTriggerEnter(c);
         // The same stranger enters twice, but a single message is expected, and both the trigger
         // flag and the driver's slot must stay untouched.
         s.onTriggerEnter(c);
         EXPECT_FALSE(s.trigger) << "not registered";
         EXPECT_FALSE(r.driver->SlotFilled(Kestrune_456::Shadow_Material::Slot::Tiny_Bugs));
     },
     "carries no step driver; the swarm is not registered"},
};

class SetPiecesBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(SetPiecesBadInput, IsLoggedOnceAndRunsOnWithoutIt) {
    PlatformRig r;
    engine::LogCapture log;
    GetParam().build(r);
    // Over 192 frames a message repeated on each would count far above 1, and a problem passed
    // over in silence would count 0; both fail.
    r.frames(64 * 3);
    EXPECT_EQ(log.count(GetParam().logged), 1) << GetParam().name;
}

// The row names become test names, so GoogleTest needs them unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(SetPieces, SetPiecesBadInput, ::testing::ValuesIn(kBad),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
