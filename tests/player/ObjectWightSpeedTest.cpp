/*
 * Checks the weight record of pushable objects from four sides: the wheel sounds of a rolling
 * cart, linked records stepped by one call, the weight added by stacked boxes, and a door lifted
 * by its cart. The sound tests move the cart by hand through CartRig and count plays and stops on
 * a recording hub. The chain test runs no frames and calls FixedUpdateMe itself, while the last
 * two load a scene from text and let the runner step the physics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneRunner.h"
#include "player/GetUpdateFrame.h"
#include "player/ObjectWightSpeed.h"
#include "player/pullingDoor.h"
#include "support/HubRig.h"
#include "support/SceneBuilder.h"

using namespace kestrune::engine;
using Kestrune_456::GetUpdateFrame;
using Kestrune_456::ObjectWightSpeed;
using Kestrune_456::pullingDoor;
using kestrune::test::HubRig;
using kestrune::test::SceneBuilder;
using Kind = HubRig::Kind;

namespace {

// A wheeled cart stepped each frame, rolling while `rolling` is set.
struct CartRig {
    HubRig r;
    Object* cart = nullptr;
    ObjectWightSpeed* record = nullptr;
    CartRig() {
        cart = &r.runner.world().createObject("Cart");
        record = &cart->addComponent<ObjectWightSpeed>();
        cart->addComponent<GetUpdateFrame>().objectWightSpeed_ = record;
        // One frame runs before the hub and the wheel flag are set, and the recording is cleared
        // last, so the counts in a test start from zero with the record already running.
        r.frames(1);
        record->sound = r.hub;
        record->LeftWheelInGraund = true;
        r.record->clear();
    }
    // The cart is moved before each frame, so the record sees the new position in that same frame.
    // A perFrame of 0 lets time pass with the cart standing still.
    void roll(int frames, float perFrame) {
        for (int i = 0; i < frames; ++i) {
            cart->transform().translate(Vector3(perFrame, 0, 0));
            r.frames(1);
        }
    }
};

} // namespace

TEST(ObjectWightSpeed, WheelSoundsStartLoopAndStopAfterTheRoll) {
    CartRig c;
    c.roll(2, 0.05f);
    EXPECT_EQ(c.r.plays(30) + c.r.plays(31), 1) << "one of the two start sounds";
    EXPECT_EQ(c.r.plays(28), 1);
    // Sound 29 comes 6.3 s after 28.
    c.roll(static_cast<int>(6.3 / HubRig::kDt) - 2, 0.05f);
    EXPECT_EQ(c.r.plays(29), 0);
    // The roll before this ends just short of the 6.3 seconds and these three frames carry it past
    // them, so sound 29 is caught neither early nor late.
    c.roll(3, 0.05f);
    EXPECT_EQ(c.r.plays(29), 1);
    // It stops: 32 at once, the loops a tenth of a second later.
    c.roll(1, 0);
    EXPECT_EQ(c.r.plays(32), 1);
    EXPECT_EQ(c.r.stops(28), 0);
    c.roll(static_cast<int>(0.1 / HubRig::kDt) + 1, 0);
    // Both start sounds are stopped although only one of them was played, so the stop does not
    // depend on which one was picked.
    for (int s : {28, 29, 30, 31}) EXPECT_EQ(c.r.stops(s), 1) << s;
    EXPECT_EQ(c.record->change, 0);
    EXPECT_EQ(c.r.plays(32), 1) << "one stop sound per stop";
}

TEST(ObjectWightSpeed, ChainIsSteppedInOneCallAndEndsAtARecordNotSetUpOrARepeat) {
    World world;
    std::vector<ObjectWightSpeed*> r;
    for (int i = 0; i < 4; ++i) {
        Object& o = world.createObject("Record" + std::to_string(i));
        auto& rec = o.addComponent<ObjectWightSpeed>();
        // No frame runs in this test, so the flag that marks a record as set up is given by hand.
        rec.startFrame = true;
        rec.LeftWheelInGraund = true;
        r.push_back(&rec);
    }
    for (int i = 0; i < 3; ++i) {
        r[i]->ObjectWightSpeed_Next_Script = true;
        r[i]->ObjectWightSpeed_Next = r[i + 1];
    }
    r[3]->startFrame = false;
    // All four are moved, the last one too, so a MoveSound that stays false can only come from the
    // chain ending before it.
    for (auto* rec : r) rec->transform().setPosition(Vector3(1, 0, 0));
    r[0]->FixedUpdateMe();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(r[i]->MoveSound) << i;
    EXPECT_FALSE(r[3]->MoveSound) << "not set up: the chain ends before it";

    // A chain that returns to its start stops at the repeat, warned once.
    r[3]->startFrame = true;
    r[3]->ObjectWightSpeed_Next_Script = true;
    // The links now run 0, 1, 2, 3 and back to 1. The walk has to notice that 1 was already
    // stepped, or the call would never return.
    r[3]->ObjectWightSpeed_Next = r[1];
    Log::resetOnce();
    LogCapture log;
    // Three calls meet the same loop three times, yet one warning is expected. Each record is
    // moved before every call so that it has movement to report.
    for (int k = 0; k < 3; ++k) {
        for (auto* rec : r) rec->transform().translate(Vector3(1, 0, 0));
        r[0]->FixedUpdateMe();
    }
    int warned = 0;
    for (const auto& e : log.entries()) warned += e.text.find("returns to 'Record1'") != std::string::npos;
    EXPECT_EQ(warned, 1);
    for (auto* rec : r) EXPECT_TRUE(rec->MoveSound);
}

TEST(ObjectWightSpeed, StackedBoxesAddTheirWeightUpTo100) {
    struct Row {
        int top;
        int expected;
    };
    // Two contact points between the flat faces: w·2 + own 10 below 100, else exactly 100.
    for (const Row row : std::vector<Row>{{10, 30}, {40, 90}, {45, 100}, {60, 100}}) {
        // A top box of 10 gives 10 * 2 + 10 = 30, and 45 gives 90 + 10, which just reaches 100.
        // For 60 the sum would be 130 and is held at 100.
        SCOPED_TRACE(row.top);
        SceneBuilder s;
        s.object(1, "Floor").layer(23).position(0, -0.5f).component("BoxCollider2D", {{"size", {20, 1}}});
        s.object(2, "Bottom")
            .tag("BoxObject")
            .position(0, 0.5f)
            .component("Rigidbody2D", {{"constraints", 4}})
            .component("BoxCollider2D", {{"size", {1, 1}}})
            .component("ObjectWightSpeed", {{"My_Wight", 10}});
        // The lower face starts at 1.05, a little above the bottom box's top at 1.0, so the boxes
        // do not overlap at the start and the contact forms while the 30 frames run.
        s.object(3, "Top")
            .tag("BoxObject")
            .position(0, 1.55f)
            .component("Rigidbody2D", {{"constraints", 4}})
            .component("BoxCollider2D", {{"size", {1, 1}}})
            .component("ObjectWightSpeed", {{"My_Wight", row.top}});
        SceneRunner runner;
        std::string error;
        ASSERT_TRUE(runner.loadSceneText(s.text(), "stack.json", error)) << error;
        runner.runFrames(30);
        auto* bottom = runner.world().find("Bottom")->getComponent<ObjectWightSpeed>();
        // My_Wight itself is raised while something lies on the box, so the own weight has to be
        // kept elsewhere for the check after lifting to find 10 again.
        EXPECT_EQ(bottom->My_Wight, row.expected);
        // Lifting the top box off restores the own weight.
        runner.world().find("Top")->transform().setPosition(Vector3(5, 3, 0));
        runner.runFrames(3);
        EXPECT_EQ(bottom->My_Wight, 10);
    }
}

TEST(pullingDoor, DoorRisesWithTheCartAndTheCartRollsBack) {
    SceneBuilder s;
    s.object(1, "Cart")
        .position(pullingDoor::centreX + 2, 0)
        .component("Rigidbody2D", {{"gravityScale", 0}})
        .component("BoxCollider2D", {{"size", {1, 1}}})
        .component("pullingDoor", {{"Door", SceneBuilder::ref(2)}, {"Rbd", SceneBuilder::ref(1, "Rigidbody2D")}})
        .component("ObjectWightSpeed", {{"pullingDoor_Bool", true}})
        .component("GetUpdateFrame", {{"objectWightSpeed_", SceneBuilder::ref(1, "ObjectWightSpeed")}});
    // The door is a child of the cart and is checked by its local height: it starts at 1, and a
    // cart 2 away from the centre lifts it to 3.
    s.object(2, "Door").parent(1).position(0, 1);
    SceneRunner runner;
    std::string error;
    Log::resetOnce();
    // Capturing starts before the load and lasts through more than 400 frames, so the counts at
    // the end also show that the warnings are not repeated.
    LogCapture log;
    ASSERT_TRUE(runner.loadSceneText(s.text(), "door.json", error)) << error;
    runner.runFrames(1);
    Object* cart = runner.world().find("Cart");
    Object* door = runner.world().find("Door");
    auto* body = cart->getComponent<Rigidbody2D>();
    EXPECT_NEAR(door->transform().localPosition().y, 1 + 2, 0.1f) << "raised by the cart's distance from the centre";
    EXPECT_NEAR(body->velocity().x, -3.5f, 1e-3f) << "more than 1 right of the centre it rolls back at 3.5";
    // Within a unit of the centre it slows as it nears it.
    runner.runFrames(400);
    EXPECT_NEAR(cart->transform().position().x, pullingDoor::centreX, 0.02f);
    // Held by the boy it does not roll back.
    cart->getComponent<ObjectWightSpeed>()->PlayerControle = true;
    // The velocity is cleared before the cart is moved aside; any speed left over would shift it
    // and look like rolling back.
    body->setVelocity(Vector2(0, 0));
    cart->transform().setPosition(Vector3(pullingDoor::centreX - 1.5f, 0, 0));
    runner.runFrames(5);
    EXPECT_NEAR(cart->transform().position().x, pullingDoor::centreX - 1.5f, 1e-3f);
    // No wheels or ropes in this scene: that part is skipped with one warning each.
    EXPECT_EQ(log.count("pullingDoor on 'Cart': a door wheel is not set; that part is skipped"), 1);
    EXPECT_EQ(log.count("pullingDoor on 'Cart': a rope is not set; that part is skipped"), 1);
}
