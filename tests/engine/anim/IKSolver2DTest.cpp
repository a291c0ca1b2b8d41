/*
 * Builds a two-bone arm in a scene, runs whole frames so the solver acts inside the frame loop,
 * then reads world positions back. The tests cover reach, blending by weight, switching off and
 * on, a mirrored rig and an effector with too few parents. Arm makes the rig for all but the last
 * of them, and its frames() advances the scene. A test places the target first and then runs a
 * frame, since the hand moves to it only when a frame solves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/IKSolver2D.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"

using namespace kestrune::engine;

namespace {

constexpr float kDt = 1.0f / 64;

// An arm of two unit bones lying along +x from the origin: shoulder -> elbow -> hand, and a
// target object the hand should reach.
struct Arm {
    SceneRunner runner;
    Transform* shoulder = nullptr;
    Transform* elbow = nullptr;
    Transform* hand = nullptr;
    Transform* target = nullptr;
    IKSolver2D* ik = nullptr;

    // The scale sits on the rig, above the shoulder, so a negative x mirrors the whole limb. The
    // target has no parent and keeps plain world coordinates whatever the rig's scale.
    explicit Arm(Vector3 rigScale = {1, 1, 1}) {
        World& w = runner.world();
        Object& rig = w.createObject("Rig");
        rig.transform().setLocalScale(rigScale);
        shoulder = &w.createObject("Shoulder", &rig.transform()).transform();
        elbow = &w.createObject("Elbow", shoulder).transform();
        elbow->setLocalPosition({1, 0, 0});
        hand = &w.createObject("Hand", elbow).transform();
        hand->setLocalPosition({1, 0, 0});
        target = &w.createObject("Target").transform();
        ik = &rig.addComponent<IKSolver2D>();
        ik->effector = hand;
        ik->target = target;
    }
    void frames(int n = 1) { runner.runFrames(n, kDt); }
    // Measures in the x-y plane only; z plays no part in the reach.
    float handToTarget() const {
        const Vector3 h = hand->position(), t = target->position();
        return std::hypot(h.x - t.x, h.y - t.y);
    }
};

} // namespace

TEST(IKSolver2D, TheHandReachesATargetWithinReachAndPointsAtOneBeyondIt) {
    // All four lie closer than the arm's full length of 2: about 1.41, 1.3, 1.12 and 1.9. Each
    // gets a new Arm, so no solve starts from the pose the last one left.
    const Vector3 targets[] = {{1, 1, 0}, {0.5f, -1.2f, 0}, {-1, 0.5f, 0}, {1.9f, 0, 0}};
    for (const Vector3& at : targets) {
        Arm arm;
        arm.target->setPosition(at);
        arm.frames();
        EXPECT_LT(arm.handToTarget(), 1e-3f) << at.x << "," << at.y;
        // The bones keep their lengths.
        const Vector3 e = arm.elbow->position(), h = arm.hand->position();
        // The shoulder is at the origin, so the elbow's distance from it is the length of the
        // upper bone.
        EXPECT_NEAR(std::hypot(e.x, e.y), 1, 1e-4);
        EXPECT_NEAR(std::hypot(h.x - e.x, h.y - e.y), 1, 1e-4);
    }
    Arm arm;
    arm.target->setPosition({0, 5, 0});
    arm.frames();
    EXPECT_NEAR(arm.hand->position().x, 0, 1e-3);
    EXPECT_NEAR(arm.hand->position().y, 2, 1e-3) << "stretched straight toward an unreachable target";
}

TEST(IKSolver2D, WeightBlendsFromTheAnimatedPoseAndIsClampedOnlyWhenSolving) {
    struct Case {
        float weight;
        float expectedAngle; // of the upper bone, degrees
    };
    // Target straight up at the distance where the elbow bends 90 degrees: the upper bone ends at 90 + 45.
    const float solved = 90 + 45;
    // With unit bones and a target 1.414 away, the elbow ends near (-0.707, 0.707), which is 135
    // degrees. The unsolved arm lies at 0 degrees, so half weight gives 67.5. Weights of 1.04 and
    // -0.08 must act as 1 and 0.
    const Case cases[] = {{1, solved}, {1.04f, solved}, {0, 0}, {-0.08f, 0}, {0.5f, solved / 2}};
    for (const Case& c : cases) {
        Arm arm;
        arm.target->setPosition({0, std::sqrt(2.0f), 0});
        arm.ik->weight = c.weight;
        arm.frames(3); // repeated solves blend from the same base pose, never compound
        const Vector3 e = arm.elbow->position();
        EXPECT_NEAR(std::atan2(e.y, e.x) * 57.29578f, c.expectedAngle, 0.05f) << "weight " << c.weight;
        EXPECT_EQ(arm.ik->weight, c.weight) << "the weight stays as written";
    }
}

TEST(IKSolver2D, SwitchingOffPutsBackTheLimbAndTheSolverFollowsAMovingTarget) {
    Arm arm;
    arm.target->setPosition({1, 1, 0});
    arm.frames();
    EXPECT_LT(arm.handToTarget(), 1e-3f);
    arm.ik->setEnabled(false);
    // Read with no frame in between: switching off must restore the pose at once.
    EXPECT_NEAR(arm.hand->position().x, 2, 1e-4) << "the pose from before the solve";
    EXPECT_NEAR(arm.hand->position().y, 0, 1e-4);
    arm.frames(5);
    EXPECT_NEAR(arm.hand->position().x, 2, 1e-4);

    arm.ik->setEnabled(true);
    for (int i = 0; i < 20; ++i) {
        // Steps of 0.3 radians go up to 5.7, almost a full turn, on a circle of radius 1.2 that
        // stays within reach.
        const float a = 0.3f * static_cast<float>(i);
        arm.target->setPosition({1.2f * std::cos(a), 1.2f * std::sin(a), 0});
        arm.frames();
        EXPECT_LT(arm.handToTarget(), 1e-3f) << "step " << i;
    }
}

TEST(IKSolver2D, AMirroredRigStillReachesItsTarget) {
    Arm arm({-1, 1, 1}); // the rig faces left, as a turned character does
    arm.target->setPosition({-1, 1, 0});
    arm.frames();
    EXPECT_LT(arm.handToTarget(), 1e-3f);
}

TEST(IKSolver2D, AnEffectorWithoutTwoBonesAboveIsLoggedNotSolved) {
    SceneRunner runner;
    Object& o = runner.world().createObject("Loose");
    // Tip has a single parent, so the chain above it is one bone short.
    Object& tip = runner.world().createObject("Tip", &o.transform());
    auto& ik = o.addComponent<IKSolver2D>();
    ik.effector = &tip.transform();
    LogCapture log;
    runner.runFrames(3, kDt);
    // Three frames ran with the same bad effector, yet the message may appear only once.
    EXPECT_EQ(log.count("two-bone limb"), 1);
    ik.effector = nullptr;
    runner.runFrames(1, kDt); // no effector at all: no crash
}
