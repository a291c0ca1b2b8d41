/*
 * Checks how the boy is killed, cleared up and brought back. The force table is tested as a plain
 * function; the other tests build a DeathWorld, whose script, start position, blocks and RIP
 * fields are filled before load(). A death is then asked for through a flag, a direct call, a
 * crush or a key, and the test reads the flags at once or steps on to the respawn to see what is
 * left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/PendingPeers.h"
#include "hazards/RIP.h"
#include "player/BodyTuochRAYS.h"
#include "player/InDarkTrigger.h"
#include "player/Play_Boy.h"
#include "tests/support/DeathWorld.h"

using namespace kestrune::engine;
using Kestrune_456::BodyTuochRAYS;
using Kestrune_456::RIP;
using kestrune::test::DeathWorld;

namespace {
// The notice, once per process, that a partner not built yet was skipped: expected, not a fault.
bool isPendingPartnerNotice(const std::string& text) {
    // With position 0, rfind can match only at the very start, so this is a prefix test; whatever
    // follows "on " is not compared.
    for (const PeerName& peer : Kestrune_456::PendingPeers::all)
        if (text.rfind("no " + std::string(peer.type) + " with " + std::string(peer.member) + " on ", 0) == 0)
            return true;
    return false;
}
} // namespace

TEST(RIPForce, KnockBackSectorTable) {
    struct Case {
        float rotation;
        float x, y; // in units of m
    };
    // The bounds 20, 70, 110, 160, 200, 250, 300 and 340 belong to no sector and give no push,
    // while 19.99 and 20.01 already fall to their neighbours. Angles are not wrapped: 400 would be
    // 40 and push diagonally, but it gives the same push as 0, as does -5.
    const Case cases[] = {
        {0, -1, 0},    {10, -1, 0},    {20, 0, 0},    {45, -1, -1}, {70, 0, 0},   {90, 0, -1},
        {110, 0, 0},   {135, 1, -1},   {160, 0, 0},   {180, 1, 0},  {200, 0, 0},  {225, 1, 1},
        {250, 0, 0},   {275, 0, 1},    {300, 0, 0},   {320, -1, 1}, {340, 0, 0},  {350, -1, 0},
        {359.9f, -1, 0}, {20.01f, -1, -1}, {19.99f, -1, 0}, {-5, -1, 0}, {400, -1, 0},
    };
    for (float m : {75.f, 400.f})
        for (const Case& c : cases) {
            const Vector2 f = RIP::Force(c.rotation, m);
            EXPECT_FLOAT_EQ(f.x, c.x * m) << "rotation " << c.rotation << ", m " << m;
            EXPECT_FLOAT_EQ(f.y, c.y * m) << "rotation " << c.rotation << ", m " << m;
        }
    const Vector2 byDefault = RIP::Force(45);
    EXPECT_FLOAT_EQ(byDefault.x, -75);
}

namespace {

// A DeathWorld that reaches its respawn without further input from the test; both values have to
// be set before load().
struct FastRespawn : DeathWorld {
    FastRespawn() {
        script = "1 press action\n"; // held: the fade starts as soon as input counts
        ripFields["DarkDispaySpeed"] = 10;
    }
};

} // namespace

TEST(RIPDeath, OneHolderPerDeathHoweverManyKillPathsAndEveryHolderGoesAtTheRespawn) {
    FastRespawn s;
    ASSERT_TRUE(s.load());
    s.frames(5);
    Object& arrow = s.world().createObject("Arrow");
    arrow.transform().setPosition(Vector3(0.3f, 1.4f, 0));

    s.rip->DeadBody = true;
    s.frames(1);
    ASSERT_TRUE(s.rip->DEAD);
    s.rip->ArrowHit(1, &arrow.transform()); // pins even when dead, with a spray
    s.rip->TrowArrowHip(0);                 // ignored while dead
    s.rip->CollingFromAnimation();          // ignored while dead
    s.rip->bloodSprayAgain = true;
    s.frames(2);
    EXPECT_EQ(s.countNamed("Parant_Particals"), 1);
    EXPECT_EQ(s.rip->NewBodyParts.size(), 2u) << "the arrow's spray and the replayed one";
    // A holder left behind by anything else goes too.
    s.world().createObject("Parant_Particals");
    // Copied because the respawn empties NewBodyParts; the copied Refs turn false once their
    // sprays are destroyed.
    std::vector<Ref<Transform>> made = s.rip->NewBodyParts;

    s.world().destroy(&arrow); // the arrow flies on and leaves the level
    ASSERT_TRUE(s.untilRespawned());
    EXPECT_EQ(s.countNamed("Parant_Particals"), 0);
    for (const auto& t : made) EXPECT_FALSE(t) << "a spray outlived the respawn";
    EXPECT_TRUE(s.rip->NewBodyParts.empty());
    EXPECT_FALSE(s.rip->Iam_Blass);
    EXPECT_FALSE(s.rip->DeadArrow);
}

TEST(RIPDeath, TearDownMeetingObjectsAlreadyGoneIsSilent) {
    FastRespawn s;
    ASSERT_TRUE(s.load());
    s.frames(5);
    s.rip->TrowArrowHip(1); // a ragdoll and a spray
    s.frames(2);
    ASSERT_TRUE(s.rip->DEAD);
    ASSERT_FALSE(s.rip->NewBodyParts.empty());
    // Everything the tear-down will look for disappears first: the spray, its holder, a body
    // part's body and joint, and one whole body part.
    s.world().destroy(&s.rip->NewBodyParts.front()->gameObject());
    s.world().destroy(s.rip->Parant_Partcals.get());
    // The chest object itself stays, so this reference can still be used after the respawn; part 2
    // is destroyed whole and is not touched again.
    Object& chest = s.rip->RanderBody[1]->gameObject();
    s.world().destroy(chest.getComponent<HingeJoint2D>());
    s.world().destroy(chest.getComponent<Rigidbody2D>());
    s.world().destroy(&s.rip->RanderBody[2]->gameObject());
    s.frames(1);

    // Capture starts after the objects are destroyed and a frame has passed, so what it holds
    // comes from the run up to the respawn.
    LogCapture log;
    ASSERT_TRUE(s.untilRespawned());
    for (const auto& e : log.entries())
        if (!isPendingPartnerNotice(e.text)) ADD_FAILURE() << "logged: " << e.text;
    EXPECT_FALSE(s.rip->DEAD);
    EXPECT_EQ(s.countNamed("Parant_Particals"), 0);
    // The test left part 0 whole, so its missing body shows that the tear-down still did its work
    // beside the gaps.
    Object& hip = s.rip->RanderBody[0]->gameObject();
    EXPECT_EQ(hip.getComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(chest.getComponent<Rigidbody2D>(), nullptr);
}

TEST(RIPDeath, ArrowsStuckInBodyPartsGoAtTheRespawnOtherChildrenStay) {
    FastRespawn s;
    ASSERT_TRUE(s.load());
    s.frames(5);
    s.rip->DeadBody = true;
    s.frames(2);
    Transform& chest = *s.rip->RanderBody[1];
    Object& stuck = s.world().createObject("Flying Arrow", &chest);
    stuck.setTag("Trow Arrow");
    Object& other = s.world().createObject("Chest Strap", &chest);
    // The Refs tell afterwards whether each object still exists; stuck is a plain reference and
    // must not be used once the respawn has destroyed it.
    Ref<Object> stuckRef(&stuck), otherRef(&other);
    ASSERT_TRUE(s.untilRespawned());
    EXPECT_FALSE(stuckRef);
    EXPECT_TRUE(otherRef);
}

TEST(RIPDeath, AKillRequestDuringADeathIsDroppedByTheReset) {
    FastRespawn s;
    ASSERT_TRUE(s.load());
    s.frames(5);
    s.rip->DeadBody = true;
    s.frames(2);
    ASSERT_TRUE(s.rip->DEAD);
    s.rip->DeadBody = true; // a second kill zone while dead
    ASSERT_TRUE(s.untilRespawned());
    EXPECT_FALSE(s.rip->DeadBody);
    s.frames(30);
    EXPECT_FALSE(s.rip->DEAD) << "the dropped request must not kill him again";
    EXPECT_TRUE(s.boy->enabled());
}

TEST(RIPDeath, InputBeforeTwoSecondsIsNotTakenAndAHeldKeyCounts) {
    DeathWorld s;
    s.script = "1 press jump\n";
    ASSERT_TRUE(s.load());
    s.frames(3);
    s.rip->DeadBody = true;
    s.frames(1);
    // Counted from the frame that took the request. The loop gives up after 3 s, so an input that
    // is never taken fails the comparison with 2.0 instead of hanging.
    const double dead = s.world().time().time();
    while (!s.rip->deadFrame && s.world().time().time() - dead < 3) s.frames(1);
    EXPECT_NEAR(s.world().time().time() - dead, 2.0, 0.08) << "the jump key held from before the death";
}

TEST(RIPDeath, AResetPassWhileAliveWithTheCounterSpentEndsAtOnce) {
    DeathWorld s;
    ASSERT_TRUE(s.load());
    s.frames(3);
    ASSERT_EQ(s.rip->resetTimeFrame, s.rip->TimeOfReset) << "spent at creation";
    s.rip->DEAD = false;
    s.rip->RESET_FOR_PLATFORM_CHOICE();
    EXPECT_FALSE(s.rip->DEAD);
    EXPECT_EQ(s.rip->resetTimeFrame, s.rip->TimeOfReset);
    // An armed counter takes three passes.
    s.rip->resetTimeFrame = 0;
    s.rip->DEAD = true;
    int passes = 0;
    // The passes are called directly, with no frames between them; the limit of 10 ends the loop
    // if DEAD is never cleared.
    while (s.rip->DEAD && passes < 10) {
        s.rip->RESET_FOR_PLATFORM_CHOICE();
        ++passes;
    }
    EXPECT_EQ(passes, 3);
}

// Walls left and right of the boy's body line: only two different walls, neither a pushed box,
// crush him sideways.
TEST(RIPCrush, HorizontalPairsTable) {
    struct Case {
        const char* what;
        bool sameObject;
        const char* rightTag;
        bool dies;
    } cases[] = {
        {"two walls", false, "", true},
        {"two faces of one object", true, "", false},
        {"a pushed box on one side", false, "BoxObject", false},
    };
    for (const Case& c : cases) {
        DeathWorld s;
        s.startX = 5;
        auto& left = s.block(10, "Left Wall", 4.6f, 4.8f, 0, 3);
        // The left block spans 4.6 to 4.8, so its centre is 4.7; offset 0.6 and width 0.2 put the
        // second collider at 5.2 to 5.4, exactly where the other rows have their Right Wall. It
        // has to be added before load().
        if (c.sameObject) {
            // The right wall is a second collider of the same object, placed by its offset.
            left["components"].push_back({{"type", "BoxCollider2D"},
                                          {"fields", {{"size", {0.2, 3}}, {"offset", {0.6, 0}}}}});
        } else {
            s.block(11, "Right Wall", 5.2f, 5.4f, 0, 3, c.rightTag);
        }
        ASSERT_TRUE(s.load());
        s.frames(3);
        EXPECT_EQ(s.rip->DEAD, c.dies) << c.what;
        if (c.dies) {
            EXPECT_TRUE(s.rip->HorizontalDead) << c.what;
            EXPECT_TRUE(s.rip->PhysicDead) << c.what;
            // The inner faces are at 4.8 and 5.2, whose middle is 5.0.
            EXPECT_NEAR(s.boy->transform().position().x, 5.0f, 1e-3) << "centred between the walls";
            EXPECT_TRUE(s.boy->Strack_In_The_Wall_Player);
        }
    }
}

TEST(RIPCrush, VerticalCrushIgnoresTagsAndNeedsTwoObjects) {
    struct Case {
        const char* what;
        const char* tag;
        bool dies;
    } cases[] = {{"a slab on the boy", "", true}, {"a pushed box on the boy", "BoxObject", true}};
    for (const Case& c : cases) {
        DeathWorld s;
        s.startX = 3;
        // The slab covers x 2 to 4 around the boy's start at 3, with its underside at 0.5. The
        // BoxObject tag that spares him sideways makes no difference here.
        s.block(10, "Slab", 2, 4, 0.5f, 1.5f, c.tag);
        ASSERT_TRUE(s.load());
        s.frames(2);
        EXPECT_EQ(s.rip->DEAD, c.dies) << c.what;
        EXPECT_EQ(s.rip->VarticalDead, c.dies) << c.what;
    }
}

TEST(RIPDebugKeys, RDiesWithoutARagdollTGoesToTheMainPointYToTheNewGameOrigin) {
    struct Case {
        const char* key;
        float x, y;
        bool fades;
    } cases[] = {{"r", 6, 0, true}, {"t", 3, 1, false}, {"y", 0, 0, false}}; // after a fade he has landed
    for (const Case& c : cases) {
        DeathWorld s;
        // No row expects x 8, so a key that did nothing would fail the position check.
        s.startX = 8;
        // The tap at 5 lies within the six frames run below; the action at 10 comes later and
        // serves the row that waits for a respawn.
        s.script = std::string("5 tap ") + c.key + "\n10 press action\n";
        s.ripFields["DarkDispaySpeed"] = 10;
        ASSERT_TRUE(s.load());
        auto* sensor = s.world().findFirst<Kestrune_456::InDarkTrigger>();
        ASSERT_NE(sensor, nullptr);
        // Different targets tell the keys apart: r ends at the x of _childLevel, t at _parantLevel
        // and y at the origin. They are set after load(), when the sensor exists, and before the
        // frames that reach the tap.
        sensor->_mainLevel = 2;
        sensor->_parantLevel = Vector2(3, 1);
        sensor->_childLevel = Vector2(6, 1);
        s.frames(6);
        if (c.fades) {
            EXPECT_TRUE(s.rip->DEAD) << c.key;
            EXPECT_FALSE(s.rip->PhysicDead) << c.key << ": no ragdoll";
            ASSERT_TRUE(s.untilRespawned()) << c.key;
        } else {
            EXPECT_FALSE(s.rip->DEAD) << c.key << ": one pass, at once";
        }
        EXPECT_NEAR(s.boy->transform().position().x, c.x, 1e-4) << c.key;
        EXPECT_NEAR(s.boy->transform().position().y, c.y, 1e-4) << c.key;
    }
}
