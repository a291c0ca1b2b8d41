#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "player/Raycast_BoxCollider.h"
#include "support/BoyWorld.h"

using namespace kestrune::engine;
using Kestrune_456::Raycast_BoxCollider;
using kestrune::test::BoyWorld;

TEST(RaycastBoxCollider, RayCountsAndSpacingTable) {
    struct Case {
        float w, h; // shrunk sizes
        int horizontal, vertical;
    } cases[] = {
        {0.31f, 2.11f, 21, 24}, // the boy standing: the vertical count adds both
        {0.31f, 0.25f, 2, 5},   // 2.5 rounds to the even neighbour
        {0.31f, 0.35f, 4, 7},   // 3.5 rounds to the even neighbour
        {0.31f, 0.06f, 2, 4},   // too thin for two rays: still two, or the spacing divides by zero
        {0.0f, 0.0f, 2, 2},     // a degenerate box keeps finite origins
    };
    for (const Case& c : cases) {
        int h = 0, v = 0;
        float hs = 0, vs = 0;
        Raycast_BoxCollider::RaySpacingFor(c.w, c.h, h, v, hs, vs);
        EXPECT_EQ(h, c.horizontal) << c.w << " x " << c.h;
        EXPECT_EQ(v, c.vertical) << c.w << " x " << c.h;
        EXPECT_TRUE(std::isfinite(hs) && std::isfinite(vs)) << c.w << " x " << c.h;
        EXPECT_NEAR(hs, c.h / static_cast<float>(h - 1), 1e-6);
        EXPECT_NEAR(vs, c.w / static_cast<float>(v - 1), 1e-6);
    }
}

TEST(RaycastBoxCollider, OriginsSitASkinInsideTheBox) {
    BoyWorld w;
    w.blocks.push_back({-5, 5, -1, 0});
    w.startX = 2;
    ASSERT_TRUE(w.load());
    w.frames(1);
    const auto& o = w.boy->raycastOrigins;
    EXPECT_NEAR(o.bottomLeft.x, 2 - 0.155f, 1e-5);
    EXPECT_NEAR(o.bottomLeft.y, 0.02f, 1e-5);
    EXPECT_NEAR(o.topRight.x, 2 + 0.155f, 1e-5);
    EXPECT_NEAR(o.topRight.y, 2.13f, 1e-5);
    EXPECT_NEAR(o.center.x, 2, 1e-5);
    EXPECT_NEAR(o.center.y, 0.02f, 1e-5) << "the middle of the bottom edge";
    EXPECT_EQ(w.boy->horizontalRayCount, 21);
    EXPECT_EQ(w.boy->verticalRayCount, 24);
    EXPECT_NEAR(w.boy->horizontalRaySpacing, 2.11f / 20, 1e-5);
    EXPECT_NEAR(w.boy->verticalRaySpacing, 0.31f / 23, 1e-5);
}

TEST(RaycastBoxCollider, TranslateAndRotateAround) {
    BoyWorld w;
    w.startX = 1;
    w.startY = 2;
    ASSERT_TRUE(w.load());
    Raycast_BoxCollider& body = *w.boy;
    body.Translate(Vector3(0, 0, 0));
    body.Translate(Vector3(0, 0, 5));
    EXPECT_EQ(body.transform().position(), Vector3(1, 2, 0)) << "zero and z-only deltas leave it in place";
    body.Translate(Vector3(0.5f, -0.25f, 9));
    EXPECT_NEAR(body.transform().position().x, 1.5f, 1e-6);
    EXPECT_NEAR(body.transform().position().y, 1.75f, 1e-6);
    EXPECT_FLOAT_EQ(body.transform().position().z, 0);
    body.RotateArounds(Vector3(3, 3, 0), Vector3(1, 0, 0), 0);
    EXPECT_NEAR(body.transform().position().x, 1.5f, 1e-6) << "angle 0 whatever the axis";
    body.transform().setPosition(Vector3(1, 0, 0));
    body.RotateArounds(Vector3(0, 0, 0), Vector3(0, 1, 0), 90);
    // New position = point - R(angle) (point - position): (-1, 0) turned by 90 is (0, -1).
    EXPECT_NEAR(body.transform().position().x, 0, 1e-5);
    EXPECT_NEAR(body.transform().position().y, 1, 1e-5);
}

TEST(RaycastBoxCollider, SideBoxCastFindsAWallTheBodyOverlaps) {
    // The cast starts at the far side of the body (0.155 from the middle) and reaches 0.329 across it,
    // so it finds a wall that has come into the body, and how far in.
    struct Case {
        float wallX; // the wall's face: its left face when positive, its right face otherwise
        bool positive, hit;
        float distance;
    } cases[] = {
        {0.1f, true, true, 0.254f},     // 0.075 into the body on the right
        {0.3f, true, false, 0},         // clear of the body
        {-0.1f, false, true, 0.254f},   // the mirror image
        {-0.3f, false, false, 0},
        {-0.3f, true, false, 0},        // the rightward cast does not look left
    };
    for (const Case& c : cases) {
        BoyWorld w;
        if (c.wallX > 0)
            w.blocks.push_back({c.wallX, c.wallX + 1, 0, 3});
        else
            w.blocks.push_back({c.wallX - 1, c.wallX, 0, 3});
        w.boyFields = {{"height", 2.15f}};
        ASSERT_TRUE(w.load());
        const auto info = w.boy->HorizontalDepenetrationCollision(true, c.positive, false, w.boy->collisionMask);
        EXPECT_EQ(info.collitionHit, c.hit) << c.wallX << (c.positive ? " +" : " -");
        EXPECT_NEAR(info.distance, c.distance, 1e-3) << c.wallX << (c.positive ? " +" : " -");
        EXPECT_LT(info.distance, 0.329f);
    }
}

TEST(RaycastBoxCollider, BoxAngleFollowsTheBoxUpVector) {
    BoyWorld w;
    // A thin wall at x = 1; a box standing at x = 0.5 swept right meets it 0.5 - half its width away,
    // turned upright (boxUp along y) or lying down (boxUp along -x: turned 90 degrees).
    w.blocks.push_back({1, 2, -5, 5});
    w.startY = 20;
    ASSERT_TRUE(w.load());
    const auto upright = w.boy->Boxcast2D(Vector3(0, 0, 0), Vector3(0.2f, 1, 0), Vector3(1, 0, 0), 2,
                                          Vector3(0, 1, 0), w.boy->collisionMask);
    ASSERT_TRUE(upright.collitionHit);
    EXPECT_NEAR(upright.distance, 0.9f, 1e-3);
    const auto lying = w.boy->Boxcast2D(Vector3(0, 0, 0), Vector3(0.2f, 1, 0), Vector3(1, 0, 0), 2,
                                        Vector3(-1, 0, 0), w.boy->collisionMask);
    ASSERT_TRUE(lying.collitionHit);
    EXPECT_NEAR(lying.distance, 0.5f, 1e-3);
    const auto none = w.boy->Boxcast(Vector3(0, 0, 0), Vector3(0.2f, 1, 0), Vector3(-1, 0, 0), 2, Vector3(0, 1, 0),
                                     w.boy->collisionMask);
    EXPECT_FALSE(none.collitionHit);
    EXPECT_FLOAT_EQ(none.distance, 0);
}
