#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/MovingPlatformStick.h"
#include "player/SlidDownPlayer.h"
#include "support/BoyWorld.h"

using namespace kestrune::engine;
using Kestrune_456::MovingPlatformStick;
using Kestrune_456::SlidDownPlayer;
using kestrune::test::BoyWorld;

namespace kestrune_test_riding {

// Moves and turns its object by a fixed amount in every frame update, as a platform mechanism would.
struct PlatformMover : Component {
    float dx = 0;
    float turn = 0;
    int fromFrame = 0;
    int seen = 0;
    void onFrame() override {
        if (seen++ < fromFrame) return;
        auto& t = transform();
        t.setPosition(t.position() + Vector3(dx, 0, 0));
        if (turn != 0) t.setRotation(Quaternion::Euler(0, 0, t.eulerAngles().z + turn));
    }
};
KESTRUNE_REGISTER_COMPONENT(PlatformMover, t) {
    t.field("dx", &PlatformMover::dx);
    t.field("turn", &PlatformMover::turn);
    t.field("fromFrame", &PlatformMover::fromFrame);
}

// Takes the boy's position after his own step, before the riding step after all updates.
struct StepProbe : Component {
    Vector3 afterStep;
    void onFrame() override { afterStep = transform().position(); }
};
KESTRUNE_REGISTER_COMPONENT(StepProbe, t) {}

} // namespace kestrune_test_riding

namespace {

constexpr int kGround = 8388608;
// The head-room rays start 0.05 above the feet's ray origin, a skin above the feet.
constexpr float kRayStart = 0.02f + 0.05f;

void withHeadRoom(BoyWorld& w) { w.boyComponents.push_back({"SlidDownPlayer", nlohmann::json::object()}); }

} // namespace

TEST(SlidDownPlayer, LowCeilingCrouchesSlowsAndForbidsTheJump) {
    struct Row {
        float measured;
        float height;
        bool checke;
    };
    for (const Row row : std::vector<Row>{{1.5f, 1.35f, false}, {0.9f, 1.08f, true}, {2.4f, 2.15f, false}}) {
        SCOPED_TRACE(row.measured);
        BoyWorld w;
        w.blocks.push_back({-20, 20, -1, 0});
        w.blocks.push_back({-3, 3, kRayStart + row.measured, 4});
        withHeadRoom(w);
        w.script = "30 press up\n40 release up\n";
        ASSERT_TRUE(w.load());
        auto* slid = w.boy->gameObject().getComponent<SlidDownPlayer>();
        ASSERT_NE(slid, nullptr);
        w.frames(60);
        EXPECT_NEAR(slid->SlidDownValue, row.measured, 1e-3f);
        auto* box = w.boy->gameObject().getComponent<BoxCollider2D>();
        EXPECT_NEAR(box->size().y, row.height, 1e-3f);
        EXPECT_NEAR(box->offset().y, row.height / 2, 1e-3f) << "the collider's bottom stays at the feet";
        EXPECT_EQ(w.boy->checkeFrame, row.checke);
        if (row.measured < 2.29f) {
            // The penalty is floored: a measure a hair above the ceiling's height gives one less.
            EXPECT_NEAR(slid->PlayerSpeed, std::fabs((row.measured - 2.5f) * 30), 1.0f);
            EXPECT_EQ(slid->PlayerSpeed, std::floor(std::fabs((std::fabs(slid->smooth) - 2.5f) * 30)));
            EXPECT_NEAR(w.y(), 0, 1e-3f) << "no jump under the ceiling";
        }
    }
}

TEST(SlidDownPlayer, CrawlIsSlowerThanTheWalk) {
    float walked[2];
    for (int low = 0; low < 2; ++low) {
        BoyWorld w;
        w.blocks.push_back({-20, 40, -1, 0});
        if (low) w.blocks.push_back({-3, 40, kRayStart + 1.5f, 4});
        withHeadRoom(w);
        w.script = "10 press right\n";
        ASSERT_TRUE(w.load());
        w.frames(70);
        const float x0 = w.x();
        w.frames(60);
        walked[low] = w.x() - x0;
    }
    EXPECT_GT(walked[0], 0.5f);
    EXPECT_NEAR(walked[1] / walked[0], 0.7f, 0.05f) << "a 30 penalty of the 100 walk target";
}

TEST(SlidDownPlayer, ClimbingGivesTheClimbCollider) {
    struct Row {
        float reach;
        float width;
    };
    for (const Row row : std::vector<Row>{{2.5f, 0.25f}, {1.0f, 0.35f}}) {
        BoyWorld w;
        w.blocks.push_back({-20, 20, -1, 0});
        withHeadRoom(w);
        // The climbing component's stand-in (tests/support) carries the two fields read.
        w.boyComponents.push_back({"RayCastsClimb", {{"itsClimb", true}, {"getDistance", row.reach}}});
        ASSERT_TRUE(w.load());
        w.frames(3);
        auto* slid = w.boy->gameObject().getComponent<SlidDownPlayer>();
        auto* box = w.boy->gameObject().getComponent<BoxCollider2D>();
        EXPECT_EQ(slid->SlidDownValue, 1.5f);
        EXPECT_NEAR(box->size().y, 1.35f, 1e-4f);
        EXPECT_NEAR(box->size().x, row.width, 1e-4f);
        EXPECT_NEAR(slid->SlideSlopeSpeed, 0.27f, 1e-4f);
    }
}

