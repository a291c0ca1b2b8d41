/*
 * Exercises the simulated rope Rops_D: its straight upper part, tearing, cutting, resetting, the
 * hook that carries a climbing box, and ropes that cannot be built. RopeRig assembles the objects
 * under an inactive holder, applies a test's own settings and then switches the holder on. The
 * tests advance steps and read the segments, the point objects and the counted sounds, and they
 * ask for a reset through the ResetScript flag of the rope's hub. The last test covers
 * ClimbObjects, which swings a dropped object.
 */
#include "mechanisms/Rops_D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "hazards/RefreshScript.h"
#include "hazards/TriggerForPlayer.h"
#include "mechanisms/ClimbObjects.h"
#include "mechanisms/HookTrigger.h"
#include "player/Play_Boy.h"
#include "tests/hazards/HazardRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::HookTrigger;
using Kestrune_456::RefreshScript;
using Kestrune_456::Rops_D;

// A rope hanging at (0, 5) from its "Joint", its weight "Gravity" below, with its own reset hub.
struct RopeRig : test::HazardRig {
    engine::Object* rope = nullptr;
    Rops_D* r = nullptr;
    RefreshScript* hub = nullptr;
    engine::Object* end = nullptr;
    engine::Object* box = nullptr;
    engine::Object* hook = nullptr;
    HookTrigger* hits = nullptr;

    // Builds the rope and returns it switched on but not yet stepped. The scene callback runs
    // after the fields are filled in here, so its values win.
    Rops_D& make(bool active = true, bool hookVariant = false, int points = 35, bool withJoint = true,
                 const std::function<void(Rops_D&)>& scene = {}) {
        rope = &at("Rope Holder", {0, 5, 0});
        // The holder stays off until the end; switched on earlier, the rope could start with
        // default fields and without its children.
        rope->setActive(false);
        rope->addComponent<engine::LineRenderer>();
        if (withJoint) {
            // The rope looks its children up by name, as its log messages show, so Joint, Box
            // Hook, Climbing BOX and Hook Box must keep these exact names and this nesting.
            auto& joint = at("Joint", {0, 5, 0}, rope);
            joint.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
            auto& weight = at("Gravity", {0, 3, 0}, rope);
            auto& wb = weight.addComponent<engine::Rigidbody2D>();
            auto& dj = joint.addComponent<engine::DistanceJoint2D>();
            dj.setConnectedBody(&wb);
        }
        end = &at("Far End", {6, 4, 0});
        if (hookVariant) {
            auto& holder = at("Box Hook", {0, 0, 0}, rope);
            holder.addComponent<engine::LineRenderer>();
            box = &at("Climbing BOX", {0, -4, 0}, &holder);
            auto& bb = box->addComponent<engine::Rigidbody2D>();
            bb.setBodyType(engine::RigidbodyType2D::Kinematic);
            hits = &box->addComponent<HookTrigger>();
            hook = &at("Hook Box", {0, -3.5f, 0}, &holder);
            hook->addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
            // The hinge ties the hook to the box. It is disabled when the hook breaks and enabled
            // again by the reset.
            hook->addComponent<engine::HingeJoint2D>().setConnectedBody(&bb);
        }
        hub = &rope->addComponent<RefreshScript>();
        r = &rope->addComponent<Rops_D>();
        r->segmentLength = points;
        r->its_Trigger = active;
        r->NeedToLevelReset = true;
        r->distance = 2;
        if (hookVariant) {
            r->ClimbingObjectBox_ = &box->transform();
            r->BrokeHock = true;
            hits->Rope = r;
        }
        if (scene) scene(*r);
        rope->setActive(true);
        return *r;
    }
    engine::Vector2 point(size_t i) const { return r->ropeSegments[i].posNow; }
    // A tear plays one of two clips, so the sum of both counts is the number of tears.
    int tears() const { return plays(229) + plays(230); }
};

