/*
 * Puts a stone door, its scorpion and claw, two hanging climb boxes, a swinging last door and a
 * box-placing zone through their stages and resets, and checks the flags, positions and sounds
 * that result. DoorRig builds the shared scene, wires the parts together and runs one frame before
 * a test touches it. The tests then set stage flags or call the collision, trigger and step
 * methods by hand, and let frames pass where time matters. Both climb boxes point at the same
 * door, so resetting either box also moves the door, though to different stages. Durations are
 * counted in frames, 64 to the second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "hazards/ScorpianHand.h"
#include "mechanisms/DropBoxTriggerDoor.h"
#include "mechanisms/FollowPaths.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/HitRotation.h"
#include "mechanisms/MovingClimbBox.h"
#include "mechanisms/PositionChoiser.h"
#include "mechanisms/TriggerForScriptRun.h"
#include "support/PlatformRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::DropBoxTriggerDoor;
using Kestrune_456::MovingClimbBox;
using test::PlatformRig;

// Folds an angle above 180 into the negative range, so a door tilted to 358 degrees reads as -2
// and can be compared directly with the tilt a test expects. Exactly 180 stays 180.
float signedZ(const engine::Transform& t) {
    float z = t.localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// The stone door set piece: a pushed box on a two-point way, a lever box, the door, its scorpion and claw.
struct DoorRig : PlatformRig {
    DropBoxTriggerDoor* door = nullptr;
    engine::Object* scorpion = nullptr;
    engine::Object* claw = nullptr;
    engine::Object* blood = nullptr;
    engine::Object* hit = nullptr; // a collider tagged "Door"
    MovingClimbBox* pushed = nullptr;
    MovingClimbBox* lever = nullptr;
    Kestrune_456::Gear_And_Switch* leverSwitch = nullptr;
    engine::Object* hook = nullptr;
    engine::Object* leverHook = nullptr;
    Kestrune_456::PositionChoiser* chooser = nullptr;

    DoorRig() {
        scorpion = &make("Scorpion", 20, 0);
        scorpion->addComponent<Kestrune_456::FollowPaths>();
        claw = &make("Claw", 20, 0);
        claw->addComponent<Kestrune_456::ScorpianHand>();
        // The claw and the blood start inactive, so finding them active later proves that the
        // crush switched them on.
        claw->setActive(false);
        blood = &make("Blood", 20, 0);
        blood->setActive(false);
        auto& d = make("Stone Door", 10, 3);
        d.addComponent<engine::BoxCollider2D>();
        door = &d.addComponent<DropBoxTriggerDoor>();
        door->Scorpion = &scorpion->transform();
        door->ScorpionHand_ = &claw->transform();
        door->ScopionBlood = blood;
        hit = &make("Falling Box", 0, 0);
        hit->setTag("Door");
        hit->addComponent<engine::BoxCollider2D>();

        hook = &make("Hook", 0, 5);
        auto& p0 = make("Way 0", 0, 5);
        auto& p1 = make("Way 1", 3, 5);
        auto& shove = make("Shoved", 0, 0).addComponent<engine::Rigidbody2D>();
        // Kinematic keeps gravity from moving the shoved body, so the box reads a steady value
        // from it.
        shove.setBodyType(engine::RigidbodyType2D::Kinematic);
        auto& b = make("Pushed Box", 0, 4);
        // Without gravity the box hangs still at y 4, and it does not fall merely because frames
        // pass.
        b.addComponent<engine::Rigidbody2D>().setGravityScale(0);
        b.addComponent<engine::DistanceJoint2D>();
        pushed = &b.addComponent<MovingClimbBox>();
        pushed->BoxPushValue = &shove;
        pushed->Joint2D = &hook->transform();
        // The hook starts exactly on the first way point (0, 5) and has three units to travel in x
        // to reach the last one.
        pushed->pathFallow = {&p0.transform(), &p1.transform()};
        pushed->triggerDoor = door;
        chooser = &make("Chosen", 0, 0).addComponent<Kestrune_456::PositionChoiser>();
        pushed->positionChoiser_ = chooser;

        leverHook = &make("Lever Hook", 6, 5);
        leverHook->addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
        leverSwitch = &make("Lever", 6, 0).addComponent<Kestrune_456::Gear_And_Switch>();
        // In this mode the lever leaves its flags alone, so an ON_OFF value set by a test stays as
        // it was set.
        leverSwitch->Gear_List = Kestrune_456::Gear_And_Switch::Gear_Mathurd::Nothig;
        auto& lb = make("Lever Box", 6, 4);
        lb.addComponent<engine::Rigidbody2D>().setGravityScale(0);
        lb.addComponent<engine::DistanceJoint2D>();
        lb.addComponent<engine::EdgeCollider2D>();
        lever = &lb.addComponent<MovingClimbBox>();
        lever->Joint2D = &leverHook->transform();
        // The lever box gets a switch where the pushed box gets a path. That is what separates the
        // two ways of dropping tested below.
        lever->Switch_ = leverSwitch;
        lever->triggerDoor = door;
        // The frame comes after all the wiring, so whatever the components do in their first frame
        // finds its references set.
        frames(1);
    }
    // The door is stepped by hand because this rig never hands it to a driver. Its step comes
    // before the frame, so flags a test has just set are acted on before time moves on.
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            door->FixedUpdateMe();
            frames(1);
        }
    }
};

// Walks the door through its stages in order: the first hit lowers it to about 2.7 and tilts it,
// the second crushes the scorpion at 2.5, a delayed reaction takes it to about 2.0, and the last
// hit finally switches its collider off.
TEST(DropBoxTriggerDoor, StagesWakeTheScorpionCrushItAndOpen) {
    DoorRig r;
    // The lambda is called on the spot to build a collision in which the test fills in just the
    // collider. The "Door" tag on that collider's object is what marks the hit.
    r.door->onCollisionEnter([&] {
        engine::Collision2D c;
        c.collider = r.hit->getComponent<engine::BoxCollider2D>();
        return c;
    }());
    EXPECT_TRUE(r.door->Firsthit);
    r.step(20);
    EXPECT_TRUE(r.door->FirstFrame);
    EXPECT_TRUE(r.scorpion->getComponent<Kestrune_456::FollowPaths>()->StartMove) << "the scorpion wakes";
    EXPECT_NEAR(r.door->transform().localPosition().y, 3 - 0.3f, 0.1f);
    EXPECT_NEAR(signedZ(r.door->transform()), -2, 1e-3f);
    EXPECT_EQ(r.plays(182), 1);

    // Later stages are entered by setting their flags directly, so no further collision has to be
    // staged.
    r.door->SecondHit = true;
    r.step(1);
    EXPECT_FALSE(r.scorpion->activeSelf());
    EXPECT_TRUE(r.blood->activeSelf());
    EXPECT_TRUE(r.claw->activeSelf());
    EXPECT_TRUE(r.claw->getComponent<Kestrune_456::ScorpianHand>()->Drop);
    // The tolerance is a thousand times tighter than at the first stage, because the door must
    // stand at 2.5 after a single step.
    EXPECT_NEAR(r.door->transform().localPosition().y, 3 - 0.5f, 1e-4f);
    const double crushed = r.now();
    while (!r.door->reaction1) r.step(1);
    // The flag is polled once a step, so the measured second may be off by a frame at either end.
    EXPECT_NEAR(r.now() - crushed, 1.0, 2 * PlatformRig::kDt) << "one second after the crush";
    r.step(64 * 3);
    EXPECT_TRUE(r.door->thardFrame);
    EXPECT_NEAR(r.door->transform().localPosition().y, 3 - 1.0f, 0.1f);

    r.door->ForthHit = true;
    r.step(1);
    // The last hit does not open the door at once. A delay of 0.7 s is about 45 frames, so the
    // collider is still on after one step and off after 48 more.
    EXPECT_TRUE(r.door->gameObject().getComponent<engine::BoxCollider2D>()->enabled());
    r.step(48); // 0.75 s
    EXPECT_FALSE(r.door->gameObject().getComponent<engine::BoxCollider2D>()->enabled()) << "0.7 s later it opens";
}

TEST(DropBoxTriggerDoor, ADoorHitWithinASecondOfAResetIsIgnored) {
    DoorRig r;
    engine::Collider2D& falling = *r.hit->getComponent<engine::BoxCollider2D>();
    r.door->ResetValue(true);
    // Plain frames are enough here: the waiting time runs out without any door step. The first
    // check comes at 32 / 64 = 0.5 s and the second at 72 / 64 = 1.125 s, on either side of the
    // one-second limit.
    r.frames(32);
    r.door->onTriggerEnter(falling);
    EXPECT_FALSE(r.door->Firsthit) << "half a second after the reset";
    r.frames(40);
    r.door->onTriggerEnter(falling);
    EXPECT_TRUE(r.door->Firsthit) << "after the second";
}

// Resetting through the pushed box puts the door back where the first hit leaves it, at 2.7 and -2
// degrees. Resetting through the lever box puts it back at 3 with no tilt. Everything else checked
// in the loop must hold for both.
TEST(MovingClimbBox, AResetThroughThePushedBoxLeavesTheDoorAtStageOneThroughTheLeverBoxAtItsStart) {
    struct Case {
        const char* name;
        bool throughPushed;
        float doorY;
        float doorAngle;
    };
    const Case cases[] = {{"pushed box", true, 3 - 0.3f, -2}, {"lever box", false, 3, 0}};
    for (const Case& c : cases) {
        // Each case gets a fresh rig, so the first reset cannot influence the second.
        DoorRig r;
        r.door->Firsthit = true;
        r.step(20);
        r.door->SecondHit = true;
        r.step(64 * 2);
        // Without this the later check that the scorpion is active again would prove nothing. A
        // failure here leaves the whole test, including a case still to come.
        ASSERT_FALSE(r.scorpion->activeSelf());
        MovingClimbBox* box = c.throughPushed ? r.pushed : r.lever;
        // Three resets in a row come to the same as one.
        for (int i = 0; i < 3; ++i) box->ResetValue();
        r.frames(1);
        EXPECT_NEAR(r.door->transform().localPosition().y, c.doorY, 1e-4f) << c.name;
        EXPECT_NEAR(signedZ(r.door->transform()), c.doorAngle, 1e-3f) << c.name;
        EXPECT_TRUE(r.scorpion->activeSelf()) << c.name;
        EXPECT_FALSE(r.claw->activeSelf()) << c.name;
        EXPECT_FALSE(r.door->SecondHit || r.door->SecondFrame) << c.name;
        EXPECT_TRUE(r.door->Wait) << c.name;
        // 66 frames are 1.03 s, just past the second for which the door waits.
        r.frames(66);
        EXPECT_FALSE(r.door->Wait) << c.name << ": released a second after the last reset";
        if (c.throughPushed) {
            // Resetting through the pushed box also moves the chooser, which began at (0, 0), to
            // this fixed local position.
            EXPECT_NEAR(r.chooser->transform().localPosition().x, -4.55f, 1e-4f);
            EXPECT_NEAR(r.chooser->transform().localPosition().y, -9.83f, 1e-4f);
        }
        // And the piece runs again: the crush happens a second time.
        r.door->Firsthit = true;
        r.door->SecondHit = true;
        r.step(2);
        EXPECT_FALSE(r.scorpion->activeSelf()) << c.name << ": crushed again after the reset";
    }
}

TEST(MovingClimbBox, ThePushedBoxDropsAboutTwoAndAHalfSecondsAfterItsHookReachesTheLastWayPoint) {
    DoorRig r;
    r.pushed->autoMove = true;
    // A negative time means "not yet". Both events are recorded at the first frame that shows
    // them, and the loop gives up after eight seconds.
    double arrived = -1;
    double dropped = -1;
    for (int i = 0; i < 64 * 8 && dropped < 0; ++i) {
        r.pushed->ClimbBox(false);
        r.frames(1);
        const float hx = r.hook->transform().position().x;
        if (arrived < 0 && std::fabs(hx - 3) <= 0.05f) arrived = r.now();
        // The disabled joint is what counts as the drop, since the box has no gravity to make it
        // visibly fall.
        if (!r.pushed->gameObject().getComponent<engine::DistanceJoint2D>()->enabled()) dropped = r.now();
    }
    ASSERT_GT(arrived, 0) << "the hook travels on by itself";
    ASSERT_GT(dropped, 0);
    EXPECT_NEAR(dropped - arrived, 2.5, 3 * PlatformRig::kDt);
    EXPECT_EQ(r.plays(229), 1);
}

TEST(MovingClimbBox, TheLeverBoxDropsWithItsHookWhenItsLeverIsOn) {
    DoorRig r;
    // With the lever off, repeated steps must leave the hook fixed. No frames run in this test, so
    // the result depends on the calls alone.
    for (int i = 0; i < 5; ++i) r.lever->ClimbBox(false);
    EXPECT_TRUE(r.leverHook->getComponent<engine::Rigidbody2D>()->isKinematic());
    r.leverSwitch->ON_OFF = true;
    r.lever->ClimbBox(false); // the lever raises the drop
    r.lever->ClimbBox(false); // which happens on the next step
    EXPECT_FALSE(r.leverHook->getComponent<engine::Rigidbody2D>()->isKinematic());
    EXPECT_EQ(r.plays(230), 1);
    EXPECT_EQ(r.plays(114), 1);
}

TEST(HitRotation, StruckTheLastDoorSwingsSevenDegreesAStepAndEndsAt182) {
    DoorRig r;
    auto& d = r.make("Last Door", 30, 0);
    auto& last = d.addComponent<Kestrune_456::HitRotation>();
    r.frames(1);
    // Before the strike a step changes nothing: the angle stays at 140 and the door does not
    // report itself closed.
    EXPECT_FALSE(last.RotatLastDoor());
    EXPECT_NEAR(last.rotater, 140, 1e-4f);
    last.onTriggerEnter(*r.hit->getComponent<engine::BoxCollider2D>());
    std::vector<float> angles;
    bool closed = false;
    for (int i = 0; i < 12 && !closed; ++i) {
        closed = last.RotatLastDoor();
        angles.push_back(last.rotater);
    }
    // From 140 the angle grows by 7 a step and first passes 180 at 182 on the sixth. The seventh
    // step adds nothing and reports closed, so 182 appears twice. These whole numbers are exact in
    // a float, so comparing them with equality is sound.
    const std::vector<float> expected = {147, 154, 161, 168, 175, 182, 182};
    EXPECT_EQ(angles, expected) << "closed the step after it passes 180";
    EXPECT_TRUE(closed);
    EXPECT_EQ(r.plays(190), 1);
    last.ResetValue();
    EXPECT_FALSE(last.setBricksPosition);
    // The reset also forgets the strike, otherwise this step would begin the swing again from 140.
    EXPECT_FALSE(last.RotatLastDoor());
    EXPECT_NEAR(last.rotater, 140, 1e-4f);
}

TEST(TriggerForScriptRun, BoxesArePlacedOnlyOnceTheZoneIsLeftAfterTheDoorClosedAndTheResetUndoesIt) {
    DoorRig r;
    auto& zo = r.make("Zone", 0, 0);
    auto& zone = zo.addComponent<Kestrune_456::TriggerForScriptRun>();
    zone.GetTag = "Player";
    auto& last = r.make("Last Door", 30, 0).addComponent<Kestrune_456::HitRotation>();
    auto& dead = r.make("Kill Zone", 0, 0);
    zone.climbBox_1 = r.pushed;
    zone.climbBox_2 = r.lever;
    zone._HitRotation = &last;
    zone.DeadZoneOb = &dead;
    // The two numbers are not a point: the first ends up as the lever box's local x and the second
    // as its tilt in degrees.
    r.lever->SetBoxClimbPosition = {1, 2};
    auto& boy = r.make("Boy", 0, 0);
    boy.setTag("Player");
    auto& boyCollider = boy.addComponent<engine::BoxCollider2D>();
    r.frames(1);
    auto* edge = r.lever->gameObject().getComponent<engine::EdgeCollider2D>();
    EXPECT_FALSE(edge->enabled());
    zone.onTriggerEnter(boyCollider);
    zone.FixedUpdateMe(); // the last door is held open
    last.onTriggerEnter(*r.hit->getComponent<engine::BoxCollider2D>());
    // After a strike the swing reports closed on its seventh step, so ten steps leave a margin.
    for (int i = 0; i < 10; ++i) zone.FixedUpdateMe();
    EXPECT_TRUE(zone.SetBoxPosition);
    EXPECT_FALSE(zone.oneFrame) << "not while the boy is inside";
    // Leaving is the last condition. The next step places the boxes, turns the lever box's edge on
    // and switches the kill zone off.
    zone.onTriggerExit(boyCollider);
    zone.FixedUpdateMe();
    EXPECT_TRUE(zone.oneFrame);
    EXPECT_TRUE(edge->enabled());
    EXPECT_FALSE(dead.activeSelf());
    EXPECT_NEAR(r.lever->transform().localPosition().x, 1, 1e-4f);
    EXPECT_NEAR(signedZ(r.lever->transform()), 2, 1e-3f);
    zone.ResetValue();
    last.ResetValue();
    // A step after the resets shows that the placement is truly re-armed and not simply repeated.
    zone.FixedUpdateMe();
    EXPECT_FALSE(zone.oneFrame) << "not placed again after the reset";
    EXPECT_FALSE(edge->enabled());
    EXPECT_TRUE(dead.activeSelf());
}

} // namespace
