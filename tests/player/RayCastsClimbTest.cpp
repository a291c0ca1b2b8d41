#include "player/RayCastsClimb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RIP.h"
#include "player/LadderWallClimb.h"
#include "player/Play_Boy.h"
#include "player/TriggersClimbing.h"
#include "support/ClimbWorld.h"

namespace {

using kestrune::engine::Log;
using kestrune::engine::LogCapture;
using kestrune::engine::Object;
using kestrune::engine::Vector2;
using kestrune::test::ClimbWorld;
using Kestrune_456::RayCastsClimb;

// A wall 3.2 high at x 1..3 with its top corner marked, and the boy dropping beside it with his
// hands at the corner and no input: he takes the top and hangs.
void wallLevel(ClimbWorld& w) {
    w.blocks = {{-5, 8, -1, 0, "Floor"}, {1, 3, 0, 3.2f, "Wall"}};
    w.markers = {{1 - 0.045f, 3.18f}};
    w.startX = 0.8f;
    w.startY = 1.0f;
}

bool hangs(ClimbWorld& w, int frames = 40) {
    for (int f = 0; f < frames; ++f) {
        w.frames(1);
        if (w.climb->itsClimb && w.climb->Info_CLIMB.firstPositionClimb) return true;
    }
    return false;
}

Object* named(kestrune::engine::World& world, const char* name) {
    for (const auto& o : world.objects())
        if (o->name() == name) return o.get();
    return nullptr;
}

int objectsNamed(kestrune::engine::World& world, const char* name) {
    int n = 0;
    for (const auto& o : world.objects())
        if (!o->isDestroying() && o->name() == name) ++n;
    return n;
}

TEST(RayCastsClimb, ACornerCoveredDuringTheClimbEndsItThatFrame) {
    ClimbWorld w;
    wallLevel(w);
    // A block over the boy's side of the corner, switched on while he hangs: the probes then see
    // a crossed pattern (the wall below on one side, the cover above on the other).
    w.extra.object(500, "Cover").layer(23).active(false).position(0.65f, 3.5f).component(
        "BoxCollider2D", {{"size", {0.3, 0.2}}});
    ASSERT_TRUE(w.load());
    ASSERT_TRUE(hangs(w));
    w.frames(5);
    ASSERT_TRUE(w.climb->itsClimb);
    named(w.runner.world(), "Cover")->setActive(true);
    w.frames(1);
    EXPECT_FALSE(w.climb->itsClimb);
    EXPECT_EQ(w.climb->TrueOrFalse, 3);
    w.frames(1);
    EXPECT_EQ(objectsNamed(w.runner.world(), "up"), 0) << "the climb's markers are gone";
}

TEST(RayCastsClimb, APlatformThatGoesMidClimbEndsItAndNothingFreedIsMoved) {
    // The climb markers ride on the wall; the wall goes (as with its level piece) while he hangs.
    ClimbWorld w;
    wallLevel(w);
    ASSERT_TRUE(w.load());
    ASSERT_TRUE(hangs(w));
    ASSERT_NE(w.climb->upMarker(), nullptr);
    EXPECT_EQ(&w.climb->upMarker()->parent()->gameObject(), named(w.runner.world(), "Wall"));
    w.runner.world().destroy(named(w.runner.world(), "Wall"));
    w.frames(1);
    w.frames(1);
    EXPECT_FALSE(w.climb->itsClimb);
    EXPECT_EQ(w.climb->TrueOrFalse, 3);
    EXPECT_EQ(w.climb->upMarker(), nullptr);
    w.frames(30); // he falls; nothing dangles (the sanitizer build checks)
    EXPECT_LT(w.y(), 0.6f);
}

TEST(RayCastsClimb, TheMarkerItselfGoingEndsTheClimb) {
    ClimbWorld w;
    wallLevel(w);
    ASSERT_TRUE(w.load());
    ASSERT_TRUE(hangs(w));
    w.runner.world().destroy(named(w.runner.world(), "Climb Yallow"));
    w.frames(2);
    EXPECT_FALSE(w.climb->itsClimb);
    EXPECT_EQ(w.climb->TrueOrFalse, 3);
    w.frames(30);
}

TEST(RayCastsClimb, AGearCornerDoesNotOpenCoveredCornersLater) {
    // The gear corner (forced side, taken though it reads as covered) first, then an ordinary
    // corner under a roof: that one stays refused.
    ClimbWorld w;
    w.blocks = {{-5, 30, -1, 0, "Floor"}, {1, 3, 0, 3.2f, "Wall"}, {11, 13, 0, 3.2f, "Covered Wall"},
                {10.4f, 11.5f, 4.0f, 4.2f, "Roof"}};
    w.markers = {{11 - 0.045f, 3.18f, "Covered"}};
    // The gear marker: its parent "gear" sits in a rig of scale x 1; the side is forced to +1.
    w.extra.object(500, "Gear Rig").position(0.955f, 3.18f);
    w.extra.object(501, "gear").parent(500);
    w.extra.object(502, "Climb Yallow").tag("Climb Yallow").parent(501).component(
        "BoxCollider2D", {{"size", {0.3, 0.3}}, {"isTrigger", true}});
    w.startX = 0.8f;
    w.startY = 1.0f;
    w.script = "40 press down\n41 release down\n";
    ASSERT_TRUE(w.load());
    ASSERT_TRUE(hangs(w));
    EXPECT_TRUE(w.climb->gearClimb);
    w.frames(80);
    ASSERT_FALSE(w.climb->itsClimb);
    // Dropped beside the covered corner with his hands at it.
    w.boy->transform().setPosition({10.8f, 1.0f, 0});
    for (int f = 0; f < 40; ++f) {
        w.frames(1);
        ASSERT_FALSE(w.climb->itsClimb) << "frame " << f;
    }
    EXPECT_FALSE(w.climb->gearClimb);
}

TEST(RayCastsClimb, HandBrokenCrawlRunsItsSpeedsAndEndsAtPointThirteen) {
    ClimbWorld w;
    const auto& path = RayCastsClimb::HandBrockPath();
    w.startX = path[0].x;
    w.startY = path[0].y;
    ASSERT_TRUE(w.load());
    w.frames(2);
    // As the climb lever does: the crawl starts, the clip's event lets it move.
    w.climb->handBrockAnimation = true;
    w.frames(1);
    EXPECT_TRUE(w.boy->OnSuperMan);
    EXPECT_TRUE(w.boy->HandBrock);
    EXPECT_FLOAT_EQ(w.climb->AnimationForSwitchMove, 1);
    EXPECT_EQ(w.climb->TrueOrFalse, 0);
    const Vector2 before(w.x(), w.y());
    w.frames(3);
    EXPECT_EQ(Vector2(w.x(), w.y()), before) << "nothing moves before the clip's event";
    ASSERT_TRUE(kestrune::engine::ComponentRegistry::instance().invoke(w.boy->gameObject(), "getAnimationSignle"));
    const float dt = 1.0f / 60.0f;
    auto speedAt = [](int i) { return i >= 12 ? 1.0f : i == 11 ? 2.0f : i >= 7 ? 3.0f : 6.0f; };
    int frames = 0;
    while (w.climb->handBrockAnimation && frames < 2000) {
        const Vector2 from(w.x(), w.y());
        w.frames(1);
        ++frames;
        const int i = w.climb->PositionChanger;
        if (!w.climb->handBrockAnimation || i >= 14) break;
        const Vector2 to(w.x(), w.y());
        const float target = Vector2::Distance(from, path[static_cast<size_t>(i)]);
        // A full step at the index's speed, unless the point was closer than that.
        if (target > speedAt(i) * dt + 1e-4f) {
            EXPECT_NEAR(Vector2::Distance(from, to), speedAt(i) * dt, 1e-3f) << "index " << i;
        }
    }
    EXPECT_FALSE(w.climb->handBrockAnimation);
    EXPECT_EQ(w.climb->PositionChanger, 14);
    EXPECT_LE(Vector2::Distance(Vector2(w.x(), w.y()), path[13]), 0.05f) << "ends at point 13";
    EXPECT_GT(Vector2::Distance(Vector2(w.x(), w.y()), path[14]), 0.0f) << "short of the last point";
    EXPECT_FALSE(w.boy->OnSuperMan);
    EXPECT_TRUE(w.boy->blockKeyControl) << "held until the closing event";
    ASSERT_TRUE(kestrune::engine::ComponentRegistry::instance().invoke(w.boy->gameObject(), "getAnimationClose"));
    EXPECT_FALSE(w.boy->blockKeyControl);
    EXPECT_FLOAT_EQ(w.climb->AnimationForSwitchMove, 0);
}

// The death controller's reset when a level part is chosen or respawned.
void respawnCalls(Object& boy) { boy.getComponent<Kestrune_456::RIP>()->RESET_FOR_PLATFORM_CHOICE(); }

TEST(RayCastsClimb, RespawnMidClimbClearsEverything) {
    ClimbWorld w;
    wallLevel(w);
    w.withRip = true;
    ASSERT_TRUE(w.load());
    ASSERT_TRUE(hangs(w));
    respawnCalls(w.boy->gameObject());
    w.boy->transform().setPosition({-3, 0, 0});
    w.frames(1);
    EXPECT_FALSE(w.climb->itsClimb);
    EXPECT_FALSE(w.climb->itsTrigger);
    EXPECT_EQ(w.climb->hitTransform.get(), nullptr);
    EXPECT_EQ(w.climb->NumOfClimb, 0);
    EXPECT_EQ(w.climb->TrueOrFalse, 5);
    EXPECT_FALSE(w.climb->Info_CLIMB.moveDown);
    w.frames(1);
    for (const char* name : {"up", "down", "edge"}) EXPECT_EQ(objectsNamed(w.runner.world(), name), 0) << name;
    w.frames(60);
    EXPECT_NEAR(w.x(), -3.0f, 1e-3f) << "nothing pulls him back to the wall";
    EXPECT_TRUE(w.boy->Its_Grund);
}

TEST(RayCastsClimb, RespawnMidLadderClearsEverything) {
    ClimbWorld w;
    w.blocks = {{-5, 8, -1, 0}};
    w.ladders = {{1.0f, 2.46f}};
    w.startX = 0.8f;
    w.withRip = true;
    w.script = "5 press up\n";
    ASSERT_TRUE(w.load());
    w.frames(60);
    ASSERT_TRUE(w.ladder->OnLadder);
    respawnCalls(w.boy->gameObject());
    EXPECT_FALSE(w.ladder->OnLadder);
    EXPECT_FALSE(w.ladder->ladderTrigger);
    EXPECT_EQ(w.ladder->InfoLadder.Parant_Transform.get(), nullptr);
    EXPECT_EQ(w.ladder->InfoLadder.face_right, 1);
    w.boy->transform().setPosition({-3, 0, 0});
    std::string error;
    ASSERT_TRUE(w.runner.setInputScript("0 release up\n", "stop.txt", error)) << error;
    w.frames(60);
    EXPECT_FALSE(w.ladder->OnLadder);
    EXPECT_FALSE(w.boy->transform().find("^ IK ^/Front Leg IK ^^")->gameObject().activeSelf());
    EXPECT_NEAR(w.x(), -3.0f, 1e-3f);
}

TEST(RayCastsClimb, RespawnNamesAreRegistered) {
    const auto& reg = kestrune::engine::ComponentRegistry::instance();
    struct Name {
        const char* type;
        const char* method;
    } methods[] = {{"RayCastsClimb", "ResetFlipRays"},    {"RayCastsClimb", "ResetValue"},
                   {"RayCastsClimb", "ResetAfterDead"},   {"RayCastsClimb", "getAnimationSignle"},
                   {"RayCastsClimb", "getAnimationClose"}, {"LadderWallClimb", "LadderReset"},
                   {"LadderWallClimb", "ResetValue"},     {"LadderWallClimb", "ResetAfterDead"},
                   {"TriggersClimbing", "ResetTriggerValue"}};
    for (const Name& n : methods) {
        const auto* info = reg.find(n.type);
        ASSERT_NE(info, nullptr) << n.type;
        EXPECT_NE(reg.findMethod(*info, n.method), nullptr) << n.type << "." << n.method;
    }
    EXPECT_NE(reg.findField(*reg.find("RayCastsClimb"), "ResetClimb"), nullptr);
}

// A lever zone over the wall's corner, tagged as climb levers are, with no ClimbWallSwitch.
void leverZone(kestrune::test::SceneBuilder& s) {
    s.object(500, "Lever Zone").tag("Climb Switch Trigger").layer(23).position(0.95f, 3.9f).component(
        "BoxCollider2D", {{"size", {0.6, 0.3}}, {"isTrigger", true}});
}

// A sensor that is no grandchild of the boy.
void straySensor(kestrune::test::SceneBuilder& s) {
    s.object(500, "Stray Sensor")
        .component("Rigidbody2D", {{"bodyType", 1}})
        .component("BoxCollider2D", {{"size", {1, 1}}, {"isTrigger", true}})
        .component("TriggersClimbing", {{"triggerNumber", 1}});
}

struct BadSensorCase {
    const char* name;
    bool polygon;
    void (*extra)(kestrune::test::SceneBuilder&);
    const char* log;
};

TEST(RayCastsClimb, BadSetUpsAreLoggedOnceAndDoNoHarm) {
    const BadSensorCase cases[] = {
        {"sensor 3 without its polygon", false, nullptr, "sensor 3 has no PolygonCollider2D"},
        {"a sensor away from the boy", true, straySensor, "no Play_Boy and RayCastsClimb on the sensor's grandparent"},
        {"a climb lever without its switch", true, leverZone, "has no ClimbWallSwitch"},
    };
    for (const BadSensorCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log::resetOnce();
        LogCapture log;
        ClimbWorld w;
        wallLevel(w);
        w.sensor3Polygon = c.polygon;
        if (c.extra) c.extra(w.extra);
        ASSERT_TRUE(w.load());
        w.frames(120);
        EXPECT_EQ(log.count(c.log), 1);
    }
}

TEST(RayCastsClimb, UnderAClimbLeverWithoutItsSwitchTheBoyStillHangs) {
    // The lever's zone over the corner engages the lever probe: he hangs; whatever he does next,
    // the switch write has nowhere to go and is skipped.
    ClimbWorld w;
    wallLevel(w);
    leverZone(w.extra);
    w.script = "40 press up\n";
    ASSERT_TRUE(w.load());
    ASSERT_TRUE(hangs(w));
    EXPECT_TRUE(w.climb->ClimbSwitchEnable);
    EXPECT_EQ(w.climb->wallSwitch_.get(), nullptr);
    w.frames(120);
}

} // namespace