TEST(Rops_D, TheUpperPartHangsStraightFromTheJointAndOnlyTheLowerPartTears) {
    RopeRig rig;
    Rops_D& r = rig.make(true, false, 35, true, [&](Rops_D& rope) {
        rope.path = 5; // the straight part ends at point 8
        rope.JointEnd = &rig.end->transform();
        rope.EndRopeJoint = true;
        rope.jointRopePath = 20;
    });
    rig.steps(1);
    ASSERT_TRUE(r.usable());
    ASSERT_EQ(r.ropeSegments.size(), 35u);
    ASSERT_EQ(r.Ropes.size(), 35u);
    // Tied far off to the side, the rope is stretched at once, but cannot tear within its first 3 s.
    for (int i = 0; i < 64 * 29 / 10; ++i) {
        rig.steps(1);
        ASSERT_TRUE(r.EndRopeJoint) << "torn at step " << i << ", before the 3 s wait";
    }
    // The loop covered 64 * 29 / 10 = 185 steps, about 2.9 s; these 64 bring the total to 3.9 s,
    // past the wait.
    rig.steps(64);
    EXPECT_FALSE(r.EndRopeJoint);
    EXPECT_EQ(rig.tears(), 1);
    EXPECT_EQ(r.Index, 8);
    // Point 0 stays on the joint, and the eight pairs down to Index keep their spacing even though
    // the rope has torn.
    EXPECT_EQ(rig.point(0), engine::Vector2(0, 5));
    for (size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(engine::Vector2::Distance(rig.point(i), rig.point(i + 1)), 0.257f, 1e-4f) << "pair " << i;
    // The point objects follow the simulation and carry what the climbing reads.
    const auto& p5 = rig.r->Ropes[5]->gameObject();
    EXPECT_EQ(p5.name(), "Rope Points");
    EXPECT_EQ(p5.tag(), "rope2D");
    EXPECT_EQ(p5.layer(), 16);
    EXPECT_NEAR(p5.getComponent<engine::CircleCollider2D>()->radius(), 0.1f, 1e-6f);
    EXPECT_NE(p5.transform().find("Right Ancur >>"), nullptr);
    EXPECT_NEAR(p5.transform().position().x, rig.point(5).x, 1e-5f);
}

TEST(Rops_D, AnUntearableRopeHoldsAndAFreeEndHangs) {
    RopeRig rig;
    Rops_D& r = rig.make(true, false, 35, true, [&](Rops_D& rope) {
        rope.NotBrokenRope = true;
        rope.JointEnd = &rig.end->transform();
        rope.EndRopeJoint = true;
    });
    // 5 s is well past the 3 s wait, so a rope able to tear would have had its chance.
    rig.steps(64 * 5);
    EXPECT_TRUE(r.EndRopeJoint);
    EXPECT_GT(rig.point(10).x, 3.0f) << "stretched toward its far end, out of reach, it holds";
    EXPECT_EQ(r.Ropes[5]->gameObject().tag(), "Untagged") << "an untearable rope is not climbed";
    RopeRig free;
    Rops_D& f = free.make();
    f.EndRopeJoint = true; // no far end: the rope hangs free
    // 34 pairs of 0.257 make about 8.7 units, so the free end of a rope hung at y 5 comes to rest
    // well below 0.
    free.steps(64 * 4);
    EXPECT_NEAR(free.point(34).x, 0.0f, 0.05f);
    EXPECT_LT(free.point(34).y, 0.0f);
}

TEST(Rops_D, ACutSoundsOnceAndTheResetPollTiesItAndRearmsTheSound) {
    RopeRig rig;
    Rops_D& r = rig.make(true, false, 35, true, [&](Rops_D& rope) {
        rope.JointEnd = &rig.end->transform();
        rope.EndRopeJoint = true; // the start value: tied
        // Stretching cannot tear this rope, so the sounds counted below come from the cuts.
        rope.NotBrokenRope = true;
    });
    // The zone and the boy stand 9 units apart and the test calls onTriggerEnter itself, so a
    // round holds exactly one entry.
    auto& zone = rig.sensor("Cut Zone", {0, 0, 0}, {1, 1}, "Untagged");
    auto& cut = zone.addComponent<Kestrune_456::TriggerForPlayer>();
    cut.ropeBeat = &r;
    auto& boy = rig.sensor("Boy", {0, 9, 0}, {0.3f, 0.3f});
    rig.steps(2);
    EXPECT_TRUE(r.tearSoundArmed());
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        cut.onTriggerEnter(*boy.getComponent<engine::BoxCollider2D>());
        EXPECT_FALSE(r.EndRopeJoint);
        rig.steps(1);
        // The count runs on from the start of the test, so the expected total equals the round
        // number.
        EXPECT_EQ(rig.tears(), round) << "a cut by another mechanism sounds on the next step";
        rig.steps(30);
        EXPECT_EQ(rig.tears(), round) << "and only once";
        // The flag is a request: the rope finds it on its next step, resets itself and clears it.
        rig.hub->ResetScript = true;
        rig.steps(1);
        EXPECT_FALSE(rig.hub->ResetScript);
        EXPECT_TRUE(r.EndRopeJoint);
        EXPECT_TRUE(r.tearSoundArmed());
    }
}

