/*
 * Kills the boy in a loaded DeathWorld and checks which joints, bodies and colliders his parts
 * get, how a pin changes them and how a respawn removes them. A fall is started by setting
 * DeadBody and a pin by calling ArrowHit, and the results are read after stepping frames. Index 0
 * of RanderBody is the hip, 1 the chest and 2 the arm.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "hazards/RIP.h"
#include "player/BodyTuochRAYS.h"
#include "tests/support/DeathWorld.h"

using namespace kestrune::engine;
using Kestrune_456::BodyTuochRAYS;
using kestrune::test::DeathWorld;

namespace {

// Collects every hinge on the part, since the arm carries two; a part without joints gives an
// empty vector.
std::vector<HingeJoint2D*> jointsOf(Transform& part) {
    std::vector<HingeJoint2D*> joints;
    part.gameObject().getComponents(joints);
    return joints;
}

} // namespace

TEST(BodyTuochRAYS, TheFacingAtTheDeathChoosesTheHingeLimitsForTheWholeRagdoll) {
    // Turning the boy round swaps and negates the limits: -10 to 40 for face 1 becomes -40 to 10
    // for face -1.
    struct Case {
        int face;
        float lower, upper;
    } cases[] = {{1, -10, 40}, {-1, -40, 10}};
    for (const Case& c : cases) {
        DeathWorld s;
        s.faceRight = c.face;
        ASSERT_TRUE(s.load());
        s.frames(2);
        s.rip->DeadBody = true;
        s.frames(30);
        ASSERT_TRUE(s.rip->PhysicDead);
        Transform& chest = *s.rip->RanderBody[1];
        auto joints = jointsOf(chest);
        // Stops the test before joints[0] is read from an empty vector.
        ASSERT_EQ(joints.size(), 1u);
        EXPECT_FLOAT_EQ(joints[0]->limits().min, c.lower) << "face " << c.face;
        EXPECT_FLOAT_EQ(joints[0]->limits().max, c.upper) << "face " << c.face;
        EXPECT_TRUE(joints[0]->useLimits());
        EXPECT_EQ(jointsOf(*s.rip->RanderBody[2]).size(), 2u) << "the arm hangs on two parts";
        EXPECT_TRUE(jointsOf(*s.rip->RanderBody[0]).empty()) << "the hip joins nothing";
        for (const auto& part : s.rip->RanderBody) {
            auto* body = part->gameObject().getComponent<Rigidbody2D>();
            ASSERT_NE(body, nullptr);
            EXPECT_FLOAT_EQ(body->mass(), 10);
            auto* box = part->gameObject().getComponent<BoxCollider2D>();
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->isTrigger());
        }
    }
}

TEST(BodyTuochRAYS, APinAfterAFallShakesTheJointsAndPinsItsPart) {
    DeathWorld s;
    ASSERT_TRUE(s.load());
    s.frames(2);
    s.rip->DeadBody = true;
    s.frames(2);
    ASSERT_TRUE(s.rip->PhysicDead);
    Object& arrow = s.world().createObject("Arrow");
    arrow.transform().setPosition(Vector3(0.2f, 1.4f, 0));
    // The ragdoll already exists here, so the pin has to change the joints of a body that has
    // fallen.
    s.rip->ArrowHit(1, &arrow.transform());
    s.frames(5);
    EXPECT_TRUE(s.rip->ShakingBody);
    Transform& chest = *s.rip->RanderBody[1];
    EXPECT_TRUE(chest.gameObject().getComponent<Rigidbody2D>()->isStatic());
    auto joints = jointsOf(chest);
    ASSERT_EQ(joints.size(), 1u);
    // The pin widens the fall's limits by 2 degrees on each side: -10 and 40 become -12 and 42.
    EXPECT_FLOAT_EQ(joints[0]->limits().min, -12);
    EXPECT_FLOAT_EQ(joints[0]->limits().max, 42);
    for (const auto& sensor : s.rip->BodyTuochRAYS_) EXPECT_FALSE(sensor->BodyPartsClimb) << "a pin disarms";
    // The boy rides the arrow.
    arrow.transform().setPosition(Vector3(3.2f, 2.4f, 0));
    // One frame must carry the whole move of 3 over to the boy. The chest sits on the arrow at
    // 3.2, and the boy stays 0.2 behind it at 3.0.
    s.frames(1);
    EXPECT_NEAR(s.boy->transform().position().x, 3.0f, 1e-4);
    EXPECT_NEAR(chest.position().x, 3.2f, 1e-4);
}

TEST(BodyTuochRAYS, TheRespawnTakesTheRagdollDownRestoresThePoseAndReArmsTheSensors) {
    DeathWorld s;
    s.script = "1 press action\n";
    s.ripFields["DarkDispaySpeed"] = 10;
    ASSERT_TRUE(s.load());
    s.frames(2);
    // Taken before the death, as this is the pose that the respawn must bring back.
    const Vector3 restChest = s.rip->RanderBody[1]->localPosition();
    const Vector3 restArm = s.rip->RanderBody[2]->localPosition();
    s.rip->BodyTuochRAYS_[0]->LineDistance = 0; // this part senses nothing after a respawn
    Object& arrow = s.world().createObject("Arrow");
    arrow.transform().setPosition(Vector3(0.2f, 1.4f, 0));
    s.rip->ArrowHit(2, &arrow.transform());
    s.frames(1);
    s.rip->DeadBody = true; // fall too: the second set-up reuses the joints
    s.frames(60);
    // The arm has been through the set-up for the pin and the one for the fall. Two hinges instead
    // of four show that none was added twice.
    EXPECT_EQ(jointsOf(*s.rip->RanderBody[2]).size(), 2u);
    // The arrow goes while the body is still pinned to it, so the respawn must manage without it.
    s.world().destroy(&arrow);

    ASSERT_TRUE(s.untilRespawned());
    for (size_t i = 0; i < s.rip->RanderBody.size(); ++i) {
        Object& part = s.rip->RanderBody[i]->gameObject();
        EXPECT_EQ(part.getComponent<Rigidbody2D>(), nullptr) << part.name();
        EXPECT_EQ(part.getComponent<BoxCollider2D>(), nullptr) << part.name();
        EXPECT_TRUE(jointsOf(part.transform()).empty()) << part.name();
    }
    const Vector3 chest = s.rip->RanderBody[1]->localPosition();
    const Vector3 arm = s.rip->RanderBody[2]->localPosition();
    EXPECT_NEAR(chest.x, restChest.x, 1e-5);
    EXPECT_NEAR(chest.y, restChest.y, 1e-5);
    EXPECT_NEAR(arm.x, restArm.x, 1e-5);
    EXPECT_NEAR(arm.y, restArm.y, 1e-5);
    EXPECT_NEAR(s.rip->RanderBody[2]->localEulerAngles().z, 0, 1e-3);
    EXPECT_FALSE(s.rip->BodyTuochRAYS_[0]->BodyPartsClimb);
    EXPECT_TRUE(s.rip->BodyTuochRAYS_[1]->BodyPartsClimb);
    EXPECT_TRUE(s.rip->BodyTuochRAYS_[2]->BodyPartsClimb);
}
