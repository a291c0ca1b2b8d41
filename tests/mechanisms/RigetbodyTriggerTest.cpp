#include "mechanisms/RigetbodyTrigger.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneRunner.h"

namespace {

using namespace kestrune;
using engine::RigidbodyType2D;
using Kestrune_456::RigetbodyTrigger;

struct StoneFixture : ::testing::Test {
    engine::SceneRunner runner;
    engine::Object* stone = nullptr;
    engine::Rigidbody2D* body = nullptr;
    RigetbodyTrigger* release = nullptr;

    void make(bool dropTime) {
        auto& w = runner.world();
        stone = &w.createObject("Stone");
        stone->transform().setPosition({0, 5, 0});
        body = &stone->addComponent<engine::Rigidbody2D>();
        body->setBodyType(RigidbodyType2D::Kinematic);
        stone->addComponent<engine::BoxCollider2D>();
        release = &stone->addComponent<RigetbodyTrigger>();
        release->SetBodyType = 0;
        release->dropTime = dropTime;
        runner.runFrame(0.02f);
    }
};

TEST_F(StoneFixture, ReleasedOnceFallsAndAResetHangsItBackAndHoldsOffForTwoSeconds) {
    make(false);
    runner.runFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(stone->transform().position().y, 5.0f);
    release->Rigidbody2DSetValue();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    runner.runFrames(30, 0.02f);
    EXPECT_LT(stone->transform().position().y, 4.0f);

    release->ResetRigidbody();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    runner.runFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(stone->transform().position().y, 5.0f);
    release->Rigidbody2DSetValue();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic) << "no release within 2 s of a reset";
    runner.runFrames(100, 0.02f);
    release->Rigidbody2DSetValue();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
}

TEST_F(StoneFixture, ADropTimeStoneIsCaughtForAMomentThenLetGoForGood) {
    make(true);
    release->Rigidbody2DSetValue();
    runner.runFrames(5, 0.02f); // timer 0.5: falling
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    runner.runFrames(10, 0.02f); // timer 1.5: held
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    const float held = stone->transform().position().y;
    runner.runFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(stone->transform().position().y, held);
    runner.runFrames(20, 0.02f); // past 4: let go
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FALSE(release->dropTime);
    release->ResetRigidbody();
    EXPECT_TRUE(release->dropTime) << "a reset arms the catch again";
}

} // namespace