TEST(Rops_D, TheHookGivesWayOnTheThirdLandingAndTheResetHangsItBack) {
    RopeRig rig;
    Rops_D& r = rig.make(true, true);
    auto& boyObject = rig.at("Boy", {0, -4, 0});
    boyObject.setTag("Player");
    // The boy is inactive, so his own steps do not run, and the landings are delivered by direct
    // calls.
    boyObject.setActive(false);
    auto& boy = boyObject.addComponent<Kestrune_456::Play_Boy>();
    auto& body = boyObject.addComponent<engine::BoxCollider2D>();
    rig.steps(2);
    ASSERT_TRUE(r.hookVariant());
    const engine::Vector3 boxStart = rig.box->transform().position();
    // One landing. The trigger uses BrokeGroundHit up, so the flag has to be set again before each
    // call.
    auto land = [&] {
        boy.BrokeGroundHit = true;
        rig.hits->onTriggerEnter(body);
        EXPECT_FALSE(boy.BrokeGroundHit);
        rig.steps(20);
    };
    land();
    land();
    EXPECT_TRUE(r.BrokeHock);
    EXPECT_NEAR(r.InfoRope.anchorMex, -0.2f, 0.011f) << "the box sags 0.1 a landing";
    // The hook follows the last of the 35 points, index 34, with exactly the same x.
    EXPECT_EQ(rig.hook->transform().position().x, rig.point(34).x);
    land();
    EXPECT_FALSE(r.BrokeHock) << "the third landing breaks the hook";
    // 120 steps outlast the fade, which takes alpah from 1 to just below 0.
    rig.steps(120);
    EXPECT_LT(r.InfoRope.alpah, 0.0f) << "its line fades over 100 steps";
    EXPECT_EQ(rig.hook->getComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Static);
    EXPECT_FALSE(rig.hook->getComponent<engine::HingeJoint2D>()->enabled());
    // Three resets in a row are one.
    for (int i = 0; i < 3; ++i) {
        rig.hub->ResetScript = true;
        rig.steps(1);
    }
    EXPECT_FALSE(rig.hub->ResetScript);
    EXPECT_TRUE(r.BrokeHock);
    // The landing count has to go back together with the hook; left at 3, it could break the hook
    // again on the next landing.
    EXPECT_EQ(rig.hits->ropeBrokenHits, 0);
    EXPECT_EQ(r.InfoRope.alpah, 1.0f);
    EXPECT_TRUE(rig.hook->getComponent<engine::HingeJoint2D>()->enabled());
    EXPECT_EQ(rig.box->transform().position(), boxStart);
    land();
    land();
    EXPECT_TRUE(r.BrokeHock) << "counting starts again after the reset";
}

TEST(Rops_D, AnInactiveHookRopeIsSwitchedOnAtTheSixthLanding) {
    RopeRig rig;
    // With its_Trigger false, landings three to five leave the hook whole, though three break it
    // on an active rope. The sixth switches the rope on and breaks the hook as well.
    Rops_D& r = rig.make(false, true);
    auto& boyObject = rig.at("Boy", {0, -4, 0});
    boyObject.setTag("Player");
    auto& boy = boyObject.addComponent<Kestrune_456::Play_Boy>();
    auto& body = boyObject.addComponent<engine::BoxCollider2D>();
    rig.steps(2);
    for (int landing = 1; landing <= 6; ++landing) {
        boy.BrokeGroundHit = true;
        rig.hits->onTriggerEnter(body);
        rig.steps(1);
        EXPECT_EQ(r.its_Trigger, landing >= 6) << "landing " << landing;
        EXPECT_EQ(r.BrokeHock, landing < 6) << "an inactive rope's hook does not give way";
    }
}

