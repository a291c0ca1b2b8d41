#include "player/FlipRaysClimbing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneRunner.h"
#include "support/SceneBuilder.h"

namespace {

using namespace kestrune;
using Kestrune_456::FlipRaysClimbing;
using engine::Vector2;

constexpr int kMask = 1 << 23;
const Vector2 P(10, 5); // the corner point of every probe case

struct Box {
    float x0, x1, y0, y1;
    float angle = 0; // turned about its centre, degrees
};

// A level of the given blocks around P and a probe component on an object of its own.
struct Probes {
    engine::SceneRunner runner;
    FlipRaysClimbing* probe = nullptr;
    std::vector<engine::Object*> objects;

    explicit Probes(const std::vector<Box>& boxes) {
        kestrune::test::SceneBuilder scene;
        int id = 1;
        for (const Box& b : boxes) {
            scene.object(id, "Box " + std::to_string(id))
                .layer(23)
                .position((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2)
                .rotation(0, 0, b.angle)
                .component("BoxCollider2D", {{"size", {b.x1 - b.x0, b.y1 - b.y0}}});
            ++id;
        }
        const std::string s = scene.text();
        std::string error;
        EXPECT_TRUE(runner.loadSceneText(s, "probes.json", error)) << error;
        for (const auto& o : runner.world().objects()) objects.push_back(o.get());
        probe = &runner.world().createObject("Probe").addComponent<FlipRaysClimbing>();
    }
};

// Small boxes on the four diagonals (hit by exactly one diagonal probe each) and one over the
// upward probe of a boy facing right.
const Box D0{P.x + 0.25f, P.x + 0.35f, P.y - 0.35f, P.y - 0.25f};
const Box D1floor{P.x - 0.6f, P.x - 0.1f, P.y - 0.45f, P.y - 0.3f}; // flat: D1 meets its top face
const Box D1{P.x - 0.35f, P.x - 0.25f, P.y - 0.35f, P.y - 0.25f};
const Box D2{P.x - 0.35f, P.x - 0.25f, P.y + 0.25f, P.y + 0.35f};
const Box D3{P.x + 0.25f, P.x + 0.35f, P.y + 0.25f, P.y + 0.35f};
const Box U{P.x + 0.01f, P.x + 0.11f, P.y + 0.7f, P.y + 0.8f}; // over the right-hand start only

struct PatternCase {
    const char* name;
    std::vector<Box> boxes;
    int facingGear, facing;
    bool bottomRight, bottomLeft, topHit, butCant, block, cant;
    int facingClimb;
};

TEST(FlipRaysClimbing, CornerPatternsSetTheFlagsAndTheClimbSide) {
    const std::vector<PatternCase> cases = {
        // name              boxes         gear face  BR     BL     top    but    block  cant   side
        {"nothing", {}, 0, 1, false, false, false, false, false, false, 0},
        {"ledge right", {D0}, 0, 1, true, false, false, false, false, false, 1},
        {"ledge left", {D1}, 0, 1, false, true, false, false, false, false, -1},
        {"both below, facing right on a flat left", {D0, D1floor}, 0, 1, false, false, false, false, false, true, 1},
        {"both below, facing left", {D0, D1floor}, 0, -1, false, false, false, false, false, true, -1},
        {"wall over the right ledge", {D0, D3}, 0, 1, false, false, false, true, false, false, 1},
        {"wall over the left ledge", {D1, D2}, 0, 1, false, false, false, true, false, false, -1},
        {"crossed D0 D2", {D0, D2}, 0, 1, false, false, false, false, true, false, 1},
        {"crossed D1 D3", {D1, D3}, 0, 1, false, false, false, false, true, false, -1},
        {"only upper left", {D2}, 0, 1, false, false, true, false, false, true, 0},
        {"only upper right", {D3}, 0, 1, false, false, true, false, false, true, 0},
        {"both upper", {D2, D3}, 0, 1, false, false, false, false, false, true, 0},
        {"three but D0", {D1, D2, D3}, 0, 1, false, false, true, true, true, true, -1},
        {"roof over a right-facing boy", {D0, U}, 0, 1, true, false, false, true, false, false, 1},
        {"roof beside a left-facing boy", {D0, U}, 0, -1, true, false, false, false, false, false, 1},
        {"gear forces the side", {D0}, -1, 1, true, false, false, true, false, false, -1},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        Probes w(c.boxes);
        FlipRaysClimbing& p = *w.probe;
        EXPECT_TRUE(p.RayPoints(P, c.facingGear, c.facing, kMask));
        EXPECT_EQ(p.BottumRight, c.bottomRight);
        EXPECT_EQ(p.BottumLeft, c.bottomLeft);
        EXPECT_EQ(p.topRight_topLeft_HIT, c.topHit);
        EXPECT_EQ(p.But_Cant_Climb, c.butCant);
        EXPECT_EQ(p.But_Cant_Climb_Block, c.block);
        EXPECT_EQ(p.Cant_Climb, c.cant);
        EXPECT_EQ(p.facingClimb, c.facingClimb);
    }
}

TEST(FlipRaysClimbing, CrossedPatternLatchesAndThePlatformIsTheLedgeBelow) {
    Probes w({D0, D2});
    FlipRaysClimbing& p = *w.probe;
    p.RayPoints(P, 0, 1, kMask);
    ASSERT_TRUE(p.But_Cant_Climb_Block);
    // The crossed pattern is gone (the probes look elsewhere), the latch stays.
    p.RayPoints(P + Vector2(50, 0), 0, 1, kMask);
    EXPECT_TRUE(p.But_Cant_Climb_Block);
    EXPECT_FALSE(p.But_Cant_Climb);

    Probes ledge({D0});
    ledge.probe->RayPoints(P, 0, 1, kMask);
    ASSERT_NE(ledge.probe->hitPlatform.get(), nullptr);
    EXPECT_EQ(&ledge.probe->hitPlatform->gameObject(), ledge.objects[0]);
    // Both lower probes hitting leave the platform as it was.
    Probes both({D0, D1floor});
    both.probe->RayPoints(P, 0, 1, kMask);
    EXPECT_EQ(both.probe->hitPlatform.get(), nullptr);
}

struct PointCase {
    const char* name;
    std::vector<Box> boxes;
    Vector2 up, down;
    bool groundOrWall;
    bool slopeWalked;
};

TEST(FlipRaysClimbing, UpEdgeAndDownPoints) {
    // A block whose top-left corner is at P (the boy climbs toward +x), with what lies below it.
    const Box block{P.x + 0.045f, P.x + 3, P.y - 4, P.y + 0.02f};
    const Box ground{P.x - 3, P.x + 3, P.y - 3.2f, P.y - 2.2f};
    const float t30 = 30 * 3.14159265f / 180;
    // A 30 degree slope through P, rising to the right.
    const Box slope{P.x - 2, P.x + 2, P.y - 0.5f, P.y, 30};
    const std::vector<PointCase> cases = {
        {"no hit: 2.48 below, 0.2 back", {}, {P.x + 0.25f, P.y}, {P.x - 0.2f, P.y - 2.48f}, false, false},
        {"flat top over a drop", {block}, {P.x + 0.25f, P.y}, {P.x - 0.2f, P.y - 2.48f}, false, false},
        {"flat top over ground", {block, ground}, {P.x + 0.25f, P.y}, {P.x - 0.2f + 0.0516f * 0.2f, P.y - 2.2f}, true,
         false},
        // The down probe runs above a slope falling away toward the boy.
        {"slope", {slope}, {P.x + 0.25f * std::cos(t30), P.y + 0.5f * std::sin(t30)}, {}, false, true},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        Probes w(c.boxes);
        FlipRaysClimbing& p = *w.probe;
        p.facingClimb = 1;
        const Vector2 up = p.UpClimbing_position(P, kMask);
        EXPECT_NEAR(up.x, c.up.x, 2e-3f);
        EXPECT_NEAR(up.y, c.up.y, 2e-3f);
        const Vector2 edge = p.EdgeClimbing_position(P);
        EXPECT_FLOAT_EQ(edge.x, P.x - 0.18f);
        EXPECT_FLOAT_EQ(edge.y, P.y);
        const Vector2 down = p.DownClimbing_position(P, kMask);
        EXPECT_EQ(p.Ray_Info.hitClimbingGroundWall, c.groundOrWall);
        if (c.down != Vector2(0, 0)) {
            EXPECT_NEAR(down.y, c.down.y, 2e-3f);
            if (!c.groundOrWall) {
                EXPECT_NEAR(down.x, c.down.x, 2e-3f);
            }
        }
        EXPECT_FLOAT_EQ(p.Ray_Info.rotation_centar.x, P.x - 0.125f);
        EXPECT_EQ(p.WallAngleChack(P, kMask), c.slopeWalked);
    }
}

TEST(FlipRaysClimbing, DownProbeAlongAVerticalFaceAndUnderALever) {
    // The face below the corner is met by the first cast: the second runs down the wall.
    const Box wall{P.x - 1, P.x + 0.05f, P.y - 4, P.y - 0.05f};
    Probes w({wall});
    FlipRaysClimbing& p = *w.probe;
    p.facingClimb = -1; // the block is on the left: the boy hangs on its right
    const Vector2 down = p.DownClimbing_position(P, kMask);
    const float theta = 3.14159265f / 2 - 0.075f;
    EXPECT_NEAR(down.x, P.x + 2.48f * std::cos(theta), 2e-3f);
    EXPECT_NEAR(down.y, P.y - 2.48f * std::sin(theta), 2e-3f);
    EXPECT_FALSE(p.Ray_Info.hitClimbingGroundWall);
    // A hit under an engaged climb lever cancels the climb; a covered corner sets dont_climb.
    const Box ground{P.x - 3, P.x + 3, P.y - 3.2f, P.y - 2.2f};
    Probes g({ground});
    g.probe->facingClimb = 1;
    g.probe->ClimbSwitchEnable = true;
    g.probe->But_Cant_Climb = true;
    g.probe->DownClimbing_position(P, kMask);
    EXPECT_TRUE(g.probe->falseClimb);
    EXPECT_TRUE(g.probe->Ray_Info.dont_climb);
}

TEST(FlipRaysClimbing, WallDistanceAtHeadHeight) {
    Probes w({{P.x + 0.4f, P.x + 1, P.y, P.y + 1}});
    EXPECT_NEAR(w.probe->HitWallUpClimb(P, 1, kMask), 0.4f, 1e-3f);
    EXPECT_FLOAT_EQ(w.probe->HitWallUpClimb(P, -1, kMask), 1.0f);
}

} // namespace
