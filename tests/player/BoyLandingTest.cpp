#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "hazards/RIP.h"
#include "player/Play_Boy.h"
#include "tests/support/DeathWorld.h"

using namespace kestrune::engine;
using Kestrune_456::Play_Boy;
using kestrune::test::DeathWorld;
using json = nlohmann::json;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The death stage with foot dust: the controller makes a puff at its sprite point 19 for every
// landing's dust call.
void withFootDust(DeathWorld& s) {
    json sprites = json::array();
    for (int i = 0; i < 21; ++i) sprites.push_back(DeathWorld::ref(91));
    s.ripFields["BoySpriteRenderer"] = sprites;
    s.ripFields["FootDust"] = {"dust-puff", "dust-puff", "dust-puff"};
}

int puffs(DeathWorld& s) {
    int n = 0;
    for (const auto& o : s.world().objects())
        if (!o->isDestroying() && o->name().find("Dust Puff") == 0) ++n;
    return n;
}

// Lands the boy at `speed` on what is below him: one airborne step, then a step from 0.05 above the
// ground falling at `speed` (the landing reads the fall speed the step starts with).
void landAt(DeathWorld& s, float x, float groundY, float speed) {
    Play_Boy& boy = *s.boy;
    boy.transform().setPosition({x, groundY + 1.0f, 0});
    boy.velocity = Vector2(0, 0);
    s.runner.runFrame(kDt); // airborne: the landing is armed
    ASSERT_FALSE(boy.Info_collisions.below);
    boy.transform().setPosition({x, groundY + 0.05f, 0});
    boy.velocity.y = -speed;
    s.runner.runFrame(kDt);
}

} // namespace

// The landing grades at their boundaries: the speed at touch-down decides the grade and the push; above
// 16 the landing kills.
TEST(BoyLanding, GradesAndPushesChangeExactlyAtTheirSpeedBoundaries) {
    struct Case {
        float speed;
        int grade;
        float push;
        bool fatal;
    } cases[] = {
        {5.99f, 0, 0, false}, {6.0f, 1, 0, false}, {8.0f, 1, 0, false}, {8.01f, 3, 30, false},
        {10.0f, 3, 30, false}, {10.01f, 4, 60, false}, {16.0f, 4, 60, false}, {16.01f, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        DeathWorld s;
        withFootDust(s);
        ASSERT_TRUE(s.load());
        s.frames(3);
        const int before = puffs(s);
        landAt(s, 0, 0, c.speed);
        const auto& info = s.boy->info_player;
        EXPECT_FLOAT_EQ(info.max_jump_velocity, c.speed);
        EXPECT_EQ(info.jumo_finish_hight, c.grade);
        EXPECT_FLOAT_EQ(s.boy->forceValue, c.push);
        EXPECT_EQ(s.boy->LittleForce, c.push > 0);
        EXPECT_EQ(info.jump_finish_idle_or_slope, 1) << "a landing on walkable ground";
        EXPECT_EQ(s.rip->DeadBody || s.rip->DEAD, c.fatal);
        EXPECT_EQ(puffs(s) - before, c.fatal ? 2 : 2) << "every landing on walkable ground raises its dust twice";
    }
}

// Landing on a slope too steep to stand on pushes him off it with 100 and raises no dust, whatever the
// speed; the same fall onto flat ground raises it.
TEST(BoyLanding, ASteepLandingPushesAHundredAndRaisesNoDust) {
    for (float speed : {6.0f, 9.0f, 14.0f}) {
        SCOPED_TRACE(speed);
        DeathWorld s;
        withFootDust(s);
        // A slope of 60 degrees rising to the right, its top face through (5, 2); the boy's right foot
        // meets it 0.175 x tan 60 higher.
        s.objects.push_back({{"id", 70},
                             {"name", "Steep"},
                             {"layer", 23},
                             {"position", {5.0f + 0.866f * 0.5f, 2.0f - 0.5f * 0.5f, 0}},
                             {"rotation", {0, 0, 60}},
                             {"components", json::array({DeathWorld::box(8, 1)})}});
        ASSERT_TRUE(s.load());
        s.frames(3);
        const int before = puffs(s);
        landAt(s, 5.0f, 2.0f + 0.175f * 1.7320508f, speed);
        const auto& info = s.boy->info_player;
        EXPECT_TRUE(s.boy->Info_collisions.below);
        EXPECT_GT(s.boy->Angal, s.boy->maxSlopeAngle);
        EXPECT_FLOAT_EQ(s.boy->forceValue, 100);
        EXPECT_TRUE(s.boy->LittleForce);
        EXPECT_EQ(info.jumo_finish_hight, 0);
        EXPECT_EQ(info.jump_finish_idle_or_slope, -1);
        EXPECT_EQ(info.jump_finish_run_or_stand_int, 1);
        EXPECT_EQ(puffs(s), before) << "no dust on a steep landing";
        EXPECT_FALSE(s.rip->DeadBody);
    }
}

// A scripted move (the respawn's) zeroes the held input, the push and the sand slide at the input
// ramp's next run, the ramped input with them; then the held key ramps up again.
TEST(BoyLanding, AScriptedMoveZeroesTheInputAtTheNextRun) {
    DeathWorld s;
    s.script = "2 press right\n";
    ASSERT_TRUE(s.load());
    s.frames(40);
    Play_Boy& boy = *s.boy;
    ASSERT_GT(boy.Move.x, 0.5f) << "walking";
    boy.forceValue = 60;
    boy.SandSlidZone = true;
    boy.TouchMove = Vector2(0.7f, 0);
    boy.forceMove = true;
    ASSERT_NE(boy.info_player.Input_, Vector2(0, 0));
    s.runner.runFrame(kDt);
    EXPECT_FALSE(boy.forceMove) << "taken once";
    EXPECT_EQ(boy.Move, Vector2(0, 0));
    EXPECT_EQ(boy.TouchMove, Vector2(0, 0));
    EXPECT_EQ(boy.forceValue, 0);
    EXPECT_FALSE(boy.SandSlidZone);
    EXPECT_EQ(boy.info_player.Input_, Vector2(0, 0));
    s.frames(20);
    EXPECT_GT(boy.Move.x, 0.2f) << "the held key ramps up again afterwards";
}
