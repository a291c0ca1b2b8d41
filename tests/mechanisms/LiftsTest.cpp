/*
 * Runs lifts and ropes in a small world, one frame at a time, and compares their positions with
 * sums the tests keep themselves. Requests go in as public flags or lever ends, zone calls are
 * made by hand, and the next frame picks them up, so most checks come one frame after the input.
 * Objects whose fields matter at start-up are built inactive and switched on once they are filled.
 * Sounds are read from the rig's record, and resets go through a RefreshScript flag that the
 * moving object clears when it has acted on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/ElevatorDubble.h"
#include "mechanisms/ElevatorFloorAnaliser.h"
#include "mechanisms/Elevetor.h"
#include "mechanisms/FreezLift.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/LineRendarTrigger.h"
#include "mechanisms/LineRenderRope.h"
#include "mechanisms/LineRenderRopeWaves.h"
#include "mechanisms/RotetGearWeels.h"
#include "mechanisms/SlideLift.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/mechanisms/MoverRig.h"
#include "tests/support/PartnerStandIns.h"

namespace {

using namespace kestrune;
using Kestrune_456::ElevatorDubble;
using Kestrune_456::Gear_And_Switch;
using Kind = test::HubRig::Kind;
constexpr float kDt = test::HubRig::kDt;

// Three floors 10 apart, floor 0 on top; the lift starts at the bottom floor (2).
struct ElevatorFixture : ::testing::Test {
    test::MoverRig rig;
    ElevatorDubble* lift = nullptr;
    std::vector<Kestrune_456::ElevatorFloorAnaliser*> floors;
    engine::BoxCollider2D* rest = nullptr;
    engine::BoxCollider2D* moving = nullptr;
    Kestrune_456::RotetGearWeels* wheels = nullptr;
    Kestrune_456::RefreshScript* hub = nullptr;

    void SetUp() override { make(2, 3); }
    // Floors are 10 apart with the highest number lowest: for three floors the heights are 20, 10
    // and 0. Going up therefore lowers floorsNumber.
    void make(int start, int count) {
        for (int i = 0; i < count; ++i)
            floors.push_back(&rig.make("Floor " + std::to_string(i), {4, 20.0f - 10 * i, 0})
                                  .addComponent<Kestrune_456::ElevatorFloorAnaliser>());
        // Placed at -3, which is no floor's height, so a lift found at 0 after the first frame was
        // put there by its own start. It stays inactive until floors, speeds and colliders are
        // set.
        auto& o = rig.make("Lift", {4, -3, 0});
        o.setActive(false);
        rest = &o.addComponent<engine::BoxCollider2D>();
        moving = &o.addComponent<engine::BoxCollider2D>();
        wheels = &o.addComponent<Kestrune_456::RotetGearWeels>();
        hub = &o.addComponent<Kestrune_456::RefreshScript>();
        lift = &o.addComponent<ElevatorDubble>();
        for (auto* f : floors) lift->Floors.emplace_back(f);
        lift->StayElevatorFloor = start;
        lift->MaxSpeed = 5;
        lift->smoothStart = 4;
        lift->edgeCollider = rest;
        lift->EdgeCollider_ = moving;
        o.setActive(true);
        // One frame lets the lift start, and the record is cleared after it so that tests count
        // only what they cause.
        rig.frames(1);
        rig.record->clear();
    }
    float y() const { return lift->transform().position().y; }
    // Frames until the lift stands again (at most 20 s).
    int untilAtRest() {
        // Runs a frame before it looks at flash, because right after a request the flag still says
        // at rest. The limit of 64 * 20 frames ends the wait if the lift never arrives.
        int n = 0;
        do {
            rig.frames(1);
            ++n;
        } while (!lift->flash && n < 64 * 20);
        return n;
    }
};

TEST_F(ElevatorFixture, StartsAtItsFloorAtRestAndGoesOneFloorPerRequest) {
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_TRUE(lift->flash);
    EXPECT_TRUE(rest->enabled());
    EXPECT_FALSE(moving->enabled());
    lift->down = true; // already at the last floor: clamped
    // A request past the last floor is used up without a move: the number stays 2 and the flag is
    // cleared.
    rig.frames(1);
    EXPECT_EQ(lift->floorsNumber, 2);
    EXPECT_FALSE(lift->down);
    lift->Up = true;
    // One frame is enough to accept the request, leave rest and swap the two colliders. The swap
    // is undone on arrival.
    rig.frames(1);
    EXPECT_EQ(lift->floorsNumber, 1);
    EXPECT_FALSE(lift->flash);
    EXPECT_FALSE(rest->enabled());
    EXPECT_TRUE(moving->enabled());
    EXPECT_TRUE(wheels->ForLift);
    untilAtRest();
    EXPECT_FLOAT_EQ(y(), 10.0f);
    EXPECT_TRUE(lift->oparetorEnable);
    EXPECT_TRUE(rest->enabled());
    EXPECT_FALSE(moving->enabled());
    EXPECT_FALSE(wheels->ForLift);
    lift->Up = true;
    untilAtRest();
    EXPECT_FLOAT_EQ(y(), 20.0f);
    lift->Up = true;
    rig.frames(2);
    EXPECT_EQ(lift->floorsNumber, 0) << "clamped at the top";
}

// Asks again in every frame of the ride, to show that requests are thrown away and not kept for
// later, and follows the speed on both sides of the 5 unit mark.
TEST_F(ElevatorFixture, ARequestWhileMovingIsDroppedAndItBrakesToCreepSpeedNearTheFloor) {
    lift->Up = true;
    rig.frames(1);
    float speed = 0;
    bool braked = false;
    while (!lift->flash) {
        // Measured before the frame runs, since the lift chooses its speed from where it stood at
        // the start of the frame.
        const float d = std::fabs(10 - y());
        lift->Up = true; // asked again every frame while it moves
        rig.frames(1);
        ASSERT_FALSE(lift->Up) << "dropped";
        ASSERT_EQ(lift->floorsNumber, 1);
        if (d < 5 && !lift->flash) {
            braked = true;
            // Braking takes off up to 2.5 * kDt per frame, so the speed may dip below 0.3 by one
            // frame's worth.
            ASSERT_GE(lift->speed, 0.3f - 2.5f * kDt);
            // Faster than the frame before is allowed only up to 0.3, which lets it recover from
            // such a dip.
            ASSERT_LE(lift->speed, std::fmax(speed, 0.3f) + 1e-5f) << "no faster inside 5 units";
        } else if (d >= 5) {
            ASSERT_GE(lift->speed, speed) << "it speeds up far from the floor";
        }
        speed = lift->speed;
    }
    EXPECT_TRUE(braked);
    EXPECT_NEAR(speed, 0.3f, 2.5f * kDt);
}

TEST_F(ElevatorFixture, LeversSendItByTheirEndsAndARidingGripIsIgnored) {
    auto& stand = rig.make("Lever");
    auto& lever = stand.addComponent<Gear_And_Switch>();
    // In this mode the lever does not work out its own ends, so the values the test writes to
    // MoveUp and MoveDown stay as they are.
    lever.Gear_List = Gear_And_Switch::Gear_Mathurd::Nothig;
    lever.Elevator = true;
    lever.ElevatorScript = lift;
    auto& grip = rig.world().createObject("Grip", &stand.transform());
    grip.setTag("GEAR");
    rig.driver->SetSlot(Kestrune_456::Shadow_Material::Slot::Gear_And_Switch, &lever);
    rig.frames(1);
    // Without FlipGearing the lever's up end sends the lift down (toward the last floor) and back.
    lever.MoveDown = true;
    // The end is held for a single frame and then taken back. Left on, it would ask again as soon
    // as the lift stood still.
    rig.frames(1);
    lever.MoveDown = false;
    EXPECT_EQ(lift->floorsNumber, 1);
    untilAtRest();
    // With the flag set the ends change roles: MoveUp now takes the lift from floor 1 to floor 0,
    // where MoveDown did the lifting before.
    lift->FlipGearing = true;
    lever.MoveUp = true;
    rig.frames(1);
    lever.MoveUp = false;
    EXPECT_EQ(lift->floorsNumber, 0);
    untilAtRest();
    // The zone is told about the grip, and the lever it hangs under is the one put out of use.
    lift->ZoneEnter(grip);
    EXPECT_TRUE(lever.NunOparetorElevator);
    lever.MoveDown = true;
    rig.frames(3);
    EXPECT_EQ(lift->floorsNumber, 0) << "a lever whose grip rides past is out of use";
    lift->ZoneExit(grip);
    EXPECT_FALSE(lever.NunOparetorElevator);
    // MoveDown was left on while the lever was ignored, so it is obeyed in the first frame after
    // the grip has left.
    rig.frames(1);
    EXPECT_EQ(lift->floorsNumber, 1);
}

TEST_F(ElevatorFixture, ARopeEdgeInItsStopZoneHoldsItAndItsWoodSoundsWhileItMoves) {
    auto& stop = rig.make("Stop").addComponent<Kestrune_456::FreezLift>();
    stop.elevatorDubble_ = lift;
    auto& edge = rig.make("Edge");
    edge.setTag("Rope Edge");
    lift->Up = true;
    rig.frames(20);
    EXPECT_TRUE(rig.hub->SmollWoodLiftVolumeBool);
    const float at = y();
    stop.ZoneEnter(edge);
    // Two frames let the stop take hold before the height to compare is read.
    rig.frames(2);
    const float held = y();
    rig.frames(10);
    EXPECT_FLOAT_EQ(y(), held);
    EXPECT_GE(held, at);
    EXPECT_FALSE(rig.hub->SmollWoodLiftVolumeBool) << "the wood is silent while it stands";
    stop.ZoneExit(edge);
    // No new request is made: the stop only pauses the ride, and the lift goes on to floor 1 by
    // itself.
    untilAtRest();
    EXPECT_FLOAT_EQ(y(), 10.0f);
}

TEST_F(ElevatorFixture, ItsResetTakesItToTheFloorTheBoyStandsOn) {
    auto& boy = rig.make("Boy");
    boy.setTag("Player");
    lift->Up = true;
    // Resets in the middle of a ride, so the lift has to give up its target and its speed as well
    // as its place.
    rig.frames(30);
    floors[1]->ZoneEnter(boy);
    EXPECT_EQ(floors[1]->PlayerInFloor, 1);
    hub->ResetGetValue();
    rig.frames(1);
    EXPECT_FALSE(hub->ResetScript);
    // Floor 1 is at 10, and the lift is there after one frame with speed 0: it is placed, not
    // driven.
    EXPECT_FLOAT_EQ(y(), 10.0f);
    EXPECT_TRUE(lift->flash);
    EXPECT_FLOAT_EQ(lift->speed, 0.0f);
    floors[1]->ZoneExit(boy);
    hub->ResetGetValue();
    rig.frames(1);
    EXPECT_FLOAT_EQ(y(), 20.0f) << "floor 0 when the boy is on none";
}

struct TwoPointFixture : ::testing::Test {
    test::MoverRig rig;
    Gear_And_Switch* lever = nullptr;
    Kestrune_456::Elevetor* lift = nullptr;
    void SetUp() override {
        lever = &rig.make("Lever").addComponent<Gear_And_Switch>();
        lever->Gear_List = Gear_And_Switch::Gear_Mathurd::Nothig;
        auto& o = rig.make("Lift", {0, 2, 0});
        o.setActive(false);
        lift = &o.addComponent<Kestrune_456::Elevetor>();
        // Relative to the start: 2 + 3 = 5 is the upper point, and 2 is the lower one.
        lift->setPosition = {0, 3};
        lift->Switches = {engine::Ref<Gear_And_Switch>(lever)};
        lift->SmoothSatrt = 0.2f;
        o.setActive(true);
        rig.frames(1);
    }
    float y() const { return lift->transform().position().y; }
};

TEST_F(TwoPointFixture, SpeedsUpEachTripAndHearsNoLeverUntilItHasArrived) {
    lever->MoveUp = true;
    rig.frames(1);
    EXPECT_TRUE(lift->moveUp);
    lever->MoveUp = false;
    float expected = 2, step = 0;
    for (int i = 0; i < 5; ++i) {
        rig.frames(1);
        // The step grows by 0.01 per frame until it reaches 0.05, so the five frames end at 2.01,
        // 2.03, 2.06, 2.10 and 2.15.
        if (step < 0.25f * 0.2f) step += 0.2f * 0.05f;
        expected += step;
        EXPECT_NEAR(y(), expected, 1e-5f) << i;
    }
    lever->MoveDown = true;
    rig.frames(10);
    EXPECT_FALSE(lift->moveDown) << "deaf until arrived";
    // At 0.05 per frame the rest of the way takes about 47 frames; 200 only keeps a stuck lift
    // from looping forever.
    for (int i = 0; i < 200 && lift->moveUp; ++i) rig.frames(1);
    EXPECT_FLOAT_EQ(y(), 5.0f);
    EXPECT_TRUE(lift->controleFreez);
    rig.frames(1);
    // The lever has been down since the middle of the trip. It is heard now only because it is
    // still down, not because the earlier call was kept.
    EXPECT_TRUE(lift->moveDown) << "arrived: it hears the lever again";
    for (int i = 0; i < 200 && lift->moveDown; ++i) rig.frames(1);
    EXPECT_FLOAT_EQ(y(), 2.0f);
    // Released first, so the lever cannot start a new trip after the reset.
    lever->MoveDown = false;
    lift->transform().setPosition({0, 4, 0});
    lift->reset = true;
    rig.frames(1);
    EXPECT_FLOAT_EQ(y(), 2.0f);
}

// Keeps its own force and move beside the brick's and adds them up with the same formulas, so a
// wrong rate shows in the frame where it first matters.
TEST(SlideLift, TheBrickSlidesWhilePushedAndTheLiftHangsAsFarBelowItsStart) {
    test::MoverRig rig;
    auto& boy = rig.make("Boy");
    boy.setTag("Player");
    auto& push = boy.addComponent<test::ObjectController>();
    rig.hub->follower = &boy.transform();
    auto& end = rig.make("Track End", {20, 0, 0});
    auto& liftObj = rig.make("Lift");
    auto& floor = liftObj.addComponent<engine::BoxCollider2D>();
    auto& b = rig.make("Brick");
    b.setActive(false);
    auto& refresh = b.addComponent<Kestrune_456::RefreshScript>();
    auto& brick = b.addComponent<Kestrune_456::SlideLift>();
    brick.Lift = &liftObj.transform();
    brick.DistancePoint = &end.transform();
    brick.LiftStart = {5, 3};
    b.setActive(true);
    rig.frames(1);
    EXPECT_FLOAT_EQ(liftObj.transform().position().y, 3.0f);
    push.BoxMoveValue = 1;
    rig.frames(5);
    // The boy already pushes here, but a push counts only after the zone has reported him.
    EXPECT_FLOAT_EQ(brick.move, 0.0f) << "nothing until the boy has come to the brick";
    brick.ZoneEnter(boy);
    rig.record->clear();
    float force = 0, move = 0;
    for (int i = 0; i < 600; ++i) {
        rig.frames(1);
        // The force closes a fixed share of its gap to 0.6 each frame, so it rises quickly at
        // first and then ever more slowly. The cap of 1 would keep a very long frame from
        // overshooting.
        force += std::fmin(1.0f, 0.5f * kDt) * (0.6f - force);
        move += kDt * force;
        ASSERT_NEAR(brick.move, move, 1e-3f) << i;
    }
    EXPECT_NEAR(b.transform().position().x, brick.move, 1e-4f);
    EXPECT_NEAR(liftObj.transform().position().y, 3 - brick.move, 1e-4f);
    EXPECT_EQ(rig.plays(239), 1) << "the wood's opening clip";
    // 600 frames at 64 per second are about 9.4 s. The pair sounds at 0, 3.6 and 7.2 s, giving
    // 236, 237, 236, and the next turn would come at 10.8 s.
    EXPECT_EQ(rig.plays(237), 1) << "the stone's pair takes turns every 3.6 s after its opening 236";
    EXPECT_EQ(rig.plays(236), 2);
    EXPECT_FALSE(floor.enabled()) << "the lift's floor is off while it moves";
    EXPECT_TRUE(brick.maxDis);
    // Let go: it is pulled back, faster and faster, to its start.
    push.BoxMoveValue = 0;
    force = brick.force;
    move = brick.move;
    rig.frames(1);
    // Now the goal is -3 at a rate of 2 per second. The force is still positive, so the brick
    // slides on a little before it turns back.
    force += std::fmin(1.0f, kDt * 2.0f) * (-3.0f - force);
    EXPECT_NEAR(brick.force, force, 1e-5f);
    // Uses the force already updated in this frame; with the old force the sum would be off.
    EXPECT_NEAR(brick.move, move + kDt * force, 1e-5f);
    while (brick.force > 0) rig.frames(1);
    force = brick.force;
    rig.frames(1);
    // Once the force is no longer positive, a second pair of numbers applies: goal -4, rate 0.2.
    force += std::fmin(1.0f, kDt * 0.2f) * (-4.0f - force);
    EXPECT_NEAR(brick.force, force, 1e-5f) << "once it runs back, it heads for -4 at 0.2 per second";
    EXPECT_TRUE(brick.shake);
    for (int i = 0; i < 64 * 10 && brick.move > 0; ++i) rig.frames(1);
    EXPECT_FLOAT_EQ(brick.move, 0.0f);
    // A few more frames let the end clips play and the floor come back on after the brick has
    // reached 0.
    rig.frames(3);
    EXPECT_EQ(rig.plays(241), 1) << "the end clips near the boy";
    EXPECT_EQ(rig.plays(240), 1);
    EXPECT_TRUE(floor.enabled());
    EXPECT_FALSE(brick.soundStartFrame);
    EXPECT_FLOAT_EQ(liftObj.transform().position().y, 3.0f);
    // Its reset hub's flag puts it back mid-push.
    push.BoxMoveValue = 1;
    rig.frames(100);
    refresh.ResetGetValue();
    rig.frames(1);
    EXPECT_FALSE(refresh.ResetScript);
    // Not exactly 0, because the push is still held and may move the brick again in the same
    // frame. From rest, 100 frames of pushing would bring it to about 0.29.
    EXPECT_LT(brick.move, 0.02f);
}

// The line follows its points each frame, except for a cut one, which is drawn at the cut position
// whatever its own object does.
TEST(Ropes, ACutPointStaysAtTheCutPositionUntilTheRopeIsMended) {
    test::MoverRig rig;
    auto& cutAt = rig.make("Cut", {0, -9, 0});
    std::vector<engine::Object*> points;
    for (int i = 0; i < 3; ++i) points.push_back(&rig.make("Point " + std::to_string(i), {0, -1.0f * i, 0}));
    auto& cut = points[1]->addComponent<Kestrune_456::LineRendarTrigger>();
    cut.TagName = "Knife";
    auto& r = rig.make("Rope");
    r.setActive(false);
    auto& line = r.addComponent<engine::LineRenderer>();
    auto& rope = r.addComponent<Kestrune_456::LineRenderRope>();
    for (auto* p : points) rope.LineRope.emplace_back(&p->transform());
    rope.CutRopeEnable = true;
    rope.CutRopeMainPosition = &cutAt.transform();
    r.setActive(true);
    rig.driver->SetSlot(Kestrune_456::Shadow_Material::Slot::LineRenderRope, &rope);
    rig.frames(1);
    ASSERT_EQ(line.positionCount(), 3);
    EXPECT_FLOAT_EQ(line.getPosition(1).y, -1.0f);
    auto& knife = rig.make("Knife");
    auto& leaf = rig.make("Leaf");
    // The leaf carries no tag, so it does not match TagName and the point stays whole.
    cut.ZoneEnter(leaf);
    EXPECT_FALSE(cut.BrockTheline);
    knife.setTag("Knife");
    cut.ZoneEnter(knife);
    rig.frames(1);
    // Only the middle point jumps to -9; the one after it stays at -2, so a cut does not drag the
    // rest of the line along.
    EXPECT_FLOAT_EQ(line.getPosition(1).y, -9.0f);
    EXPECT_FLOAT_EQ(line.getPosition(2).y, -2.0f);
    points[1]->transform().setPosition({0, -1.5f, 0});
    rig.frames(5);
    EXPECT_FLOAT_EQ(line.getPosition(1).y, -9.0f) << "held at the cut";
    rope.ResetRope();
    EXPECT_FALSE(cut.BrockTheline);
    // After mending, the line shows where the point is now, -1.5, and not the -1 it had before the
    // cut.
    rig.frames(1);
    EXPECT_FLOAT_EQ(line.getPosition(1).y, -1.5f);
}

// A press restarts the progress, which runs at animSpeed per second up to 1, and at 1 the wave is
// flat.
TEST(Ropes, AWaveLineIsThrownAtEachPressAndSettlesStraight) {
    test::MoverRig rig;
    test::PointerFeed feed;
    rig.world().setInputSource(&feed);
    auto& target = rig.make("Target", {10, 0, 0});
    auto& o = rig.make("Waves");
    auto& line = o.addComponent<engine::LineRenderer>();
    auto& waves = o.addComponent<Kestrune_456::LineRenderRopeWaves>();
    waves.target = &target.transform();
    waves.resolution = 10;
    waves.animSpeed = 2;
    waves.wavwSize = 1;
    rig.frames(1);
    ASSERT_EQ(line.positionCount(), 10);
    feed.add(0, 5, 5, engine::PointerPhase::Down);
    rig.frames(8);
    // Eight frames at speed 2 give 16 * kDt, so the frame that sees the press already counts as
    // the first.
    EXPECT_NEAR(waves.progress, 8 * 2 * kDt, 1e-5f);
    bool bent = false;
    for (int i = 1; i < 10; ++i) bent = bent || std::fabs(line.getPosition(i).y) > 1e-3f;
    EXPECT_TRUE(bent);
    rig.frames(40);
    EXPECT_FLOAT_EQ(waves.progress, 1.0f);
    for (int i = 0; i < 10; ++i) {
        // Ten points share a distance of 10 in steps of one tenth, so point i stands at x = i and
        // the last one at 9, one step short of the target.
        EXPECT_NEAR(line.getPosition(i).x, i, 1e-4f);
        EXPECT_NEAR(line.getPosition(i).y, 0, 1e-4f);
    }
    // The feed is declared after the rig and so is destroyed before it. Detaching it keeps the
    // world from holding a pointer to a dead object.
    rig.world().setInputSource(nullptr);
}

} // namespace
