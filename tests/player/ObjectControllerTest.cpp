/*
 * Places a boy on a floor with either a pushable box or a cart with handle points, drives him by
 * key scripts, and compares the box's speed and the controller's flags with expected numbers.
 * PushRig and HandleRig collect the scene first, and load() then builds it and looks up the
 * objects, so blocks must be changed before load() and the pointers are usable only after it
 * returns true. The final test works on a bare world and asks the handle component directly which
 * point it offers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/InObjectPointPosition.h"
#include "player/ObjectController.h"
#include "player/ObjectWightSpeed.h"
#include "support/BoyWorld.h"

using namespace kestrune::engine;
using Kestrune_456::InObjectPointPosition;
using Kestrune_456::ObjectController;
using Kestrune_456::ObjectWightSpeed;
using kestrune::test::BoyWorld;
using kestrune::test::SceneBuilder;

namespace {

constexpr int kGround = 8388608; // layer 23
// Bit 12 matches the layer given to the cart in HandleRig. The boxes sit on layer 23, so this mask
// does not cover them.
constexpr int kHandles = 1 << 12;
// A 2-wide box centred this far from the boy has his stand point right where he stands.
constexpr float kStandGap = 1.0f + 0.5f + 0.05f + 0.04f;

// A boy on a long floor with his pushing component, and a box of the given record in front of him.
struct PushRig {
    BoyWorld w;
    Object* box = nullptr;
    ObjectController* objects = nullptr;
    ObjectWightSpeed* record = nullptr;

    // The box is 2 wide, so the default centre of 2.175 puts its near face at 1.175, some way in
    // front of the boy; he has to walk up to it before he can push.
    explicit PushRig(nlohmann::json recordFields, float boxX = 1.175f + 1.0f, float angle = 0, bool withRecord = true,
                     bool withBody = true) {
        // A block is given as left, right, bottom and top, so this floor runs from x -30 to 60
        // with its surface at y 0.
        w.blocks.push_back({-30, 60, -1, 0});
        w.boyComponents.push_back({"ObjectController", {{"PushingMask", kHandles}, {"ColitionMaskGrund", kGround},
                                                       {"CastSize", {0.6, 1.0}}, {"CastPosition", {0.3, 1.6}}}});
        // The centre at 0.75 is half the box's height of 1.5, so an untilted box starts with its
        // underside on the floor.
        auto o = w.extra.object(100, "Box").tag("BoxObject").layer(23).position(boxX, 0.75f).rotation(0, 0, angle);
        if (withBody) o.component("Rigidbody2D", {{"mass", 5}, {"constraints", 4}});
        o.component("BoxCollider2D", {{"size", {2.0, 1.5}}, {"sharedMaterial", {{"friction", 0}, {"bounciness", 0}}}});
        if (withRecord) o.component("ObjectWightSpeed", recordFields);
    }
    bool load(const std::string& script) {
        w.script = script;
        if (!w.load()) return false;
        box = w.runner.world().find("Box");
        objects = w.boy->gameObject().getComponent<ObjectController>();
        record = box ? box->getComponent<ObjectWightSpeed>() : nullptr;
        // A missing record does not fail the load, because one test leaves it out on purpose;
        // tests that read record must have built the box with it.
        return box && objects;
    }
    float boxX() const { return box->transform().position().x; }
    float boxVx() const { return box->getComponent<Rigidbody2D>()->velocity().x; }
};

} // namespace

// The push speed is the weight factor |(weight - 110) / 10| (truncated) times 0.23 per second.
TEST(ObjectController, PushSpeedFollowsTheWeight) {
    struct Row {
        int weight;
        float speed;
    };
    // For weight 15, (15 - 110) / 10 is -9.5, cut to 9, and 9 times 0.23 gives 2.07. Weight 110
    // gives 0, a box that cannot be moved, and above 110 the factor grows again: 130 gives 2, so
    // 0.46.
    for (const Row row : std::vector<Row>{{10, 2.3f}, {15, 2.07f}, {100, 0.23f}, {110, 0.0f}, {130, 0.46f}}) {
        SCOPED_TRACE(row.weight);
        PushRig rig(nlohmann::json{{"My_Wight", row.weight}});
        ASSERT_TRUE(rig.load("2 press right\n"));
        const float start = rig.boxX();
        // The first second lets him reach the box and come up to speed; the distance is measured
        // over the second one.
        rig.w.frames(60);
        EXPECT_TRUE(rig.objects->OnPush);
        EXPECT_TRUE(rig.w.boy->onPush);
        EXPECT_NEAR(rig.boxVx(), row.speed, 0.01f);
        const float x0 = rig.boxX();
        rig.w.frames(60);
        EXPECT_NEAR(rig.boxX() - x0, row.speed, 0.05f) << "one second of pushing";
        if (row.speed == 0) {
            // Compared with the place before any contact, so this covers both seconds, including
            // the moment he runs into the box.
            EXPECT_NEAR(rig.boxX(), start, 1e-3f);
        }
        // The boy stays behind the box at his stand point while it moves.
        EXPECT_NEAR(rig.boxX() - rig.w.x(), 1.0f + 0.5f + 0.05f + 0.04f, 0.02f);
    }
}

TEST(ObjectController, MeetingTakesTwoFramesBeforeThePush) {
    PushRig rig(nlohmann::json{{"My_Wight", 10}});
    ASSERT_TRUE(rig.load("0 press right\n"));
    int firstHit = -1, firstPush = -1;
    // Steps one frame at a time to catch the first frame of each state. The limit of 40 ends the
    // loop if the push never comes, and firstPush then stays -1 and fails the difference below.
    for (int f = 0; f < 40 && firstPush < 0; ++f) {
        rig.w.frames(1);
        if (firstHit < 0 && rig.objects->BoxHit) firstHit = f;
        if (rig.objects->OnPush) firstPush = f;
    }
    ASSERT_GE(firstHit, 0);
    EXPECT_EQ(firstPush - firstHit, 2) << "the record in the first frame, the body in the second";
}

// A big one-way object starts at 0.7 and gains half a unit per second; it does not move the other way.
TEST(ObjectController, BigObjectStartsAtItsFloorSpeed) {
    // An ordinary box of weight 100 moves at 0.23, as in the table of the first test. The same
    // weight here has to give 0.7 - 0.5 * 0.02 = 0.69.
    PushRig rig(nlohmann::json{{"My_Wight", 100}, {"LocationForPosition", 0.5}, {"OnlyThisDarection", 1}}, 1.175f + 1.5f);
    ASSERT_TRUE(rig.load("2 press right\n"));
    rig.w.frames(30);
    ASSERT_TRUE(rig.objects->bigObject);
    ASSERT_TRUE(rig.objects->OnPush);
    EXPECT_NEAR(rig.boxVx(), 0.7f - 0.5f * 0.02f, 0.01f) << "below 0.7 the speed is held at 0.7 less half a step";
}

TEST(ObjectController, TiltDecidesWhetherTheBoxIsPushed) {
    struct Row {
        float angle;
        bool pushed;
    };
    // What counts is the tilt from the nearest quarter turn: 95 degrees is 5 past 90 and is pushed
    // like a nearly flat box. The limit lies somewhere between the 20 that is pushed and the 30
    // that is not.
    for (const Row row : std::vector<Row>{{20, true}, {-20, true}, {30, false}, {95, true}}) {
        SCOPED_TRACE(row.angle);
        PushRig rig(nlohmann::json{{"My_Wight", 10}}, 1.175f + 1.0f, row.angle);
        ASSERT_TRUE(rig.load("2 press right\n"));
        rig.box->getComponent<Rigidbody2D>()->setGravityScale(0);
        rig.w.frames(40);
        EXPECT_EQ(rig.objects->OnPush, row.pushed);
        if (row.pushed) {
            // Both sides are taken without sign, so 20 and -20 expect the same size and the
            // direction of the frame is left unchecked.
            EXPECT_NEAR(std::fabs(rig.objects->pushBoxAnimationFrame), std::fabs(std::remainder(row.angle, 90.0f)), 0.5f);
        } else {
            EXPECT_EQ(rig.objects->pushBoxAnimationFrame, 0);
        }
    }
}

TEST(ObjectController, AWallBehindStopsAPullButNotAPush) {
    for (bool wall : {false, true}) {
        SCOPED_TRACE(wall);
        // The boy stands at his stand point behind the box; with Ctrl held he pulls it by walking back.
        PushRig rig(nlohmann::json{{"My_Wight", 10}}, kStandGap);
        // The wall stands on the floor behind the boy, from x -3 to -0.2 and 3 high. It must be
        // added before load(), which builds the blocks.
        if (wall) rig.w.blocks.push_back({-3, -0.2f, 0, 3});
        // Ctrl goes down long before left, so he already holds the box when he starts to walk
        // back.
        ASSERT_TRUE(rig.load("1 press leftctrl\n20 press left\n"));
        const float start = rig.boxX();
        rig.w.frames(80);
        if (wall)
            EXPECT_NEAR(rig.boxX(), start, 0.02f);
        else
            EXPECT_LT(rig.boxX(), start - 0.5f);
    }
}

TEST(ObjectController, OnlyTheLeftFootOnGroundMovesNoObjectRight) {
    PushRig rig(nlohmann::json{{"My_Wight", 10}}, kStandGap);
    // The floor ends under the boy's right foot; his left foot still stands.
    rig.w.blocks.clear();
    rig.w.blocks.push_back({-30, 0.1f, -1, 0});
    // The gap runs from x 0.1 to 0.45. The near face of the box is at 1.59 - 1 = 0.59, so the box
    // keeps its ground and only the boy's footing is incomplete.
    rig.w.blocks.push_back({0.45f, 60, -1, 0});
    ASSERT_TRUE(rig.load("2 press right\n"));
    rig.w.frames(30);
    EXPECT_EQ(rig.w.boy->facingGround, -1);
    EXPECT_EQ(rig.objects->getWightAndSetWight, 0) << "no push speed toward the missing ground";
}

// Bad scene data: each logged once, nothing pushed, no crash.
TEST(ObjectController, BoxWithoutRecordOrBodyIsLoggedOnceAndNotPushed) {
    struct Row {
        bool record, body;
        const char* message;
    };
    for (const Row row : std::vector<Row>{{false, true, "has no ObjectWightSpeed"}, {true, false, "has no Rigidbody2D"}}) {
        SCOPED_TRACE(row.message);
        Log::resetOnce();
        LogCapture log;
        PushRig rig(nlohmann::json{{"My_Wight", 10}}, 1.175f + 1.0f, 0, row.record, row.body);
        ASSERT_TRUE(rig.load("2 press right\n"));
        const float start = rig.boxX();
        rig.w.frames(60);
        EXPECT_FALSE(rig.objects->OnPush);
        EXPECT_FALSE(rig.w.boy->onPush);
        // Only the box without a body must stay exactly in place. With a body but no record, it is
        // enough that neither side reports a push.
        if (!row.body) {
            EXPECT_NEAR(rig.boxX(), start, 1e-3f);
        }
        int count = 0;
        // An entry counts only if it holds both the message and the quoted object name, so a
        // warning about another object cannot satisfy the test.
        for (const auto& e : log.entries())
            count += e.text.find(row.message) != std::string::npos && e.text.find("'Box'") != std::string::npos;
        EXPECT_EQ(count, 1);
    }
}

// A door handle: the boy holds it with Ctrl when it is at most 1.8 above his feet, on his side.
namespace {
struct HandleRig {
    BoyWorld w;
    ObjectController* objects = nullptr;
    Object* cart = nullptr;
    void build(float pointHeight, int points, float cartX) {
        w.blocks.push_back({-30, 60, -1, 0});
        w.boyComponents.push_back({"ObjectController", {{"PushingMask", kHandles}, {"ColitionMaskGrund", kGround},
                                                       {"CastSize", {1.2, 1.0}}, {"CastPosition", {0.4, 0.8}}}});
        // As a trigger the cart does not rest on the floor, so the zero gravity scale is what
        // keeps it at its height.
        w.extra.object(100, "Cart")
            .layer(12)
            .position(cartX, 0.5f)
            .component("Rigidbody2D", {{"gravityScale", 0}, {"constraints", 6}})
            .component("BoxCollider2D", {{"size", {1.0, 1.0}}, {"isTrigger", true}})
            .component("InObjectPointPosition");
        // The points' positions are local to the cart.
        w.extra.object(101, "Point0").parent(100).position(-0.5f, pointHeight - 0.5f);
        if (points > 1) w.extra.object(102, "Point1").parent(100).position(0.5f, pointHeight - 0.5f);
    }
    bool load(const std::string& script) {
        w.script = script;
        if (!w.load()) return false;
        objects = w.boy->gameObject().getComponent<ObjectController>();
        cart = w.runner.world().find("Cart");
        return objects && cart;
    }
};
} // namespace

TEST(ObjectController, HandleHeldUpToItsHeightAndOnlyFromItsSide) {
    struct Row {
        float height;
        int points;
        float cartX;
        bool held;
    };
    // The heights 1.75 and 1.9 lie on either side of the limit of 1.8. With a single point, which
    // is the left one, the handle can be held with the cart at 1 but not with the cart at -1,
    // where he stands to its right.
    for (const Row row : std::vector<Row>{{1.75f, 2, 1.0f, true}, {1.9f, 2, 1.0f, false}, {1.75f, 1, 1.0f, true},
                                          {1.75f, 1, -1.0f, false}, {1.75f, 2, -1.0f, true}}) {
        SCOPED_TRACE(testing::Message() << row.height << " " << row.points << " " << row.cartX);
        HandleRig rig;
        rig.build(row.height, row.points, row.cartX);
        // With the cart on his left he first taps left to turn towards it; otherwise the row would
        // fail for his facing and not for the points.
        ASSERT_TRUE(rig.load(row.cartX < 0 ? "1 tap left\n5 press leftctrl\n" : "5 press leftctrl\n"));
        rig.w.frames(30);
        EXPECT_EQ(rig.objects->itsReadyToOpen, row.held);
        rig.w.frames(1);
        EXPECT_EQ(rig.w.boy->itsReadyToOpenPlayer, row.held) << "the boy's flag follows a frame late";
    }
}

TEST(ObjectController, AHeldHandleObjectFollowsTheInput) {
    HandleRig rig;
    rig.build(1.75f, 2, 1.0f);
    // Ctrl comes before left, so the left key pulls the cart and does not turn him, which the
    // facing check at the end confirms.
    ASSERT_TRUE(rig.load("5 press leftctrl\n20 press left\n"));
    rig.w.frames(60);
    ASSERT_TRUE(rig.objects->itsReadyToOpen);
    EXPECT_NEAR(rig.cart->getComponent<Rigidbody2D>()->velocity().x, -1.0f, 0.05f);
    EXPECT_EQ(rig.w.boy->Face_Right, 1) << "he keeps facing the handle while he pulls";
}

TEST(InObjectPointPosition, PicksThePointOnTheBoysSide) {
    World world;
    Object& handle = world.createObject("Handle");
    auto& points = handle.addComponent<InObjectPointPosition>();
    EXPECT_EQ(points.thisTransformChild(-1), nullptr) << "no child 0: none";
    Object& left = world.createObject("Left");
    // Points are told apart by the order in which they are attached: the first child answers for a
    // negative argument, the second for zero and above. Attaching the right one first would swap
    // the sides.
    left.transform().setParent(&handle.transform());
    EXPECT_EQ(points.thisTransformChild(-1), &left.transform());
    EXPECT_EQ(points.thisTransformChild(0), nullptr) << "a single point is not held from the right";
    Object& right = world.createObject("Right");
    right.transform().setParent(&handle.transform());
    EXPECT_EQ(points.thisTransformChild(2), &right.transform());
}
