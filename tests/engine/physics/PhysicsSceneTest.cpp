#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneRunner.h"

using namespace kestrune::engine;

// Through the runner, as the game and the scenario tests play content: physics is installed with
// the other systems, scenes declare bodies, colliders and joints, the dump shows velocities, and
// a run is the same every time.
TEST(PhysicsScene, RunnerPlaysBodiesAndJointsRepeatably) {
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
    EXPECT_EQ(a, play(120));
    for (const auto& o : a["objects"]) {
        if (o["name"] == "Crate") {
            EXPECT_NEAR(o["position"][1].get<float>(), -0.0f, 0.02f); // resting on the ground
            EXPECT_NEAR(o["velocity"][1].get<float>(), 0.0f, 0.05f);
        }
        if (o["name"] == "Lamp") EXPECT_NEAR(o["position"][1].get<float>(), 3.0f, 0.02f); // held by two pins
    }
}
