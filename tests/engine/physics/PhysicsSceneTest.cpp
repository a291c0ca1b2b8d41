/*
 * Plays two physics scenes from JSON text through SceneRunner and judges them by what comes out:
 * the dump, the component getters and the log. The first scene is played twice in separate
 * runners, the two dumps are compared, and the resting poses are checked against values worked out
 * from the layout. The second puts many bad values on a single object, lets the world step, then
 * reads the body and the captured warnings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneRunner.h"

using namespace kestrune::engine;

// Through the runner, as the game and the scenario tests play content: physics is installed with
// the other systems, scenes declare bodies, colliders and joints, the dump shows velocities, and
// a run is the same every time.
TEST(PhysicsScene, RunnerPlaysBodiesAndJointsRepeatably) {
    // The lamp's hinges name no connected body, so they pin it to the world at (5, 4) and (5,
    // 3.5). Two separate fixed points leave it no way to swing or fall.
    const char* scene = R"({
      "physics2D": { "gravity": [0, -10] },
      "objects": [
        { "id": 1, "name": "Ground", "position": [0, -1, 0],
          "components": [ { "type": "BoxCollider2D", "fields": { "size": [20, 1] } } ] },
        { "id": 2, "name": "Crate", "position": [0, 2, 0],
          "components": [ { "type": "Rigidbody2D", "fields": { "mass": 10, "angularDrag": 0 } },
                          { "type": "BoxCollider2D", "fields": { "size": [1, 1], "sharedMaterial": { "friction": 0.8, "bounciness": 0 } } } ] },
        { "id": 3, "name": "Lamp", "position": [5, 3, 0],
          "components": [ { "type": "Rigidbody2D" },
                          { "type": "CircleCollider2D", "fields": { "radius": 0.2 } },
                          { "type": "HingeJoint2D", "fields": { "anchor": [0, 1], "useLimits": true,
                                                                 "limits": { "min": -10, "max": 10 } } },
                          { "type": "HingeJoint2D", "fields": { "anchor": [0, 0.5], "enableCollision": false } } ] }
      ] })";
    // Each call has its own runner, so nothing carries over from one play to the next. The checks
    // inside are EXPECT because gtest's ASSERT macros return without a value, which does not
    // compile in a lambda that returns the dump.
    auto play = [&](int frames) {
        SceneRunner r;
        std::string error;
        EXPECT_TRUE(r.loadSceneText(scene, "physics.json", error)) << error;
        EXPECT_NE(r.world().system<PhysicsSystem>(), nullptr);
        r.runFrames(frames);
        std::vector<HingeJoint2D*> hinges;
        r.world().find("Lamp")->getComponents(hinges);
        EXPECT_EQ(hinges.size(), 2u);
        for (HingeJoint2D* h : hinges) EXPECT_TRUE(h->inSimulation());
        return r.dump();
    };
    nlohmann::json a = play(120);
    // Compared whole and without tolerance: a result that depended on leftover state or on memory
    // addresses could differ here.
    EXPECT_EQ(a, play(120));
    // Counts the objects met, since the loop alone would pass if a path were absent from the dump.
    int seen = 0;
    for (const auto& o : a["objects"]) {
        if (o.at("path") == "Crate") {
            ++seen;
            // The ground's centre at -1, plus half its height 0.5, plus half the crate 0.5, gives
            // 0.
            EXPECT_NEAR(o.at("position")[1].get<float>(), 0.0f, 0.02f); // resting on the ground
            EXPECT_NEAR(o.at("velocity")[1].get<float>(), 0.0f, 0.05f);
        }
        if (o.at("path") == "Lamp") {
            ++seen;
            EXPECT_NEAR(o.at("position")[1].get<float>(), 3.0f, 0.02f); // held by two pins
        }
    }
    EXPECT_EQ(seen, 2);
}

// Scene values Box2D would abort on or misbehave with are mended or left out, with a warning
// naming the object, and the scene still plays.
TEST(PhysicsScene, OutOfRangeSceneValuesNeverReachBox2D) {
    // The polygon's three points lie on one line, so it has no area, just like the 0 x 0 box. The
    // hinge limits run backwards, from 30 to -30.
    const char* scene = R"({ "objects": [
        { "id": 1, "name": "Odd", "components": [
            { "type": "Rigidbody2D", "fields": { "mass": -3, "linearDrag": -1, "bodyType": 7, "constraints": 99 } },
            { "type": "CircleCollider2D", "fields": { "radius": -1 } },
            { "type": "BoxCollider2D", "fields": { "size": [0, 0] } },
            { "type": "PolygonCollider2D", "fields": { "points": [[0, 0], [1, 1], [2, 2]] } },
            { "type": "HingeJoint2D", "fields": { "useLimits": true, "limits": { "min": 30, "max": -30 },
                                                  "useMotor": true, "motor": { "motorSpeed": 10, "maxMotorTorque": -5 } } },
            { "type": "RelativeJoint2D", "fields": { "maxForce": -1, "correctionScale": 7 } },
            { "type": "DistanceJoint2D", "fields": { "distance": -2, "autoConfigureDistance": false } },
            { "type": "FixedJoint2D", "fields": { "frequency": 2, "dampingRatio": -1 } } ] } ] })";
    LogCapture log;
    SceneRunner r;
    std::string error;
    ASSERT_TRUE(r.loadSceneText(scene, "odd.json", error)) << error;
    r.runFrames(30);
    Rigidbody2D* rb = r.world().find("Odd")->getComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Dynamic);
    // Pins down only that -3 becomes something positive, not which value takes its place.
    EXPECT_GT(rb->mass(), 0.0f);
    EXPECT_TRUE(std::isfinite(rb->position().y));
    // These match the message wording, so rewording a warning means changing the test too.
    EXPECT_TRUE(log.contains("Rigidbody2D on 'Odd': field 'bodyType': unknown value, dynamic used"));
    EXPECT_TRUE(log.contains("collider on 'Odd': a shape too small or not finite was left out"));
    EXPECT_TRUE(log.contains("HingeJoint2D on 'Odd': limit min above max, the two were swapped"));
}
