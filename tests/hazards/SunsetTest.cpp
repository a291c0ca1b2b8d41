/*
 * Drives two scripts from outside, the zone that halts the boy and the cabin light: a test sets
 * flags and positions, runs frames and reads the answer back. Trigger contacts go straight to the
 * handler, so no real overlap is needed. The stages of the zone test build on each other and must
 * stay in order. 64 frames make one second.
 */
#include "hazards/Sunset.h"

#include <gtest/gtest.h>

#include "hazards/LastCebin.h"
#include "tests/hazards/FinaleRig.h"

namespace {

using namespace kestrune;
using test::FinaleRig;

TEST(Sunset, TheBoyIsWalkedPastItAndThenThePlayerSteersTheQueen) {
    FinaleRig r;
    auto& zoneObject = r.sensor("Sunset", {3000, -58, 0}, {1, 2}, "Untagged");
    auto& sunset = zoneObject.addComponent<Kestrune_456::Sunset>();
    sunset.finalBattle_ = r.laser;
    sunset.TriggerForDrop = &r.drop->gameObject();
    r.drop->drop = true;
    r.boyObject->transform().setPosition({3006, -58.6f, 0});
    auto& s = r.sensor("BoySensor", {3006, -58, 0}, {0.3f, 0.3f});
    sunset.onTriggerEnter(*s.getComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(sunset.Stop) << "on the way in to the Queen the zone lets him pass";
    r.laser->CameraChanger = 1; // the stick has landed: the follower goes to the boy
    // The contact is the same as before; only CameraChanger differs, so that value decides whether
    // the zone holds him.
    sunset.onTriggerEnter(*s.getComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(sunset.Stop);
    r.frames(1);
    EXPECT_EQ(sunset.changer, 0) << "still more than 4 away";
    r.boyObject->transform().setPosition({3003.5f, -58.6f, 0});
    r.boy->SmoothAtouMove = 1;
    r.frames(1);
    EXPECT_EQ(sunset.changer, 1);
    EXPECT_EQ(r.boy->SmoothAtouMove, 0.0f);
    r.frames(64 * 2 + 1);
    EXPECT_EQ(r.boy->SmoothAtouMove, -0.5f) << "his last walk, 2 s later";
    r.boyObject->transform().setPosition({2999.9f, -58.6f, 0});
    r.frames(1);
    EXPECT_FALSE(sunset.Stop);
    EXPECT_FALSE(r.drop->drop);
    EXPECT_EQ(r.laser->CameraChanger, 2);
    EXPECT_TRUE(r.boy->TakeControleEnimey && r.boy->ResetStable);
    EXPECT_EQ(r.boy->SmoothAtouMove, 0.0f);
}

TEST(LastCebin, TheWayLightComesUpAndLetsTheQueenMoveFrom14) {
    FinaleRig r;
    auto& o = r.at("Cabin", {3030, -55, 0});
    auto& cabin = o.addComponent<Kestrune_456::LastCebin>();
    cabin.WayLight = &o.addComponent<engine::Light2D>();
    cabin.WayLight->intensity = 0;
    cabin.queen_ = r.queen;
    cabin.OnLight = true;
    const int n = r.until([&] { return r.queen->StartMove; }, 64 * 5);
    // The light grows by 0.4 a second and releases the Queen at 1.4: 3.5 s, or 224 frames, with
    // two frames of slack.
    EXPECT_NEAR(n / 64.0f, 1.4f / 0.4f, 2.0f / 64);
    r.frames(64 * 2);
    EXPECT_GE(cabin.smoothDim, 1.5f);
    // Growth without a limit would reach about 2.2 here; one step of 0.00625 past 1.5 is allowed.
    EXPECT_LT(cabin.smoothDim, 1.5f + 0.4f / 64 + 1e-5f) << "it stops at 1.5";
    cabin.OnLight = false;
    r.frames(1);
    EXPECT_EQ(cabin.WayLight->intensity, 0.0f);
}

} // namespace
