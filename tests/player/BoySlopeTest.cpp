#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/BoyWorld.h"

using kestrune::test::BoyWorld;

namespace {
constexpr float kHalfWidth = 0.175f;
}

TEST(BoySlopes, StandingOnAnEdgeWithOneFootSlipsOff) {
    // Only the left foot (0.155 left of the middle) over the floor, which ends at x = 0.
    BoyWorld w;
    w.blocks.push_back({-10, 0, -1, 0});
    w.blocks.push_back({-10, 10, -6, -5});
    w.startX = 0.1f;
    ASSERT_TRUE(w.load());
    w.frames(1);
    EXPECT_TRUE(w.boy->GruondedLeft);
    EXPECT_FALSE(w.boy->GruondedRight);
    EXPECT_FLOAT_EQ(w.boy->facingGround, -1);
    EXPECT_NEAR(w.boy->edgeSlip, 0.18f, 1e-6);
    EXPECT_NEAR(w.boy->Grund_Angle, 90, 1e-3);
    w.frames(60);
    EXPECT_LT(w.y(), -1) << "the nudge takes him over the edge";
}

TEST(BoySlopes, ALowRiserIsSteppedOnto) {
    BoyWorld w;
    w.blocks.push_back({-10, 20, -1, 0});
    w.blocks.push_back({1, 20, 0, 0.3f});
    w.script = "5 press right\n";
    ASSERT_TRUE(w.load());
    bool rose = false;
    for (int f = 0; f < 60 && !rose; ++f) {
        w.frames(1);
        rose = w.y() > 0.29f;
    }
    EXPECT_TRUE(rose) << "he stepped up instead of being stopped";
    w.frames(30);
    EXPECT_NEAR(w.y(), 0.3f, 1e-3);
    EXPECT_GT(w.x(), 2);
}

TEST(BoySlopes, WalkingDownAGentleSlopeKeepsHisFeetOnIt) {
    // A 30 degree slope from (0, 0) up to (4, 2.31), a floor left of it and a plateau right of it.
    // He starts on the plateau and walks left, down the slope.
    const float tan30 = std::tan(30.0f * 3.14159265f / 180);
    BoyWorld w;
    w.blocks.push_back({-10, 0, -1, 0});
    w.blocks.push_back({4, 10, -1, 4 * tan30});
    w.wedges.push_back({0, 4, 0, 4 * tan30});
    w.startX = 6;
    w.startY = 4 * tan30;
    w.script = "5 press left\n";
    ASSERT_TRUE(w.load());
    int onSlope = 0, airborne = 0;
    float worst = 0;
    for (int f = 0; f < 150; ++f) {
        w.frames(1);
        // The foot that touches a slope falling to the left is the right one.
        const float footX = w.x() + 0.155f;
        if (footX > 0.3f && footX < 3.7f) {
            ++onSlope;
            airborne += w.boy->Its_Grund ? 0 : 1;
            worst = std::max(worst, std::fabs(w.y() - footX * tan30));
        }
    }
    EXPECT_GT(onSlope, 30);
    EXPECT_EQ(airborne, 0) << "no step of the descent leaves the ground";
    EXPECT_LT(worst, 0.03f);
    EXPECT_NEAR(w.y(), 0, 1e-3) << "down on the floor";
}

TEST(BoySlopes, TooSteepASlopeSlidesHimDown) {
    // A 60 degree slope from (0, 0) up to (1.15, 2); he starts on it, near the top.
    const float rise = 2, run = rise / std::tan(60.0f * 3.14159265f / 180);
    BoyWorld w;
    w.blocks.push_back({-10, 0, -1, 0});
    w.blocks.push_back({run, 10, -1, rise});
    w.wedges.push_back({0, run, 0, rise});
    w.startX = run * 0.8f;
    w.startY = rise * 0.8f + 0.05f;
    ASSERT_TRUE(w.load());
    bool slid = false;
    for (int f = 0; f < 120; ++f) {
        w.frames(1);
        slid |= w.boy->Info_collisions.slidingDownMaxSlope;
    }
    EXPECT_TRUE(slid);
    EXPECT_LT(w.x(), 0.2f) << "slid down to the floor";
    EXPECT_NEAR(w.y(), 0, 0.02f);
}
