/*
 * Builds small scenes and steps them a few frames to check the rope deck, the zone that switches
 * the physics mode and the start of the boy's last walk. The first two tests write a scene as
 * text, load it into a SceneRunner and find its objects by name; the third sets the boy's fields
 * directly in a BoyWorld. Each test has its own world, so no state passes between them. Loading is
 * asserted before any frame runs, because the later lookups are dereferenced unchecked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneRunner.h"
#include "player/RopePlatform.h"
#include "support/BoyWorld.h"
#include "support/SceneBuilder.h"

using namespace kestrune::engine;
using Kestrune_456::RopePlatform;
using kestrune::test::BoyWorld;
using kestrune::test::SceneBuilder;

TEST(RopePlatform, DeckLiesBetweenItsPointsTurnedToTheirSlope) {
    struct Row {
        float ax, ay, bx, by, deg;
    };
    // Swapping the ends keeps a sloped deck's angle: (2, 1) to (0, 0) and the reverse both rise 1
    // over 2, and atan(0.5) is 26.565 degrees. A vertical deck does depend on the order: 90 with
    // the first point on top, -90 with the second.
    for (const Row r : std::vector<Row>{{2, 1, 0, 0, 26.565f},
                                        {0, 0, 2, 1, 26.565f}, // pointing to -x turns the deck the same way
                                        {0, 2, 0, 0, 90},
                                        {0, 0, 0, 2, -90},
                                        {3, 0, 0, 0, 0}}) {
        EXPECT_NEAR(RopePlatform::DeckAngle(r.ax, r.ay, r.bx, r.by), r.deg, 1e-3f);
    }
    SceneBuilder s;
    s.object(1, "Bridge").component("RopePlatform", {{"Rope1", SceneBuilder::ref(2)}, {"Rope2", SceneBuilder::ref(3)},
                                                     {"PointRope1", SceneBuilder::ref(4)}, {"PointRope2", SceneBuilder::ref(5)},
                                                     {"PointBridg1", SceneBuilder::ref(6)}, {"PointBridg2", SceneBuilder::ref(7)},
                                                     {"brige", SceneBuilder::ref(8)}});
    s.object(2, "Rope1");
    s.object(3, "Rope2");
    // The depth of 5 is there to be dropped: the rope must end up at z 0.
    s.object(4, "PR1").position(-1, 3, 5);
    s.object(5, "PR2").position(1, 3);
    // The midpoint of (2, 1) and (-2, -1) is (0, 0), and the slope is 2 over 4, hence the position
    // and angle checked below.
    s.object(6, "PB1").position(2, 1);
    s.object(7, "PB2").position(-2, -1);
    s.object(8, "Deck");
    SceneRunner runner;
    std::string error;
    ASSERT_TRUE(runner.loadSceneText(s.text(), "bridge.json", error)) << error;
    runner.runFrames(1);
    const Vector3 rope = runner.world().find("Rope1")->transform().position();
    EXPECT_EQ(rope, Vector3(-1, 3, 0)) << "at its point, z 0";
    auto& deck = runner.world().find("Deck")->transform();
    EXPECT_NEAR(deck.position().x, 0, 1e-5f);
    EXPECT_NEAR(deck.position().y, 0, 1e-5f);
    EXPECT_NEAR(deck.eulerAngles().z, 26.565f, 1e-2f);
}

TEST(GravityChanger, TheBoysTriggerSwitchesThePhysicsToPerFrame) {
    SceneBuilder s;
    s.object(1, "Zone").position(0, 0).component("BoxCollider2D", {{"size", {4, 4}}, {"isTrigger", true}}).component("GravityChanger");
    // No tag here, and gravity scale 0 keeps the body from falling out of the zone while the
    // frames run.
    s.object(2, "Other").position(0, 0).component("Rigidbody2D", {{"gravityScale", 0}}).component("BoxCollider2D", {{"size", {0.5, 0.5}}});
    s.object(3, "BoyTrigger").tag("PalyerTrigger").position(10, 0).component("Rigidbody2D", {{"gravityScale", 0}, {"bodyType", 1}}).component("BoxCollider2D", {{"size", {0.5, 0.5}}, {"isTrigger", true}});
    SceneRunner runner;
    std::string error;
    ASSERT_TRUE(runner.loadSceneText(s.text(), "zone.json", error)) << error;
    runner.runFrames(5);
    EXPECT_EQ(Physics2D::simulationMode(runner.world()), SimulationMode2D::FixedUpdate) << "another body inside changes nothing";
    runner.world().find("BoyTrigger")->transform().setPosition(Vector3(0, 0, 0));
    runner.runFrames(5);
    EXPECT_EQ(Physics2D::simulationMode(runner.world()), SimulationMode2D::Update);
    runner.world().find("BoyTrigger")->transform().setPosition(Vector3(10, 0, 0));
    runner.runFrames(5);
    EXPECT_EQ(Physics2D::simulationMode(runner.world()), SimulationMode2D::FixedUpdate);
}

// The hand-over to the last walk: a second later the walk target is -1, and the walk value follows at 3/s.
TEST(BoyLastWalk, StartsAfterASecondAndRampsAtThreePerSecond) {
    BoyWorld w;
    w.blocks.push_back({-20, 20, -1, 0});
    ASSERT_TRUE(w.load());
    w.frames(2);
    w.boy->AutoMove = true;
    w.boy->MoveForGiveStick = 1;
    w.frames(1);
    EXPECT_EQ(w.boy->MoveForGiveStick, 0);
    // With the frame above this makes 59 of the 60 frames in a second; the two after the check
    // pass it.
    w.frames(58);
    EXPECT_EQ(w.boy->SmoothAtouMove, 0) << "before the second is up";
    w.frames(2);
    EXPECT_EQ(w.boy->SmoothAtouMove, -1);
    // Measured from here because the ramp may already have begun; six frames at 3 per second
    // change the value by 0.3.
    const float v0 = w.boy->MoveGuvingStick;
    w.frames(6);
    EXPECT_NEAR(w.boy->MoveGuvingStick - v0, -6 * 3.0f / 60, 1e-4f);
}
