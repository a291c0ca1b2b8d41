/*
 * Steps a FinalBattle laser inside the scene that FinaleRig builds and checks its beam, light,
 * camera follower and wake-up of the Queen. A test sets the laser's inputs by hand (Flash, the
 * stick and hit points, or CameraChanger), runs whole frames, then reads the laser, its children
 * or the Queen. Frame counts stand for time at 64 frames a second.
 */
#include "hazards/FinalBattle.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/hazards/FinaleRig.h"

namespace {

using namespace kestrune;
using test::FinaleRig;

// Looks a child up by sibling index, so it depends on the order in which the rig creates them. The
// index must exist, because the result is dereferenced at once.
engine::Transform& child(FinaleRig& r, int i) { return *r.laser->gameObject().transform().child(i); }

TEST(FinalBattle, TheBeamTrailsTheStickByOneStep) {
    FinaleRig r;
    auto& ball = r.at("Ball", {3015, -56, 0});
    r.laser->stickBall = &ball.transform();
    r.laser->flashhitPoint = r.body;
    r.laser->Flash = true;
    r.frames(2);
    for (int i = 0; i < 5; ++i) {
        // Sampled before the ball moves and the frame runs. In the first pass the ball goes from
        // 3015.0 to 3015.1, and the beam's origin must end on this older x.
        const engine::Vector3 stickBefore = child(r, 1).position();
        const float x = ball.transform().position().x + 0.1f;
        ball.transform().setPosition({x, -56, 0});
        r.frames(1);
        EXPECT_FLOAT_EQ(r.laser->newLaser->position().x, stickBefore.x) << "the origin is where the stick point was a step ago";
        EXPECT_NE(r.laser->newLaser->position().x, x);
    }
    EXPECT_GT(r.hub->clock, 0.4f) << "the camera shakes while it burns";
}

TEST(FinalBattle, SwitchedOffTheSpriteAndParticlesClearWithinFiveSixthsOfASecond) {
    struct Row {
        const char* what;
        bool reachesTarget;
        bool clears;
    };
    for (const Row row : {Row{"hit", true, true}, Row{"never hit", false, false}}) {
        FinaleRig r;
        r.laser->flashhitPoint = r.body;
        r.laser->stickBall = &r.flash->transform();
        // This point is about 2015 units from the laser at x 3015, too far for the beam to reach
        // in the two seconds below.
        if (!row.reachesTarget) r.laser->flashhitPoint = &r.at("Far", {1000, -57, 0}).transform();
        r.laser->Flash = true;
        r.frames(64 * 2);
        EXPECT_EQ(r.laser->sizeLight > 0, row.reachesTarget) << row.what;
        EXPECT_GT(child(r, 3).localScale().x, 0.0f) << row.what;
        r.laser->Flash = false;
        r.frames(1);
        EXPECT_EQ(child(r, 3).localScale().x == 0.0f, row.clears) << row.what;
        EXPECT_EQ(r.laser->frame, !row.clears) << row.what;
        if (row.clears) {
            // At 64 frames a second, 5 / 6 s is 53.3 frames, hence 54. The cap of 128 ends the
            // loop if the value stays up.
            const int n = r.until([&] { return r.laser->sizeLight < 0; }, 128);
            EXPECT_LE(n, 54) << "sizeLight falls by 6 a second from at most 5";
        }
    }
}

TEST(FinalBattle, TheLaserLightFlickersEveryTenthOfASecondBetween29And4) {
    FinaleRig r;
    r.laser->flashhitPoint = r.body;
    r.laser->stickBall = &r.flash->transform();
    r.laser->Flash = true;
    engine::Light2D* light = child(r, 3).gameObject().getComponent<engine::Light2D>();
    r.frames(1);
    int changes = 0;
    float last = light->intensity;
    for (int i = 0; i < 64; ++i) {
        r.frames(1);
        if (light->intensity != last) {
            ++changes;
            EXPECT_GE(light->intensity, 2.9f);
            EXPECT_LE(light->intensity, 4.0f);
            last = light->intensity;
        }
    }
    // A tenth of a second is first passed on the 7th frame, so a timer that restarts at each
    // change gives 64 / 7, about 9. The tolerance accepts 8 to 10.
    EXPECT_NEAR(changes, 9, 1) << "about ten a second";
    r.laser->ResetValue();
    EXPECT_EQ(light->intensity, 2.0f) << "the reset gives the light back its scene intensity";
}

TEST(FinalBattle, TheFollowerWakesTheQueenOnlyWhenItLandsExactlyOnHerX) {
    struct Row {
        const char* what;
        float queenDrift; // per frame, away from the follower
        bool wakes;
    };
    for (const Row row : {Row{"still", 0.0f, true}, Row{"drifting away", 0.05f, false}}) {
        FinaleRig r;
        r.frames(1);
        r.laser->CameraChanger = 2;
        r.laser->CameraFollower->setPosition({3015.0f, -58.53f, 0});
        for (int i = 0; i < 64 * 3; ++i) {
            // She moves before the frame runs, so the follower chases a new x each time: 3.2 units
            // a second, 9.6 over the loop.
            const engine::Vector3 q = r.queenObject->transform().position();
            r.queenObject->transform().setPosition({q.x + row.queenDrift, q.y, 0});
            r.frames(1);
        }
        EXPECT_EQ(r.laser->waikupQuween, row.wakes) << row.what;
        EXPECT_EQ(r.queen->Changer == 8, row.wakes) << row.what << ": her wake-up clip a second later";
    }
}

TEST(FinalBattle, ALaserWithoutItsThreeChildrenIsLoggedOnceAndStaysOff) {
    engine::LogCapture log;
    FinaleRig r;
    auto& bare = r.at("BareLaser", {0, 0, 0});
    auto& l = bare.addComponent<Kestrune_456::FinalBattle>();
    l.queen = &r.at("NotTheQueen", {3016.6f, -58.53f, 0}).transform();
    l.Flash = true;
    r.frames(3);
    l.ResetValue();
    EXPECT_FALSE(l.usable());
    EXPECT_EQ(log.count("children 1 to 3"), 1);
    // A queen transform without the Queen: logged once, and the wake-up sends nothing.
    EXPECT_EQ(log.count("has no Queen"), 1);
    // The working laser now points at the same transform without a Queen. Its follower still
    // arrives, but the rig's real Queen must not be woken.
    r.laser->queen = l.queen;
    r.laser->CameraChanger = 2;
    r.frames(64 * 4);
    EXPECT_TRUE(r.laser->waikupQuween);
    EXPECT_NE(r.queen->Changer, 8);
}

} // namespace