TEST(Rops_D, ARopeItCannotBuildIsLoggedOnceAndLeftOut) {
    struct Case {
        const char* name;
        int points;
        bool joint;
        const char* said;
    };
    // Each row has a single cause: too few points to form a pair while the joint is there, or
    // enough points without a joint.
    for (const Case& c : {Case{"OnePoint", 1, true, "'segmentLength' is 1"}, Case{"NoPoints", 0, true, "'segmentLength' is 0"},
                          Case{"NoJoint", 35, false, "child 'Joint' is missing"}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Forgets which once-only messages were already written, so each case can log its own.
        engine::Log::resetOnce();
        RopeRig rig;
        Rops_D& r = rig.make(true, false, c.points, c.joint);
        rig.steps(30);
        // Called directly as well, to show that an unusable rope takes both calls without a second
        // message.
        r.step();
        r.draw();
        EXPECT_FALSE(r.usable());
        EXPECT_EQ(log.count(c.said), 1);
    }
    // A hook rope whose box or hook is missing still hangs; the hook is left out, said once.
    engine::LogCapture log;
    engine::Log::resetOnce();
    RopeRig rig;
    // Setting ClimbingObjectBox_ asks for the hook, but the rig was told not to build the children
    // it needs.
    rig.make(true, false, 35, true, [&](Rops_D& rope) { rope.ClimbingObjectBox_ = &rig.end->transform(); });
    rig.steps(30);
    EXPECT_TRUE(rig.r->usable());
    EXPECT_EQ(log.count("'Box Hook/Hook Box' or 'Box Hook/Climbing BOX' is missing"), 1);
}

TEST(ClimbObjects, ADroppedObjectSwingsAndSettles) {
    test::HazardRig rig;
    auto& o = rig.at("Hanging", {0, 0, 0});
    o.setActive(false);
    auto& c = o.addComponent<Kestrune_456::ClimbObjects>();
    c.startPosition = 0.3f;
    o.setActive(true);
    rig.steps(1);
    const float start = o.transform().localEulerAngles().z;
    // The start pose is 75 * sin(0.6), about 42.35 degrees, with suwing as the amplitude.
    EXPECT_NEAR(start, 75.0f * std::sin(0.3f / 0.5f), 1e-3f);
    rig.steps(10);
    EXPECT_EQ(o.transform().localEulerAngles().z, start) << "it hangs until dropped";
    c.Drop = true;
    // A minute of swinging brings the amplitude down from 75 to below 5; the reset restores it and
    // the start angle.
    rig.steps(64 * 60);
    EXPECT_LT(c.suwing, 5.0f);
    c.reset = true;
    rig.steps(1);
    EXPECT_FALSE(c.Drop);
    EXPECT_EQ(c.suwing, 75.0f);
    EXPECT_NEAR(o.transform().localEulerAngles().z, start, 1e-3f);
    // Zero and negative speeds are both refused. Drop is set so that a swing would show if the
    // object did run.
    for (float speed : {0.0f, -1.0f}) {
        engine::LogCapture log;
        engine::Log::resetOnce();
        auto& bad = rig.at("Bad Hanging", {0, 0, 0});
        bad.setActive(false);
        auto& b = bad.addComponent<Kestrune_456::ClimbObjects>();
        b.Speed = speed;
        b.Drop = true;
        bad.setActive(true);
        rig.steps(30);
        EXPECT_FALSE(b.usable());
        EXPECT_EQ(log.count("field 'Speed' is"), 1);
        EXPECT_EQ(bad.transform().localEulerAngles().z, 0.0f) << "no pose from a division by a bad speed";
    }
}

} // namespace