namespace {

// The boy on a platform block (a moving one when dx or turn is set), with the riding component.
struct RideRig {
    BoyWorld w;
    Object* platform = nullptr;
    MovingPlatformStick* ride = nullptr;
    void build(float dx, float turn, int fromFrame, float px = 0) {
        w.blocks.push_back({-40, -6, -1, 0});
        w.extra.object(100, "Platform")
            .layer(23)
            .position(px, -0.5f)
            .component("BoxCollider2D", {{"size", {8, 1}}})
            .component("PlatformMover", {{"dx", dx}, {"turn", turn}, {"fromFrame", fromFrame}});
        w.boyComponents.push_back({"MovingPlatformStick", {{"collisionMask", kGround}}});
    }
    bool load() {
        if (!w.load()) return false;
        platform = w.runner.world().find("Platform");
        ride = w.boy->gameObject().getComponent<MovingPlatformStick>();
        return platform && ride;
    }
};

} // namespace

TEST(MovingPlatformStick, CarriesTheBoyAfterAllUpdatesAndSwitchesThePhysicsBeat) {
    RideRig rig;
    rig.build(0.1f, 0, 20);
    ASSERT_TRUE(rig.load());
    rig.w.frames(20);
    EXPECT_EQ(Physics2D::simulationMode(rig.w.runner.world()), SimulationMode2D::FixedUpdate) << "at rest";
    // The platform was followed while it stood, so its first move carries the boy at once.
    for (int f = 0; f < 10; ++f) {
        const float before = rig.w.x();
        rig.w.frames(1);
        EXPECT_NEAR(rig.w.x() - before, 0.1f, 1e-4f);
    }
    EXPECT_EQ(Physics2D::simulationMode(rig.w.runner.world()), SimulationMode2D::Update) << "carried";
}

TEST(MovingPlatformStick, ANewPlatformGivesOneFrameWithoutCarry) {
    RideRig rig;
    rig.build(0.1f, 0, 0);
    ASSERT_TRUE(rig.load());
    rig.w.frames(10);
    // A second moving platform replaces the first under the boy.
    Object& other = rig.w.runner.world().createObject("Other");
    other.setLayer(23);
    other.transform().setPosition(Vector3(rig.w.x(), -0.4f, 0));
    other.addComponent<BoxCollider2D>().setSize(Vector2(2, 0.8f));
    other.addComponent<kestrune_test_riding::PlatformMover>().dx = -0.05f;
    rig.platform->setActive(false);
    float before = rig.w.x();
    rig.w.frames(1);
    EXPECT_NEAR(rig.w.x(), before, 1e-4f) << "a new platform: no carry in its first frame";
    before = rig.w.x();
    rig.w.frames(1);
    EXPECT_NEAR(rig.w.x() - before, -0.05f, 1e-4f);
}

TEST(MovingPlatformStick, TurnsTheBoyAboutThePlatformCentre) {
    RideRig rig;
    rig.build(0, 10, 10, -1.0f);
    rig.w.boyComponents.push_back({"StepProbe", nlohmann::json::object()});
    ASSERT_TRUE(rig.load());
    rig.w.frames(10);
    const Vector3 c = rig.platform->transform().position();
    rig.w.frames(1);
    // Measured from where the boy's own step left him to where the riding step put him.
    const Vector3 p0 = rig.w.boy->gameObject().getComponent<kestrune_test_riding::StepProbe>()->afterStep;
    const Vector3 p1 = rig.w.boy->transform().position();
    const float a0 = std::atan2(p0.y - c.y, p0.x - c.x), a1 = std::atan2(p1.y - c.y, p1.x - c.x);
    EXPECT_NEAR((a1 - a0) * 57.29578f, 10.0f, 0.05f);
    EXPECT_NEAR(std::hypot(p1.x - c.x, p1.y - c.y), std::hypot(p0.x - c.x, p0.y - c.y), 1e-3f);
}

TEST(MovingPlatformStick, PushesTheBoyOutOfAWallSideways) {
    BoyWorld w;
    w.blocks.push_back({-20, 20, -1, 0});
    // The side cast starts a box thickness right of the boy's left step point (0.155 left of him).
    w.blocks.push_back({-0.155f + 0.001f + 0.2f, 3, 0.3f, 4});
    w.boyComponents.push_back({"MovingPlatformStick", {{"collisionMask", kGround}}});
    ASSERT_TRUE(w.load());
    w.frames(1);
    EXPECT_NEAR(w.x(), -0.129f, 1e-3f);
    w.frames(5);
    EXPECT_NEAR(w.x(), -0.129f, 1e-3f) << "out of the wall, nothing more";
}
